/*
 * Plays the old ball prototype as a whole: touches push a rigid body along a road, while the game
 * state, the camera, the visual and the stored settings follow. The fixture builds one scene and
 * waits for the ball to settle, so its tests start from a ball ready to be pushed. They then feed
 * fingers, move the body or call the game directly, run frames, and check the states and the
 * events counted on the way. Game state and events are reached through static calls, the ball and
 * camera through their instances.
 */
#include "devtools/prototypes/oldball/BallBehaviour.h"
#include "devtools/prototypes/oldball/BallConfigParams.h"
#include "devtools/prototypes/oldball/BallTouchHandler.h"
#include "devtools/prototypes/oldball/BallVisual.h"
#include "devtools/prototypes/oldball/Game.h"
#include "devtools/prototypes/oldball/OrbitCamera.h"
#include "devtools/prototypes/oldball/SpawnPointOld.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "foundation/storage/UserPrefs.h"
#include "support/EngineTest.h"

namespace {

using namespace Vessa::OldBall;

/// The prototype's objects on a 20 m road, open at its far end, with the spawn point 2 m along it.
constexpr std::string_view prototype = R"({ "children": [
  { "name": "_GAME_", "Game": {} },
  { "name": "Config", "BallConfigParams": {} },
  { "name": "Touches", "BallTouchHandler": {} },
  { "name": "Z Camera", "OrbitCamera": { "camera": "Lens", "target": "TheBall" },
    "children": [{ "name": "Lens", "tag": "MainCamera", "Camera": {} }] },
  { "name": "SpawnPoint", "position": [0, 0.5415, 2], "SpawnPointOld": {} },
  { "name": "TheBall", "layer": "VessaSphere", "position": [0, 0.5415, 2], "SphereCollider": { "radius": 0.5 },
    "Rigidbody": { "isKinematic": true }, "BallBehaviour": { "terrainLayers": ["Terrain Static"] } },
  { "name": "BallVisual", "BallVisual": { "rotationParent": "Spin" }, "children": [{ "name": "Spin" }] },
  { "name": "LEVEL", "layer": "Terrain Static", "children": [
    { "name": "Level Start" },
    { "name": "Road", "position": [0, -0.5, 10], "BoxCollider": { "size": [6, 1, 20] } } ] } ] })";

// Builds the scene and runs it long enough for the first respawn to finish; a test that began
// sooner would find the ball still held.
struct OldBallTest : EngineTest {
    OldBallTest() {
        Build(prototype);
        // Respawned, let go, and settled on the road.
        RunSeconds(0.8f);
        ball = BallBehaviour::GetInstance();
    }
    // One test turns this flag on. Clearing it here also covers a test that a failed ASSERT leaves
    // early.
    ~OldBallTest() override { Engine::Application::Current().dataIsScratch = false; }

    /// A drag up the screen, a finger step a frame.
    void Drag(int steps) {
        Vector2 at{270, 300};
        Engine::Input::Feed::FingerDown(0, at);
        // Each pass runs a frame before it moves the finger, so the press gets a frame of its own.
        // The frame after the loop delivers the last move before the finger lifts.
        for (int i = 0; i < steps; ++i) {
            RunFrames();
            at.y += 20;
            Engine::Input::Feed::FingerMove(0, at);
        }
        RunFrames();
        Engine::Input::Feed::FingerUp(0);
        RunFrames(2);
    }

    Engine::Ref<BallBehaviour> ball;
};

