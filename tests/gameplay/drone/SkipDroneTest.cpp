/*
 * Drives the skip drone through its phases frame by frame in a small scene and checks where it
 * ends up, first alone and then carrying the ball. The base fixture wires the drone to one camera
 * and one ball that later steps change through shared references. Starting a phase puts a mover on
 * the drone's object, and some movers hand over to another when their time is up, so most checks
 * run a set time and then ask which mover is current. The carry fixture adds an animator that
 * calls the drone in, takes the ball along a spline and reports take-off and completion through
 * counters.
 */
#include "engine/render/Camera.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/ball/transitions/SkipDroneAnimator.h"
#include "gameplay/drone/SkipDrone.h"
#include "gameplay/drone/SkipDroneLeg.h"
#include "gameplay/drone/SkipDroneMove.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using namespace Engine;

// Both segments are siblings under Parent, so the lower one does not inherit the upper one's pose
// and the two have to be placed to meet at the knee.
constexpr std::string_view legTemplate = R"({ "SkipDroneLeg": { "legsParent": "Parent", "leg0": "Parent/Upper",
  "leg1": "Parent/Lower" }, "children": [{ "name": "Parent", "children": [{ "name": "Upper" }, { "name": "Lower" }] }] })";

class SkipDroneTest : public EngineTest {
protected:
    // The ball stands on the ground 10 m ahead of the origin and the eye 3 m above it. The
    // expected screen and world positions further down depend on these numbers.
    SkipDroneTest() {
        SceneObject& eye = Build(R"({ "name": "Eye", "position": [0, 3, 0] })");
        camera = eye.AddComponent<Camera>();
        ball = Build("{}").AddComponent<Shared::VessaTarget>();
        ball->position = {0.0f, 0.0f, 10.0f};
        ball->heading = Math::forward;
        drone = GetSkipDrone();
        drone->gameCamera = camera;
        drone->vessaTarget = ball;
    }

    // Counts the movers present on the drone's object, not just the current one, so a replaced
    // phase that was left behind would show up as a count above one.
    [[nodiscard]] size_t Phases() const { return drone->Object().GetComponents<SkipDroneMover>().size(); }
    template <class Phase>
    [[nodiscard]] bool InPhase() const {
        // The cast gives null for another phase and also when there is no current mover, so both
        // cases read as false.
        return dynamic_cast<Phase*>(drone->currentMover.Get()) != nullptr;
    }

    Ref<Camera> camera;
    Ref<Shared::VessaTarget> ball;
    Ref<SkipDrone> drone;
};

TEST_F(SkipDroneTest, ALegBendsToPutItsFootOnAPointInReachAndStretchesStraightBeyondIt) {
    SkipDroneLeg& leg = *Build(legTemplate).GetComponent<SkipDroneLeg>();
    // A segment's scale carries its length, so the point one unit forward in its own space is its
    // far end: the foot for the lower segment, the knee for the upper.
    const auto foot = [&leg] { return leg.leg1->TransformPoint(Math::forward); };
    const auto knee = [&leg] { return leg.leg0->TransformPoint(Math::forward); };

    // Each segment is 0.666 long at rest, which gives a reach of 1.332. A point 3 away is beyond
    // that, so both segments stretch to 3 / 2 = 1.5 and the bend angle falls to 0.
    leg.SetLegAnchor({0.0f, 0.0f, 3.0f});
    EXPECT_FLOAT_EQ(leg.currLegLenght, 1.5f);
    EXPECT_NEAR(leg.angle, 0.0f, 1e-3f);
    EXPECT_THAT(foot(), IsNear(Vector3(0.0f, 0.0f, 3.0f), 1e-4f));

    // In reach the segments keep their length and meet at a knee that bends towards the leg's up.
    for (const Vector3& target : {Vector3(0.0f, -0.6f, 0.7f), Vector3(0.0f, 0.3f, 0.4f), Vector3(0.0f, -0.8f, -0.3f)}) {
        // The three targets lie about 0.92, 0.5 and 0.85 from the hip, all within 1.332, so the
        // length has to return to 0.666 after the stretch above.
        leg.SetLegAnchor(target);
        EXPECT_FLOAT_EQ(leg.currLegLenght, 0.666f);
        EXPECT_THAT(foot(), IsNear(target, 1e-4f)) << target.y << " " << target.z;
        EXPECT_NEAR(glm::distance(knee(), Math::zero), 0.666f, 1e-4f);
        EXPECT_NEAR(glm::distance(knee(), foot()), 0.666f, 1e-4f);
    }
    // The leg swings only in its own plane: a point off to the side is reached as if it lay in it.
    leg.SetLegAnchor({0.5f, -0.6f, 0.7f});
    EXPECT_THAT(foot(), IsNear(Vector3(0.0f, -0.6f, 0.7f), 1e-4f));
}

