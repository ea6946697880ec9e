/*
 * Checks how bodies answer forces, impacts, joints and moved transforms, against figures worked
 * out by hand. Most cases use a ball without gravity, so the speed read at the end comes from the
 * tested cause alone. Tests that loop over cases destroy their ball after each one, so that the
 * next starts in a clear space. The figures rely on one frame being one step of 1/60 s.
 */
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsFixture.h"

namespace {

using namespace Engine;

class RigidbodyTest : public PhysicsFixture {
protected:
    static Rigidbody& FloatingBall(const Vector3& position) {
        Rigidbody& ball = Ball(position);
        ball.useGravity = false;
        return ball;
    }
};

TEST_F(RigidbodyTest, APushActsForExactlyOneStep) {
    // A solid sphere has 2/5 * mass * radius squared: 0.4 * 5 * 0.25 = 0.5.
    constexpr float inertia = 0.4f * 5.0f * 0.25f;
    struct Case {
        ForceMode mode;
        float speed;
        float spin;
    };
    // A force of 30 for one step gives 30 / 60 / 5 = 0.1 m/s, and the torque 30 / 60 / 0.5 = 1
    // rad/s. Acceleration leaves out the mass, Impulse the step, and VelocityChange both.
    for (const Case& expected :
         {Case{ForceMode::Force, 30.0f * step / 5.0f, 30.0f * step / inertia},
          Case{ForceMode::Acceleration, 30.0f * step, 30.0f * step},
          Case{ForceMode::Impulse, 30.0f / 5.0f, 30.0f / inertia}, Case{ForceMode::VelocityChange, 30.0f, 30.0f}}) {
        Rigidbody& ball = FloatingBall(Math::zero);
        ball.AddForce(Math::right * 30.0f, expected.mode);
        ball.AddTorque(Math::up * 30.0f, expected.mode);
        // Three steps, so a push that was not cleared after the first would show up as three times
        // the speed.
        RunFrames(3);
        EXPECT_NEAR(ball.Velocity().x, expected.speed, 1e-4f);
        EXPECT_NEAR(ball.AngularVelocity().y, expected.spin, 1e-3f);
        // The new spin already turns the ball in the step that applies it, so all three steps
        // count: 60 rad/s turns it by 3 rad.
        EXPECT_NEAR(
            Math::Angle(ball.Rotation(), Math::AngleAxis(expected.spin * 3.0f * step * Math::radToDeg, Math::up)), 0.0f,
            0.2f);
        DestroyImmediate(ball.Object());
    }
}

TEST_F(RigidbodyTest, DampingIsARateAndSpinIsCapped) {
    Rigidbody& ball = FloatingBall(Math::zero);
    ball.linearDamping = 6.0f;
    ball.maxAngularVelocity = 53.0f;
    ball.SetVelocity(Math::right * 10.0f);
    ball.SetAngularVelocity(Math::up * 80.0f);
    RunFrames(2);
    // Each step keeps 1 - 6 / 60 = 0.9 of the speed, leaving 8.1 after two. An exponential decay
    // would leave about 8.19.
    EXPECT_NEAR(ball.Velocity().x, 10.0f * 0.9f * 0.9f, 1e-4f);
    EXPECT_NEAR(ball.AngularVelocity().y, 53.0f, 1e-3f);
}

TEST_F(RigidbodyTest, AnExplosionFadesWithDistanceAndLifts) {
    Rigidbody& near = FloatingBall({3.0f, 0.0f, 0.0f});
    Rigidbody& far = FloatingBall({-13.0f, 0.0f, 0.0f});
    for (Rigidbody* ball : {&near, &far})
        ball->AddExplosionForce(20.0f, Math::zero, 12.0f, 4.0f, ForceMode::VelocityChange);
    RunFrames();
    // Strength fades with the true distance: 20 * (1 - 3 / 12) = 15. The direction is taken from a
    // centre 4 m lower, (3, 4) / 5, which splits the 15 into 9 and 12.
    EXPECT_THAT(near.Velocity(), IsNear(Vector3(9.0f, 12.0f, 0.0f), 1e-3f));
    EXPECT_EQ(far.Velocity(), Math::zero);
}

TEST_F(RigidbodyTest, BouncesOnlyAboveTwoMetresASecond) {
    Floor().OwnMaterial().bounciness = 1.0f;
    for (const auto& [impact, rebound] : {std::pair(10.0f, 5.0f), std::pair(1.9f, 0.0f)}) {
        Rigidbody& ball = FloatingBall({0.0f, 1.0f, 0.0f});
        ball.SetVelocity(Math::down * impact);
        // Without gravity the ball keeps its rebound speed, so it can be read long after the
        // impact. Even at 1.9 m/s the gap of 0.5 m is crossed in about 16 steps.
        RunFrames(30);
        EXPECT_NEAR(ball.Velocity().y, rebound, 0.01f);
        DestroyImmediate(ball.Object());
    }
}

TEST_F(RigidbodyTest, AKinematicArmStrikesWithTheSpeedOfItsTurn) {
    Rigidbody& arm = Place("Arm", Math::zero).AddComponent<Rigidbody>();
    arm.SetKinematic(true);
    Box("Head", {0.0f, 0.0f, 4.0f}, {0.5f, 1.0f, 2.0f}, &arm.GetTransform());
    Rigidbody& ball = FloatingBall({1.5f, 0.0f, 3.8f});
    for (int i = 1; i <= 15; ++i) {
        arm.MoveRotation(Math::Euler(0.0f, 2.0f * static_cast<float>(i), 0.0f));
        RunFrames();
    }
    // 2 degrees a step is 120 a second, which at 4 m from the pivot makes about 8.4 m/s. The arm
    // has to pass on the speed of its turn, since its own position never changes.
    EXPECT_NEAR(Math::length(ball.Velocity()), 120.0f * Math::degToRad * 4.0f, 1.0f);
    EXPECT_GT(ball.Velocity().x, 7.0f);
}

TEST_F(RigidbodyTest, AStackSleepsUntilItsFloorIsTakenAway) {
    BoxCollider& floor = Floor();
    BodyOn(Box("Bottom", {0.0f, 0.5f, 0.0f}));
    BodyOn(Box("Middle", {0.1f, 1.5f, 0.0f}));
    Rigidbody& top = BodyOn(Box("Top", {0.0f, 2.5f, 0.1f}));
    RunSeconds(2.0f);
    EXPECT_TRUE(top.IsSleeping());
    EXPECT_THAT(top.Position(), IsNear(Vector3(0.0f, 2.5f, 0.1f), 0.03f));

    // Nothing touches the top box directly here, so the waking has to pass up through the whole
    // stack.
    floor.SetEnabled(false);
    RunSeconds(1.0f);
    EXPECT_NEAR(top.Velocity().y, -9.81f, 0.2f);
}

TEST_F(RigidbodyTest, TransformTrailsTheBodyAndCanMoveIt) {
    Rigidbody& ball = FloatingBall(Math::zero);
    ball.SetVelocity(Math::right * 60.0f);
    RunFrames(2);
    Physics::ShowPoses(0.25f);
    // The body is at 2 m after two steps of 1 m each, and a quarter of the way from the last pose
    // to this one is 1.25.
    EXPECT_NEAR(ball.GetTransform().Position().x, 1.25f, 1e-4f);

    ball.GetTransform().SetLocalScale(2.0f);
    // Scaling must not write the trailing 1.25 back into the body.
    EXPECT_NEAR(ball.Position().x, 2.0f, 1e-4f);
    ball.GetTransform().SetPosition(Math::up * 9.0f);
    RunFrames();
    EXPECT_THAT(ball.Position(), IsNear(Vector3(1.0f, 9.0f, 0.0f), 1e-4f));
}

TEST_F(RigidbodyTest, AHingeKeepsItsLimitsMovesWithItsParentAndHasAMotor) {
    SceneObject& level = Place("Level", Math::zero);
    Rigidbody& seesaw = BodyOn(Box("Seesaw", Math::zero, {2.0f, 0.2f, 6.0f}, &level.GetTransform()));
    auto& hinge = seesaw.Object().AddComponent<HingeJoint>();
    hinge.useLimits = true;
    hinge.minAngle = -5.0f;
    hinge.maxAngle = 15.0f;
    const Vector3 place(40.0f, 3.0f, 200.0f);
    // Moved after the hinge was added, so its anchor has to travel with the parent or the seesaw
    // would be pulled back to the origin.
    level.GetTransform().SetPosition(place);

    Rigidbody& weight = BodyOn(Box("Weight", place + Vector3(0.0f, 0.6f, 2.0f)));
    RunSeconds(2.0f);
    EXPECT_NEAR(hinge.Angle(), 15.0f, 0.5f);
    EXPECT_NEAR(seesaw.GetTransform().EulerAngles().x, 15.0f, 0.5f);
    EXPECT_THAT(seesaw.Position(), IsNear(place, 0.01f));

    DestroyImmediate(weight.Object());
    hinge.useMotor = true;
    hinge.motorVelocity = -10.0f;
    hinge.motorForce = 200.0f;
    RunSeconds(1.0f);
    // The motor turns 10 degrees a second, from 15 down to 5. Two more seconds would reach -15,
    // but the limit stops it at -5.
    EXPECT_NEAR(hinge.Angle(), 5.0f, 0.5f);
    RunSeconds(2.0f);
    EXPECT_NEAR(hinge.Angle(), -5.0f, 0.5f);
}

TEST_F(RigidbodyTest, TheSameCrashEndsTheSameWay) {
    const auto crash = [this] {
        Road(3);
        std::vector<Rigidbody*> bodies{&Ball({0.1f, 0.5f, 0.0f})};
        for (int i = 0; i < 12; ++i) {
            // Three columns and four layers: i = 5 stands at x = 1, y = 1.5.
            bodies.push_back(&BodyOn(Box(
                "Crate", {static_cast<float>(i % 3) - 1.0f, 0.5f + std::floor(static_cast<float>(i) / 3.0f), 5.0f})));
        }
        Roll(*bodies.front(), 15.0f);
        RunSeconds(3.0f);
        std::vector<Vector3> positions;
        positions.reserve(bodies.size());
        for (const Rigidbody* body : bodies) positions.push_back(body->Position());
        // Clears the scene for the second run, so the positions have to be copied out before the
        // bodies go.
        Restart();
        return positions;
    };
    // Compared without tolerance, so even a different order of solving contacts could fail it.
    EXPECT_EQ(crash(), crash());
}

}  // namespace