TEST_F(OldBallTest, ADragStartsTheGameAndAFallRespawnsAtTheSpawnPoint) {
    EXPECT_EQ(Game::gameState(), GameState::ReadyToStart);
    EXPECT_TRUE(ball->processTouch);

    Drag(10);
    EXPECT_EQ(Game::gameState(), GameState::Playing);
    RunSeconds(0.5f);
    const float rolled = ball->GetTransform().Position().z;
    EXPECT_GT(rolled, 2.5f) << "the drag pushed the ball along the road";

    int deaths = 0;
    float diedAt = 0;
    Game::WillDieEvent().Add(*this, [&] {
        ++deaths;
        // Measured inside the event, because the ball is already back at the spawn point when
        // RunUntil returns.
        diedAt = ball->freeFallStartY - ball->GetTransform().Position().y;
    });
    // Off the side: a fall from rest dies just past 17 m, once.
    ball->SetRigidbodyPosition({10, 0.5f, 10});
    ball->ResumeMovement();
    EXPECT_TRUE(RunUntil([&] { return deaths > 0; }, 5));
    EXPECT_EQ(deaths, 1);
    EXPECT_GT(diedAt, 17.0f);
    // Under normal gravity a ball that fell 17 m moves about 0.3 m in a sixtieth of a second, so
    // it is caught a little past the limit.
    EXPECT_LT(diedAt, 17.5f);
    EXPECT_EQ(Game::gameState(), GameState::ReadyToContinue);
    EXPECT_THAT(ball->GetTransform().Position(), IsNear(Vector3(0, 0.5415f, 2), 1e-4f));

    // Back on the road after the visual's appearance, and a new first move plays again.
    RunSeconds(0.2f);
    EXPECT_TRUE(ball->processTouch);
    EXPECT_TRUE(ball->initState);
    Drag(4);
    EXPECT_EQ(Game::gameState(), GameState::Playing);
}