TEST_F(SkipDroneTest, EachPhaseTakesOverFromTheOneBeforeAndTheFlightsEndAway) {
    EXPECT_TRUE(drone->IsOut());
    EXPECT_FALSE(drone->IsIdle());

    drone->PlayStartToIdle();
    EXPECT_TRUE(drone->Object().IsActiveSelf());
    // IsIdle already holds before any frame has run: it answers for the phase the drone is heading
    // into, not for an arrival.
    EXPECT_TRUE(drone->IsIdle());
    RunSeconds(1.4f);
    EXPECT_TRUE(InPhase<SkipDroneMove_Idle>());
    EXPECT_EQ(Phases(), 1u);
    // Waiting, it hangs small at the top left of the screen.
    RunSeconds(0.5f);
    const Vector3 onScreen = camera->WorldToViewportPoint(drone->GetTransform().Position());
    EXPECT_NEAR(onScreen.x, 0.2f, 0.02f);
    EXPECT_NEAR(onScreen.y, 0.83f, 0.02f);
    EXPECT_NEAR(drone->GetTransform().LocalScale().x, 0.13f, 0.01f);

    drone->PlayIdleOut();
    // IsOut likewise turns true at the call, while the object stays active until the flight has
    // ended. Code that needs the drone gone has to look at the active flag as well.
    EXPECT_TRUE(drone->IsOut());
    RunSeconds(0.8f);
    EXPECT_FALSE(drone->Object().IsActiveSelf());
    EXPECT_TRUE(drone->IsOut());

    // A phase started while another runs replaces it at once.
    drone->PlayOutToTarget();
    // The second call comes without a frame in between, so the first phase is cut off before it
    // has run. One frame later a single mover must be left.
    drone->PlayIdleToTarget();
    RunFrames(1);
    EXPECT_EQ(Phases(), 1u);
    EXPECT_TRUE(InPhase<SkipDroneMove_IdleToTarget>());
    RunSeconds(0.8f);
    EXPECT_TRUE(InPhase<SkipDroneMove_FollowTarget>());
    // The drone hovers 0.666 above the ball, which rests at (0, 0, 10).
    EXPECT_THAT(drone->GetTransform().Position(), IsNear(Vector3(0.0f, 0.666f, 10.0f), 0.01f));
    EXPECT_FLOAT_EQ(drone->targetScale, 1.0f);
    EXPECT_NEAR(drone->GetTransform().LocalScale().x, 1.0f, 1e-3f);

    // Set by hand, since no carry runs here, to show that the flight out drops the connection by
    // itself.
    drone->sphereConnected = true;
    drone->PlayTargetOut();
    RunSeconds(0.8f);
    EXPECT_FALSE(drone->Object().IsActiveSelf());
    EXPECT_FALSE(drone->sphereConnected);
    EXPECT_TRUE(drone->IsOut());
}

