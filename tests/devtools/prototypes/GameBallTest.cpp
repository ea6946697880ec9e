/*
 * Checks the arithmetic of the ball prototype, mostly by setting fields and calling methods
 * directly instead of simulating touches. Drags on the screen become pushes on the ground plane,
 * and the ball's heading and speed then steer the camera that follows it.
 */
#include "devtools/prototypes/dragball/GameBall.h"
#include "support/EngineTest.h"

namespace {

using GameBallTest = EngineTest;

TEST_F(GameBallTest, DragsPushAlongTheViewTurnedByTheirAngleAndTinyOnesWait) {
    Engine::SceneObject& ball = Build(R"({"Rigidbody": {}, "GameBall": {}})");
    auto& game = *ball.GetComponent<RovoTest::GameBall>();
    struct Case {
        Vector2 drag;
        Vector3 push;
    };
    // No camera: the view is world forward.
    for (const auto& [drag, push] : {Case{{0, 10}, {0, 0, 10}}, Case{{0, -10}, {0, 0, -10}}, Case{{10, 0}, {10, 0, 0}},
                                     Case{{-10, 0}, {-10, 0, 0}}}) {
        game.inputContainer = drag;
        const Vector3 got = game.ConsumeInput();
        EXPECT_NEAR(glm::distance(got, push), 0, 1e-4f) << drag.x << "," << drag.y;
        EXPECT_EQ(game.inputContainer, Vector2{0});
    }
    game.inputContainer = {0.005f, 0.005f};
    EXPECT_EQ(game.ConsumeInput(), Vector3{0});
    // A drag too small to push stays in the container instead of being cleared.
    EXPECT_EQ(game.inputContainer, (Vector2{0.005f, 0.005f}));
    // The force does not grow in proportion over this range: ten times the drag, 200 against 20,
    // gives only five times the force.
    EXPECT_NEAR(glm::length(RovoTest::DragBallBase::ForceFor({0, 0, 200})), 500, 1e-3f);
    EXPECT_NEAR(glm::length(RovoTest::DragBallBase::ForceFor({0, 0, 20})), 100, 1e-3f);
}

TEST_F(GameBallTest, TheCameraTurnsTheShortWayBehindTheHeading) {
    Engine::SceneObject& ball = Build(R"({"name": "Ball", "GameBall": {}})");
    Engine::SceneObject& rig = Build(R"({"GameCamera": {}})");
    auto& camera = *rig.GetComponent<RovoTest::GameCamera>();
    auto& game = *ball.GetComponent<RovoTest::GameBall>();
    camera.gameBall = game;
    RunFrames(1);
    // A heading straight down has no horizontal direction, and the angle must still come out as a
    // definite 90.
    game.heading = {0, -1, 0};
    camera.Follow(0);
    EXPECT_NEAR(camera.angleHorizontal, 90, 1e-3f);

    game.heading = {-1, 0, 0.01f};
    // From 10 the short way to a target above 269 leads down through 0, about 100 degrees instead
    // of 260. The check compares plain numbers, so the current angle must also end in the same
    // turn as the target.
    camera.currentAngleHorizontal = 10;
    game.velocityMagnitude = 100;
    camera.Follow(1);
    EXPECT_NEAR(camera.currentAngleHorizontal, camera.angleHorizontal, 1e-3f);
    EXPECT_GT(camera.angleHorizontal, 269);
    EXPECT_NEAR(camera.distance, 9, 1e-4f);
    // The camera sits one unit up and currentDistance away, so the straight distance is the length
    // of both together.
    EXPECT_NEAR(glm::distance(rig.GetTransform().Position(), ball.GetTransform().Position()),
                glm::length(Vector3{0, 1, camera.currentDistance}), 1e-3f);
}

}  // namespace
