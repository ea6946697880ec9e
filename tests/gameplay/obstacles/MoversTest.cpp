#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/game/Layers.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/movers/MoverPath.h"
#include "gameplay/obstacles/platforms/BalancePlatform.h"
#include "gameplay/obstacles/platforms/MovingPlatform.h"
#include "gameplay/obstacles/turners/Propeller.h"
#include "support/CourseTest.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class MoversTest : public EngineTest {
protected:
    Level& level = *Build(R"({ "Level": {} })").GetComponent<Level>();
};

TEST_F(MoversTest, APropellerCopiesItsFirstBladeEvenlyRoundItsHub) {
    const struct {
        int bladeCount;
        std::vector<float> angles;
    } cases[] = {{3, {0, 120, 240}}, {1, {0}}, {0, {0}}, {-2, {0}}};
    for (const auto& [bladeCount, angles] : cases) {
        Engine::SceneObject& object = Build(R"({
          "Rigidbody": { "isKinematic": true },
          "Propeller": { "blade0": "Blades/Blade" },
          "children": [{ "name": "Blades", "children": [{ "name": "Blade", "rotation": [0, 45, 0], "BoxCollider": {} }] }]
        })");
        Propeller& propeller = *object.GetComponent<Propeller>();
        propeller.bladeCount = bladeCount;
        propeller.SetLevel(&level);
        level.OnLevelInit(level);

        ASSERT_EQ(propeller.blades.size(), angles.size()) << bladeCount;
        const Engine::Transform& blades = *object.GetTransform().Find("Blades");
        ASSERT_EQ(blades.ChildCount(), static_cast<int>(angles.size()));
        for (size_t i = 0; i < angles.size(); ++i) {
            const Engine::Transform& blade = propeller.blades[i]->GetTransform();
            EXPECT_EQ(blade.Parent(), &blades);
            EXPECT_EQ(blade.Object().Name(), "Blade_" + std::to_string(i));
            EXPECT_NEAR(Math::Angle(blade.LocalRotation(), Math::Euler({0.0f, angles[i], 0.0f})), 0.0f, 0.01f);
        }
        // Every blade collides, and the hub turns them all.
        EXPECT_EQ(propeller.colliders.size(), angles.size());
        Engine::DestroyImmediate(object);
    }
}

TEST(MoverPathTest, APathIsSpreadEvenlyOverProgressAndHeldToItsEnds) {
    MoverPath route;
    EXPECT_FALSE(route.PoseAt(0.5f));  // nothing to stand on
    route.path = {{{0, 0, 0}, Math::identity}, {{0, 0, 1}, Math::identity}, {{0, 0, 5}, Math::identity}};
    route.levelLocation = {{10, 0, 0}, Math::Euler(0.0f, 90.0f, 0.0f)};
    const struct {
        float progress, along;
    } cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.5f}, {0.5f, 1}, {0.75f, 3}, {1, 5}, {1.5f, 5}};
    for (const auto& [progress, along] : cases) {
        const auto pose = route.PoseAt(progress);
        ASSERT_TRUE(pose) << progress;
        // The level's frame turns the path's forward to its right.
        EXPECT_THAT(pose->position, IsNear(Vector3(10.0f + along, 0.0f, 0.0f), 1e-4f)) << progress;
    }
}

TEST_F(MoversTest, APlatformRidesItsPathThereAndBackAndAResetPutsItAtItsStart) {
    Engine::SceneObject& object = Build(R"({
      "Rigidbody": { "isKinematic": true }, "BoxCollider": {},
      "MovingPlatform": { "rigidBody": "/", "theCollider": "/", "startT": 0.25, "startDirection": -1,
                          "forwardDuration": 1, "backwardsDuration": 1, "forwardPause": 0, "backwardsPause": 0,
                          "path": [{ "position": [0, 0, 0] }, { "position": [0, 0, 8] }] }
    })");
    MovingPlatform& platform = *object.GetComponent<MovingPlatform>();
    platform.SetLevel(&level);
    level.OnLevelInit(level);
    level.SetEnablePhysics(true);
    level.ResetLevel();
    RunSeconds(0.5f);
    // Held at its start, a quarter of the way back from the far end.
    EXPECT_THAT(object.GetTransform().Position(), IsNear(Vector3(0.0f, 0.0f, 6.0f), 1e-3f));
    level.StartLevel();
    RunSeconds(0.75f);
    EXPECT_NEAR(object.GetTransform().Position().z, 0.0f, 0.2f);  // at the start of the path, about to come back
    RunSeconds(0.5f);
    EXPECT_NEAR(object.GetTransform().Position().z, 4.0f, 0.3f);
    level.ResetLevel();
    RunSeconds(0.1f);
    EXPECT_THAT(object.GetTransform().Position(), IsNear(Vector3(0.0f, 0.0f, 6.0f), 1e-3f));

    // Without a path it says so and stays where it is.
    platform.route.path.clear();
    level.OnLevelInit(level);
    EXPECT_TRUE(TookError("has no path"));
    level.ResetLevel();
    RunSeconds(0.1f);
    EXPECT_THAT(object.GetTransform().Position(), IsNear(Vector3(0.0f, 0.0f, 6.0f), 1e-3f));
}