TEST_F(SkipDroneTest, TheBodyTipsWithSpeedAndRollsIntoTurnsWithinItsLimits) {
    drone->PlayOutToTarget();
    RunSeconds(1.0f);
    const auto tilt = [this] { return Math::EulerAngles(drone->targetLocalRotation).x; };
    // The tilt is a base of 15 degrees plus the speed, with the speed's share held at 40: a speed
    // of 12 gives 27 degrees, and 300 gives 55 instead of 315.
    ball->velocityMagnitude = 12.0f;
    RunFrames(1);
    EXPECT_NEAR(tilt(), 15.0f + 12.0f, 0.01f);
    ball->velocityMagnitude = 300.0f;
    RunFrames(1);
    EXPECT_NEAR(tilt(), 15.0f + 40.0f, 0.01f);

    // At a steady turn the roll settles where the turn's push meets the 3 % decay.
    for (const float degreesPerFrame : {1.0f, 8.0f}) {
        float worst = 0.0f;
        // After 400 frames of 3 % decay about 0.000005 of any starting difference is left, so the
        // value read after the loop is the settled one.
        for (int frame = 0; frame < 400; ++frame) {
            ball->heading = Math::AngleAxis(degreesPerFrame, Math::up) * ball->heading;
            RunFrames(1);
            worst = std::max(worst, std::abs(drone->accelerationRL));
        }
        EXPECT_LE(worst, 20.0f);
        // Each frame adds 0.333 per degree turned, limits the sum to 20 and then keeps 97 % of it.
        // At 1 degree a frame it settles at 0.323 / 0.03, about 10.8; at 8 degrees that would be
        // 86, so the limit takes over and leaves 20 * 0.97 = 19.4.
        const float settled = std::min(0.97f * 0.333f * degreesPerFrame / 0.03f, 20.0f * 0.97f);
        EXPECT_NEAR(std::abs(drone->accelerationRL), settled, 0.05f) << degreesPerFrame;
    }
}

TEST_F(SkipDroneTest, WithoutACameraOrABallTheDroneStandsStill) {
    drone->PlayOutToTarget();
    RunSeconds(1.0f);
    const Vector3 where = drone->GetTransform().Position();
    const Vector3 legTarget = drone->legAnchors[0];
    for (const bool withoutCamera : {true, false}) {
        // One of the two is missing in each pass and the other is put back, so each null is tested
        // on its own.
        drone->gameCamera = withoutCamera ? nullptr : camera;
        drone->vessaTarget = withoutCamera ? ball : nullptr;
        // These values would pull the drone far to the side if its movement still ran. The child
        // is moved to zero for the same reason: any update of its local position would show.
        drone->lerpPosition = 6.0f;
        drone->targetPosition = {50.0f, 0.0f, 0.0f};
        drone->GetTransform().Find("Drone")->SetLocalPosition(Math::zero);
        RunFrames(5);
        EXPECT_THAT(drone->GetTransform().Position(), IsNear(where, 1e-5f));
        EXPECT_THAT(drone->legAnchors[0], IsNear(legTarget, 1e-5f));
        EXPECT_THAT(drone->GetTransform().Find("Drone")->LocalPosition(), IsNear(Math::zero, 1e-6f));
    }
}

class SkipDroneCarryTest : public SkipDroneTest {
protected:
    // Sets up a carry of the fixture's ball by the fixture's drone and starts it. The callbacks
    // are assigned before Play so that no event can be missed, and the route is already laid when
    // this returns, as the callers read its points without running a frame.
    SkipDroneAnimator& Carry(const Vector3& to) {
        SkipDroneAnimator& carry = Build("{}").AddComponent<SkipDroneAnimator>();
        carry.vessaTarget = ball;
        carry.skipDrone = drone;
        carry.destination = {to, Math::identity};
        carry.OnTakeOff = {*this, [this] { ++takeOffs; }};
        carry.OnComplete = {*this, [this] { ++completions; }};
        carry.Play();
        return carry;
    }

    int takeOffs = 0;
    int completions = 0;
};

