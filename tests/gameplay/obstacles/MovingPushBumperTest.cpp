/*
 * Runs a bumper that shuttles along a path, first live in a level and then as the editor item it
 * is made from. The live test builds both from JSON, gives the bumper its level, then initialises
 * the level, turns physics on, resets and starts it, in that order, before any time is run. The
 * item tests stay in an editing mode: they change fields, call Refresh, and read the outcome from
 * the bumper found under LevelObject. PrepareForGame comes last, as it fills in the colliders,
 * sound and route that the game uses.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/items/bumpers/LevelMovingPushBumper.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/bumpers/MovingPushBumper.h"
#include "gameplay/sound/SoundEmitter.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class MovingPushBumperTest : public EngineTest {
protected:
    Level& level = *Build(R"({ "Level": {} })").GetComponent<Level>();
};

TEST_F(MovingPushBumperTest, ItTravelsItsPathOnItsScheduleKickingWhatItMeetsAndAResetPutsItBack) {
    Engine::SceneObject& object = Build(R"({
      "MovingPushBumper": { "force": 8, "forwardDuration": 1, "backwardsDuration": 1, "forwardPause": 5,
                            "path": [{ "position": [0, 0, 0] }, { "position": [6, 0, 0] }] }
    })");
    MovingPushBumper& bumper = *object.GetComponent<MovingPushBumper>();
    bumper.SetLevel(&level);
    level.OnLevelInit(level);
    level.SetEnablePhysics(true);
    level.ResetLevel();
    level.StartLevel();
    // Half of a 1 s move over 6 m brings it to x = 3.
    RunSeconds(0.5f);
    EXPECT_NEAR(object.GetTransform().Position().x, 3.0f, 0.2f);
    // At 1.5 s the move is over and the 5 s forward pause has begun, so the bumper must stand
    // exactly at the far end rather than near it.
    RunSeconds(1.0f);
    EXPECT_NEAR(object.GetTransform().Position().x, 6.0f, 1e-4f);

    // It kicks away from its middle wherever it has got to.
    Engine::SceneObject& ball =
        Build(R"({ "position": [6, 2, 0], "Rigidbody": { "useGravity": false }, "SphereCollider": {} })");
    auto& body = *ball.GetComponent<Engine::Rigidbody>();
    // The trigger is called by hand, so no contact has to happen. The ball is 2 m straight above
    // the bumper at (6, 0, 0), so the whole force of 8 goes into +y.
    bumper.OnTrigger(&body);
    EXPECT_THAT(body.Velocity(), IsNear(Vector3(0.0f, 8.0f, 0.0f), 1e-4f));

    level.ResetLevel();
    EXPECT_NEAR(object.GetTransform().Position().x, 0.0f, 1e-4f);
}

class MovingPushBumperItemTest : public EngineTest {
protected:
    // Members are initialised in the order they are declared, so the mode is already set when the
    // item below is created, and it lasts until the fixture goes.
    Engine::Scene::ScopedMode editing{true, false};
    LevelMovingPushBumper& item = []() -> LevelMovingPushBumper& {
        LevelController::ParentLevel();
        return Engine::SceneObject::Create("bumper").AddComponent<LevelMovingPushBumper>();
    }();
};

TEST_F(MovingPushBumperItemTest, ItsHeightSizesItsPartsAndItsShapeShowsOneOfEach) {
    // The expected figures are height - 0.3 for the trigger's scale, height / 2 + 0.1 for the
    // body's place and height - 1 for the upper middle: a height of 2 gives 1.7, 1.1 and 1.
    const struct { float height, scale, place, top; } cases[] = {{1.0f, 0.7f, 0.6f, 0.0f}, {2.0f, 1.7f, 1.1f, 1.0f}};
    for (const auto& [height, scale, place, top] : cases) {
        item.height = height;
        item.Refresh();
        const auto& bumper = *item.LevelObject().GetComponentInChildren<MovingPushBumper>();
        EXPECT_NEAR(bumper.containerTrigger->LocalScale().z, scale, 1e-5f) << height;
        EXPECT_NEAR(bumper.containerBody->LocalPosition().z, place, 1e-5f) << height;
        EXPECT_NEAR(bumper.containerMiddleUp->LocalPosition().z, top, 1e-5f) << height;
    }

    item.shape = LevelMovingPushBumper::Shape::Square;
    item.Refresh();
    auto& bumper = *item.LevelObject().GetComponentInChildren<MovingPushBumper>();
    for (const auto& container :
         {bumper.containerTrigger, bumper.containerBody, bumper.containerMiddleUp, bumper.containerMiddleDown}) {
        EXPECT_FALSE(container->Child(0).Object().IsActiveSelf());
        EXPECT_TRUE(container->Child(1).Object().IsActiveSelf());
    }
    item.startRotation = Math::AngleAxis(30.0f, Math::up);
    item.PrepareForGame();
    ASSERT_EQ(bumper.colliders.size(), 2u);
    // Child 0 is the shape that Square has just hidden, yet its collider is in the list: the bake
    // gathers colliders whether or not their object is active.
    EXPECT_EQ(bumper.colliders[0].Get(), bumper.containerTrigger->Child(0).Object().GetComponent<Engine::Collider>());
    for (const auto& collider : bumper.colliders) EXPECT_FALSE(collider->IsEnabled());
    ASSERT_TRUE(bumper.soundEmitter);
    EXPECT_EQ(static_cast<int>(bumper.soundEmitter->type), 3);
    // Not following the path's turns, it keeps one turn all along.
    ASSERT_GT(bumper.route.path.size(), 2u);
    for (const OrientedPoint& point : bumper.route.path) {
        // Turning a direction by each rotation avoids comparing quaternions, where q and -q are
        // the same turn.
        EXPECT_THAT(point.rotation * Math::forward, IsNear(item.startRotation * Math::forward, 1e-4f));
    }
}

TEST_F(MovingPushBumperItemTest, ItsStartIsHeldToItsPathAndWithoutOneItStaysWhereItWas) {
    // Both fields must be set before Refresh, which moves the bumper to its start; the position
    // returned is the one that this refresh left.
    const auto startAt = [&](float startT, int direction) {
        item.schedule.startT = startT;
        item.schedule.startDirection = direction;
        item.Refresh();
        return item.LevelObject().GetComponentInChildren<MovingPushBumper>()->GetTransform().LocalPosition();
    };
    const Vector3 first = startAt(0.0f, 1);
    const Vector3 last = startAt(1.0f, 1);
    // The ends must be well apart, or the comparisons below could not tell one start from another.
    EXPECT_GT(glm::distance(first, last), 3.0f);
    EXPECT_THAT(startAt(1.5f, -1), IsNear(first, 1e-4f));  // 1 - 1.5 is held to the start
    EXPECT_THAT(startAt(-0.5f, 1), IsNear(first, 1e-4f));
    // Backwards the start counts from the far end: 1 - 0.25 = 0.75 of the way from first to last.
    EXPECT_THAT(startAt(0.25f, -1), IsNear(first + (last - first) * 0.75f, 1e-3f));

    // With the path gone a start of 0 has no place to go to, so the bumper keeps the 0.75 position
    // of the call before.
    item.path.backbones.clear();
    EXPECT_THAT(startAt(0.0f, 1), IsNear(first + (last - first) * 0.75f, 1e-3f));
    EXPECT_TRUE(TookError("has no path to travel"));
}

}  // namespace
}  // namespace Vessa
