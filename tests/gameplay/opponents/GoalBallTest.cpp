/*
 * Runs the goal-ball arena to check the ball's falls, pauses and goals, then checks the opponent's
 * way point and steering as plain functions without a scene. The fixture loads arena and ball,
 * waits for the load, then resets and starts the level, so an arena test begins with a live ball
 * and moves its Rigidbody directly. Falls and goals come back through the static events OnDie and
 * OnGoal, which the tests gather in local lists.
 */
#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/level/Level.h"
#include "gameplay/opponents/AIInputProcessorPVP.h"
#include "gameplay/opponents/GoalCollider.h"
#include "gameplay/opponents/PVPBall.h"
#include "gameplay/opponents/PhysicalOpponent.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using AI::AIInputProcessorPVP;

/// The goal-ball arena with its goal ball, loaded and running as the mode sets them up.
class GoalBallTest : public EngineTest {
protected:
    GoalBallTest() {
        arena = ResourceHandler::LoadPVPLevel();
        ball = ResourceHandler::LoadPVPTheBall();
        ball->SetLevel(arena.Get());
        arena->OnLoaded.Add(*this, [this] { loaded = true; });
        arena->Init(Math::zero, Math::identity, false);
        // EXPECT because googletest's fatal assertions cannot be used in a constructor; after a
        // timeout the set-up still goes on.
        EXPECT_TRUE(RunUntil([&] { return loaded; }, 2.0f));
        arena->ResetLevel();
        arena->StartLevel();
        body = ball->GetComponent<Engine::Rigidbody>();
    }

    Engine::Ref<Level> arena;
    Engine::Ref<PVPBall> ball;
    Engine::Ref<Engine::Rigidbody> body;
    bool loaded = false;
};

TEST_F(GoalBallTest, ADropOutOfTheArenaIsReportedOnceAndTheBallIsBackAtRest) {
    EXPECT_EQ(PVPBall::instance.Get(), ball.Get());
    std::vector<Vector3> deaths;
    PVPBall::OnDie.Add(*this, [&](const Vector3& at) { deaths.push_back(at); });
    const Vector3 start = ball->InitialPosition();
    // 30 m to the side there is no arena under the ball, so it drops until it is more than outDrop
    // below its start.
    body->SetPosition(start + Vector3(30.0f, 0.0f, 0.0f));
    RunFrames(1);
    ASSERT_TRUE(RunUntil([&] { return !deaths.empty(); }, 4.0f));
    EXPECT_EQ(deaths.size(), 1u);
    EXPECT_LT(deaths.front().y, start.y - PVPBall::outDrop);
    // The ball is already back when the wait ends, so the place of the fall can be read from the
    // event but no longer from the transform.
    EXPECT_THAT(ball->GetTransform().Position(), IsNear(start, 1e-4f));
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_THAT(body->Velocity(), IsNear(Math::zero, 1e-4f));
    RunSeconds(0.5f);
    EXPECT_EQ(deaths.size(), 1u);
}

TEST_F(GoalBallTest, APauseGivesTheBallBackExactlyItsVelocities) {
    const Vector3 velocity{3.0f, 0.0f, 5.0f};
    // This is up x velocity, (0, 1, 0) x (3, 0, 5) = (5, 0, -3), the axis about which a ball
    // rolling that way turns.
    const Vector3 spin{5.0f, 0.0f, -3.0f};
    body->SetVelocity(velocity);
    body->SetAngularVelocity(spin);
    arena->Pause(true);
    EXPECT_TRUE(body->IsKinematic());
    const Vector3 held = ball->GetTransform().Position();
    RunSeconds(0.5f);
    EXPECT_THAT(ball->GetTransform().Position(), IsNear(held, 1e-5f));
    arena->Pause(false);
    EXPECT_FALSE(body->IsKinematic());
    // Read before another frame runs, so that friction and contacts cannot have changed the
    // restored values. A kinematic body is not driven by its velocities, so they have to be kept
    // aside during the pause.
    EXPECT_THAT(body->Velocity(), IsNear(velocity, 1e-5f));
    EXPECT_THAT(body->AngularVelocity(), IsNear(spin, 1e-5f));
}