TEST_F(OldBallTest, RollingIntoTheFinishLineEndsTheGameAndStopsTheBallBeforeTheEnd) {
    Build(R"({ "name": "Level Finish", "position": [0, 0, 8], "LevelFinishLine": {},
               "BoxCollider": { "isTrigger": true, "size": [6, 3, 0.4], "center": [0, 1.5, 0] } })");
    int willFinish = 0;
    int finished = 0;
    Game::GameWillFinishEvent().Add(*this, [&] { ++willFinish; });
    Game::GameFinishEvent().Add(*this, [&] { ++finished; });

    Drag(10);
    ASSERT_TRUE(RunUntil([] { return Game::gameState() == GameState::Finished; }, 5));
    EXPECT_EQ(willFinish, 1);
    EXPECT_TRUE(ball->autoBraking) << "the ball brakes first";
    // The state turns Finished at the line, but the finish event waits until braking has all but
    // stopped the ball.
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 2));
    EXPECT_EQ(finished, 1);
    EXPECT_LT(ball->velocityMagnitude, 0.1f);
    EXPECT_LT(ball->GetTransform().Position().z, 10.0f) << "it stops just past the line, well before the road's end";

    // Back over the line and through it again: still the one finish.
    ball->SetRigidbodyPosition({0, 0.5415f, 6});
    ball->ResumeMovement();
    ball->Body().SetVelocity({0, 0, 3});
    RunSeconds(1.5f);
    EXPECT_GT(ball->GetTransform().Position().z, 8.5f);
    EXPECT_EQ(Game::gameState(), GameState::Finished);
    EXPECT_EQ(willFinish, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(OldBallTest, TheVisualSpinsByTheWholeAngularSpeedWhenToldButRollsOnlyByItsRoll) {
    const auto visual = BallVisual::GetInstance();
    Engine::Transform& spin = *visual->rotationParent;
    spin.SetRotation(Math::identity);
    visual->SetRotation({0, 3, 4});
    // The length of (0, 3, 4) is 5; without the vertical 3 it would be 4.
    EXPECT_NEAR(Math::Angle(Math::identity, spin.Rotation()), 5.0f, 1e-3f) << "the vertical part counts here";

    // Each step, a ball turning on the spot about the vertical leaves the inner part still.
    ball->Body().SetAngularVelocity({0, 6, 0});
    spin.SetRotation(Math::identity);
    RunFrames();
    // Makes sure the ball really turns, since the next check would also pass with a ball that
    // stands still.
    EXPECT_GT(ball->angularVelocity.y, 1.0f);
    EXPECT_LT(Math::Angle(Math::identity, spin.Rotation()), 0.05f);
}

TEST_F(OldBallTest, ABallAtRestBarelyFeelsAFingerThatHardlyMoves) {
    const auto swipe = [&](float pixelsAStep) {
        // Both swipes start from a fresh respawn, so the second doesn't inherit speed from the
        // first.
        Game::Respawn(true, 0);
        RunSeconds(0.5f);
        Vector3 at{270, 300, 0};
        ball->OneTouchBegin(at);
        RunFrames();
        EXPECT_LT(ball->velocityMagnitude, 1e-3f) << "a touch that only began pushes nothing";
        for (int i = 0; i < 10; ++i) {
            at.y += pixelsAStep;
            ball->OneTouchMove(at);
            RunFrames();
        }
        ball->OneTouchEnd(at);
        RunFrames(2);
        return ball->velocityMagnitude;
    };
    const float small = swipe(2);
    const float large = swipe(20);
    EXPECT_GT(large, 0.5f);
    // If the push simply grew with the distance, 2 pixels against 20 would still give a tenth of
    // the speed.
    EXPECT_LT(small, large * 0.02f) << "under 4 pixels a step, a slow ball takes 2 % of the push";
}

TEST_F(OldBallTest, LeavingTheGroundLiftsOffOnlyOnTheSixthStepWithoutIt) {
    int liftOffs = 0;
    BallBehaviour::BallLiftOffEvent().Add(*this, [&] { ++liftOffs; });
    ball->SetRigidbodyPosition({10, 5, 10});
    ball->ResumeMovement();
    RunFrames(5);
    // The count rises by one for each step without ground, so contact lost for up to five steps
    // raises no event.
    EXPECT_EQ(ball->inAir, 5);
    EXPECT_EQ(liftOffs, 0);
    RunFrames();
    EXPECT_EQ(liftOffs, 1);
    EXPECT_TRUE(ball->isAirborne);
}

TEST_F(OldBallTest, StateChangesMoveTheOldStateAlongAndDropStaleDelayedRespawns) {
    int changes = 0;
    Game::GameStateChangedEvent().Add(*this, [&] { ++changes; });
    Game::SetGameState(Game::gameState());
    // Setting the state it already has still raises the event, and the current state becomes the
    // previous one as well.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Game::gameStatePrevious(), Game::gameState());

    Game::Respawn(false, 0.5f);
    EXPECT_EQ(Game::gameState(), GameState::WillSpawn);
    Game::SetGameState(GameState::Playing);
    // Runs past the 0.5 s delay, so a respawn that was still pending would have shown itself.
    RunSeconds(0.6f);
    EXPECT_EQ(Game::gameState(), GameState::Playing) << "the respawn waited for a state that was gone";

    Game::Pause();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    Game::Unpause(false);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    // Unpausing with false restores the time scale only; the state is left for the caller to
    // change.
    EXPECT_EQ(Game::gameState(), GameState::Paused);
}

TEST_F(OldBallTest, LevelsLoadFromTheirTemplateFileOrAreReportedMissing) {
    // The number is padded to two digits, and longer ones stay whole.
    EXPECT_EQ(Game::LevelPath(7), "LevelPrefabs/Level.07/Level.07");
    EXPECT_EQ(Game::LevelPath(123), "LevelPrefabs/Level.123/Level.123");

    Game::LoadLevel(99);
    EXPECT_TRUE(Game::IsLevelLoading());
    // Loading takes frames, and a failed load must clear the flag too, or whoever waits for it
    // would wait forever.
    EXPECT_TRUE(RunUntil([] { return !Game::IsLevelLoading(); }, 2));
    EXPECT_TRUE(TookError("ERROR : level 99 prefab not found at path: LevelPrefabs/Level.99/Level.99"));

    // The file's level replaces the scene's, centred between its markers, and the next respawn is a fresh start.
    Game::LoadLevel(1);
    EXPECT_TRUE(RunUntil([] { return !Game::IsLevelLoading(); }, 2));
    EXPECT_EQ(Game::gameState(), GameState::LevelReady);
    EXPECT_EQ(Game::currentLevelName(), "Level.01");
    EXPECT_FALSE(Engine::Scene::Find("LEVEL"));
    const auto level = Game::GetInstance()->LevelCurrent();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Name(), "LEVEL Level.01");
    EXPECT_THAT(level->GetTransform().Position(), IsNear(Vector3(0, 0, -15), 1e-4f));
    EXPECT_TRUE(SpawnPointOld::IsLevelStart());
    Game::Respawn(false, 0);
    EXPECT_EQ(Game::gameState(), GameState::ReadyToStart);
    // The spawn point has moved with the new level: the ball appears at z = -15 and no longer at
    // the old 2.
    EXPECT_THAT(ball->GetTransform().Position(), IsNear(Vector3(0, 0.5415f, -15), 1e-4f));
}