TEST(BalancePlatformTest, ATippedPlatformIsDrivenBackTheHarderTheFurtherItTips) {
    const struct {
        float angle, targetVelocity, force;
    } cases[] = {{0.4f, 0, 0}, {-0.5f, 0, 0}, {2, -4, 8}, {-3, 9, 12}, {10, -100, 20}, {-15, 225, 20}};
    for (const auto& [angle, targetVelocity, force] : cases) {
        const auto righting = BalancePlatform::RightingAt(angle);
        EXPECT_FLOAT_EQ(righting.targetVelocity, targetVelocity) << angle;
        EXPECT_FLOAT_EQ(righting.force, force) << angle;
    }
}

class PressedBallTest : public CourseTest {
protected:
    /// Puts a ball at rest there, runs for the seconds, and gives its height at the end.
    float LeftAt(const Vector3& at, float seconds) {
        const auto ball = Build(R"({"layer": "VessaSphere", "SphereCollider": {"radius": 0.5},
            "Rigidbody": {"mass": 5, "linearDamping": 0.2, "maxAngularVelocity": 53}})")
                              .GetComponent<Engine::Rigidbody>();
        ball->SetPosition(at);
        RunSeconds(seconds);
        const float y = ball->Position().y;
        Engine::DestroyImmediate(ball->Object());
        return y;
    }
};

// On the road, on what came down or dropped off the course: never held inside the road, where a player could neither
// go on nor fall.
MATCHER(IsOnTheRoadOrGone, "") {
    return arg > 0.4f || arg < -3.0f;
}

TEST_F(PressedBallTest, ALiftThatComesDownOnABallAtTheRoadsEndNeverPressesItIntoTheRoad) {
    // Where the ball's middle stands short of the road's end, in m: on the rounded cap under the lift, or at its edge.
    for (const float shortOfEnd : {0.05f, 0.2f, 0.35f}) {
        Level& level = MakeCourse("road 4 width=4 | platformLift | road 8 width=4");
        ASSERT_TRUE(StartCourse(level));
        RunSeconds(3.0f);  // the lift rests at the top
        float end = 0.0f;
        while (end < 20.0f && Engine::Physics::Raycast({{0.0f, 1.0f, end + 0.02f}, Math::down}, 2.0f, Layers::Level))
            end += 0.02f;
        ASSERT_GT(end, 4.0f);
        // It comes down and rests at the bottom.
        EXPECT_THAT(LeftAt({0.0f, 0.5f, end - shortOfEnd}, 5.0f), IsOnTheRoadOrGone()) << shortOfEnd;
        Engine::DestroyImmediate(level.Object());
    }
}

TEST_F(PressedBallTest, ACrossingBarThatDropsOnABallBeneathItNeverPressesItIntoTheRoad) {
    for (const float x : {-1.2f, 0.0f, 1.2f}) {
        Level& level = MakeCourse("road 4 width=4 | crossingBars 1 | road 8 width=4");
        ASSERT_TRUE(StartCourse(level));
        // Under the bar, which stands up at first and then drops across the road: the ball stays on the road.
        EXPECT_GT(LeftAt({x, 0.5f, 10.0f}, 4.0f), 0.4f) << x;
        Engine::DestroyImmediate(level.Object());
    }
}

}  // namespace
}  // namespace Vessa