TEST_F(GoalBallTest, EachGoalReportsItsOwnPlaceAndOnlyForTheGoalBall) {
    std::vector<Vector3> goals;
    GoalCollider::OnGoal.Add(*this, [&](const Vector3& at) { goals.push_back(at); });
    // The opponent's ball rolls into the far goal first: that scores nothing.
    PhysicalOpponent& other = PhysicalOpponent::Create("Tarvik");
    other.Target().spawnPoint = {{0.0f, 0.5f, 17.0f}, Math::identity};
    other.Respawn();
    other.SetActive(true);
    RunSeconds(0.3f);
    EXPECT_TRUE(goals.empty());

    for (const float z : {17.0f, -17.0f}) {
        ball->ResetAll();
        body->SetPosition({0.0f, 1.0f, z});
        ASSERT_TRUE(RunUntil([&] { return !goals.empty(); }, 1.0f)) << z;
        // The product is positive when the goal reported is on the ball's side, and with z at 17
        // or -17 a value above 100 puts that goal more than 5.8 m from the middle.
        EXPECT_GT(goals.back().z * z, 10.0f * 10.0f);
        // Emptied so that the second pass waits for its own goal instead of passing on the first
        // one.
        goals.clear();
    }
}

class GoalColliderTest : public EngineTest {};

TEST_F(GoalColliderTest, AGoalWritesWhereItIsWhenItStarts) {
    std::vector<std::string> lines;
    Engine::Log::SetSink([&](Engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    Engine::SceneObject& goal = Engine::SceneObject::Create("Goal");
    goal.GetTransform().SetPosition({0.0f, 0.0f, 12.0f});
    goal.AddComponent<GoalCollider>();
    RunFrames(2);
    // The sink refers to the local list, so it is taken off before the list goes; a later log line
    // would otherwise write to a destroyed vector.
    Engine::Log::SetSink({});
    EXPECT_NE(std::ranges::find(lines, "Start GoalCollider (0.00, 0.00, 12.00)"), lines.end());
}

struct WayPointCase {
    const char* what;
    Vector3 ball;
    float selfBehind;  // m from the ball along the line from the goal through it; negative in front of it
    // contactFor is -1 in the cases that are not pushing. At 0.05 the opponent still lines up as
    // usual, and at 0.2 it breaks away.
    float difficulty, contactFor;
    float turn;      // degrees about up; positive turns +z towards +x
    float distance;  // m from the ball
};

TEST(GoalBallOpponentTest, TheWayPointLinesUpBehindTheBallOrRunsRoundIt) {
    constexpr Vector3 goal = AIInputProcessorPVP::attackedGoal;
    // Behind the ball g is 0, so it aims 0.7 m off; in front of it g is 1, 10 - 5 x d m off.
    const WayPointCase cases[] = {
        {"strong, straight behind", {0, 0, 0}, 3.0f, 1.0f, -1.0f, 0.0f, 0.7f},
        {"weak, straight behind, turned to the middle", {2, 0, 0}, 3.0f, 0.0f, -1.0f, -45.0f, 0.7f},
        {"weak, left of the middle turns the other way", {-2, 0, 0}, 3.0f, 0.0f, -1.0f, 45.0f, 0.7f},
        {"pushing, not yet for long", {0, 0, 0}, 1.2f, 0.0f, 0.05f, 0.0f, 0.7f},
        {"pushing too long breaks away sideways", {1, 0, 0}, 1.2f, 0.0f, 0.2f, -90.0f, 10.0f},
        {"strong, in front of the ball", {0, 0, 0}, -3.0f, 1.0f, -1.0f, -90.0f, 5.0f},
    };
    for (const WayPointCase& c : cases) {
        // The places are built from the line through goal and ball, so the table holds wherever
        // attackedGoal lies: selfBehind 3 puts the opponent 3 m beyond the ball, -3 puts it 3 m
        // towards the goal. The expected point turns that same line about up.
        const Vector3 awayFromGoal = Math::Normalized(c.ball - goal);
        const Vector3 expected = c.ball + Math::AngleAxis(c.turn, Math::up) * awayFromGoal * c.distance;
        const Vector3 self = c.ball + awayFromGoal * c.selfBehind;
        const Vector3 got = AIInputProcessorPVP::ChooseWayPoint(c.ball, self, goal, c.difficulty, c.contactFor);
        EXPECT_THAT(got, IsNear(expected, 1e-4f)) << c.what;
    }
    // A positive turn goes from +z towards +x.
    EXPECT_THAT(Math::AngleAxis(90.0f, Math::up) * Math::forward, IsNear(Math::right, 1e-5f));
}

// The limits come to 30, 65 and 100 for the three difficulties. The input stays the same over the
// 200 calls, so the test holds the length to a limit and not to one value.
TEST(GoalBallOpponentTest, SteeringIsNeverLongerThanTheDifficultyAllows) {
    for (const float difficulty : {0.0f, 0.5f, 1.0f}) {
        for (int i = 0; i < 200; ++i) {
            const Vector3 steering = AIInputProcessorPVP::Steering({4.0f, 0.0f, -6.0f}, difficulty);
            EXPECT_LE(glm::length(steering), 30.0f + 70.0f * difficulty + 1e-3f) << difficulty;
        }
    }
}

}  // namespace
}  // namespace Vessa