TEST_F(OldBallTest, WithoutATemplateFileACourseOfTheCataloguesNameIsBuilt) {
    Game::LoadLevel("LevelPrefabs/001_v01/001_v01", 1);
    EXPECT_TRUE(RunUntil([] { return !Game::IsLevelLoading(); }, 5));
    // The name is the last part of the path, not one made from the number 1.
    EXPECT_EQ(Game::currentLevelName(), "001_v01");
    EXPECT_EQ(Game::gameState(), GameState::LevelReady);
}

TEST_F(OldBallTest, EndingTheLateralViewEndsItsSlowMotion) {
    const auto camera = OrbitCamera::GetInstance();
    ball->SetRigidbodyPosition({0, 0.5f, 5});
    ball->ResumeMovement();
    ball->Body().SetVelocity({0, 0, 12});
    RunFrames();
    camera->SwitchToLateralView();
    RunFrames(10);
    EXPECT_LT(Engine::Time::TimeScale(), 0.5f);
    camera->EndLateralView();
    // Checked without a frame in between, so the call itself must restore the time scale.
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(camera->lateralView);
}

TEST_F(OldBallTest, TheCameraTurnsTheShortWayRound) {
    const auto camera = OrbitCamera::GetInstance();
    const float yaw = 5.0f * Math::degToRad;
    ball->heading = {std::sin(yaw), 0, std::cos(yaw)};
    // From 355 to 5 is 350 degrees one way and 10 the other. Taking 355 as -5 gives the short way,
    // and one sixtieth of a second covers only part of it.
    camera->currentAngleHorizontal = 355;
    camera->Follow(1.0f / 60.0f);
    EXPECT_NEAR(camera->angleHorizontal, 5.0f, 1e-3f);
    EXPECT_GT(camera->currentAngleHorizontal, -5.0f) << "from -5 towards 5, not back through 180";
    EXPECT_LT(camera->currentAngleHorizontal, 0.0f);
    EXPECT_EQ(OrbitCamera::NormalizeAngle(-30), 330.0f);
    // The angle is wrapped before it is limited: 400 becomes 40, which is in range, where limiting
    // first would give 90.
    EXPECT_EQ(OrbitCamera::ClampAngle(400, 0, 90), 40.0f);
}

TEST_F(OldBallTest, StartValuesWinOverStoredOnesAndOnlyAScenesOwnStoreIsWritten) {
    // Stored before the restart, so the new scene finds 9 in the store and must still start with
    // 3.5.
    UserPrefs::SetFloat("forcePower", 9);
    UserPrefs::SetBool("applyGesturePower", true);
    Restart();
    Build(prototype);
    RunFrames(2);
    EXPECT_EQ(BallConfigParams::Values().forcePower, 3.5f);
    EXPECT_TRUE(BallConfigParams::Values().applyGesturePower);

    BallConfigParams::Values().ballMass = 7;
    BallConfigParams::SaveValues();
    EXPECT_NE(UserPrefs::GetFloat("ballMass", 0), 7.0f);
    EXPECT_TRUE(TookWarning("kept only in a scene's own store"));

    Engine::Application::Current().dataIsScratch = true;
    BallConfigParams::SaveValues();
    EXPECT_EQ(UserPrefs::GetFloat("ballMass", 0), 7.0f);
    // This value was not touched above, so saving writes the whole set and not just what changed.
    EXPECT_EQ(UserPrefs::GetFloat("ballDrag", 0), 0.1f);
    EXPECT_TRUE(UserPrefs::GetBool("applyForce"));
}

}  // namespace