TEST_F(SkipDroneCarryTest, TheSplineNeedsFourPointsAndRunsFromTheSecondToTheOneBeforeTheLast) {
    // The first and last points only shape the curve. Five points therefore give two spans, from
    // points[1] to points[3], and half-way is the joint at points[2]. A parameter above 1 is held
    // at the end.
    const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}, {4, 0, 0}};
    EXPECT_THAT(SkipDroneAnimator::GetPointOnCatmullRom(points, 0.0f), IsNear(points[1], 1e-6f));
    EXPECT_THAT(SkipDroneAnimator::GetPointOnCatmullRom(points, 1.0f), IsNear(points[3], 1e-6f));
    EXPECT_THAT(SkipDroneAnimator::GetPointOnCatmullRom(points, 1.7f), IsNear(points[3], 1e-6f));
    EXPECT_THAT(SkipDroneAnimator::GetPointOnCatmullRom(points, 0.5f), IsNear(points[2], 1e-6f));
    // Three points leave no span to run along, so the answer is zero together with a logged error,
    // not a read past the end of the list.
    EXPECT_THAT(SkipDroneAnimator::GetPointOnCatmullRom({points.begin(), points.begin() + 3}, 0.5f),
                IsNear(Math::zero, 0.0f));
    EXPECT_TRUE(TookError("Catmull-Rom needs at least 4 points"));
}

TEST_F(SkipDroneCarryTest, AShortHopWithNoGroundLiftsTheBallStraightAcrossInASecond) {
    // Four points are the fewest the spline accepts and give a single span. At a tenth of a second
    // per metre a 5 m hop would take about half a second, so the lower limit of 1 s applies.
    SkipDroneAnimator& carry = Carry(ball->position + Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_EQ(carry.bezierPoints.size(), 4u);
    EXPECT_FLOAT_EQ(carry.Seconds(), 1.0f);
    EXPECT_TRUE(InPhase<SkipDroneMove_OutToTarget>());

    // The drone has to reach the ball first, so take-off falls within the first 0.7 s. At 1.3 s
    // the ball is still between its ends at z 10 and 15, and by 1.9 s it has been set down.
    RunSeconds(0.7f);
    EXPECT_EQ(takeOffs, 1);
    EXPECT_TRUE(drone->sphereConnected);
    RunSeconds(0.6f);
    EXPECT_GT(ball->position.z, 10.0f);
    EXPECT_LT(ball->position.z, 15.0f);
    RunSeconds(0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(ball->position, IsNear(Vector3(0.0f, 0.0f, 15.0f), 1e-4f));
    EXPECT_FALSE(drone->sphereConnected);
    EXPECT_TRUE(InPhase<SkipDroneMove_TargetToOut>());
}

TEST_F(SkipDroneCarryTest, ALongCarryKeepsWellAboveTheGroundItFliesOver) {
    // The box is 2 high and centred at y -1, so its top is at y 0. It reaches from z -10 to 70 and
    // thus lies under the whole flight from z 10 to 50. It must stand before the carry starts,
    // because the route is laid in Play.
    Build(R"({ "layer": "Terrain Static", "position": [0, -1, 30], "BoxCollider": { "size": [20, 2, 80] } })");
    RunFrames(1);
    SkipDroneAnimator& carry = Carry(ball->position + Vector3(0.0f, 0.0f, 40.0f));
    EXPECT_GT(carry.bezierPoints.size(), 5u);
    // A heading between each two points over the ground, one down from the start and two onto the destination.
    EXPECT_EQ(carry.bezierDirections.size(), carry.bezierPoints.size() - 2);
    EXPECT_THAT(carry.GetDirection(0.0f), IsNear(Math::down, 1e-5f));
    float highest = 0.0f;
    // The loop ends with the completion and gives up after 360 frames, 6 s at 60 a second, ample
    // for the approach and a flight of at most 3 s.
    for (int frame = 0; frame < 60 * 6 && completions == 0; ++frame) {
        RunFrames(1);
        highest = std::max(highest, ball->position.y);
    }
    EXPECT_EQ(completions, 1);
    // 9 m over the ground, give or take the curve's swing between its points.
    EXPECT_GT(highest, 8.5f);
    EXPECT_LT(highest, 11.0f);
    // A path above 40 m would ask for more than 4 s, so the upper limit of 3 s is what counts
    // here.
    EXPECT_NEAR(carry.Seconds(), Math::Clamp(carry.pathLength * 0.1f, 1.0f, 3.0f), 1e-6f);
    EXPECT_GT(carry.pathLength, 40.0f);
}

}  // namespace
}  // namespace Vessa
