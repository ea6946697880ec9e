#include "devtools/training/MLEnvironmentController.h"
#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/VessaSphereModels.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/PhysicalSphere.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"
#include "gameplay/opponents/learned/MLEnvironmentModel.h"
#include "gameplay/opponents/learned/MLSphereAgentFollowRaceV1.h"
#include "support/EngineTest.h"

namespace Vessa::AI {
namespace {

struct TrainingSceneTest : EngineTest {
    /// The training scene without a window's camera: one opponent beside the stand-in for the player, on the start
    /// and the race sections 1 to 5.
    MLEnvironmentController& Scene() {
        return Engine::SceneObject::Create("Training")
            .AddComponent<MLEnvironmentController>([](MLEnvironmentController& scene) {
                scene.UseGameCamera = false;
                scene.randomiseLevel = false;
                scene.fromLevel = 1;
                scene.toLevel = 5;
            });
    }

    static MLSphereAgentFollowRaceV1* Agent(const MLRaceParticipant& participant) {
        return dynamic_cast<MLSphereAgentFollowRaceV1*>(participant.Agent);
    }
};

/// The reaction gate on, one opponent at difficulties 1, 0.5 and 0 races beside the stand-in: the lower its
/// difficulty, the more it holds back while it is a little ahead of the player, and the later it finishes. The
/// committed weights took these times when measured; new weights are measured again (README.md). The stand-in's own
/// finish only sounds: the race goes on.
TEST_F(TrainingSceneTest, AnOpponentHoldsBackByItsDifficultyAndTheStandInsFinishLaysNoNewRace) {
    const struct { float difficulty, measured; } bars[] = {{1.0f, 34.7f}, {0.5f, 35.6f}, {0.0f, 37.0f}};
    constexpr float margin = 1.0f;  // s
    float earlier = 0.0f;
    for (const auto& bar : bars) {
        MLEnvironmentController& scene = Scene();
        RunFrames(1);
        ASSERT_TRUE(scene.Model());
        ASSERT_EQ(scene.Model()->followAgentRaceParticipants.size(), 1u);
        MLSphereAgentFollowRaceV1* opponent = Agent(scene.Model()->followAgentRaceParticipants.front());
        MLSphereAgentFollowRaceV1* standIn = Agent(*scene.Model()->mockPlayerRaceParticipant);
        ASSERT_TRUE(opponent && standIn);
        opponent->agentDifficulty01 = bar.difficulty;
        ASSERT_TRUE(RunUntil([&] { return scene.IsRacing(); }, 15.0f));
        const Engine::Ref<Level> race = scene.CurrentLevel();
        const float start = Engine::Time::Now();
        EXPECT_TRUE(RunUntil([&] { return opponent->DidReachFinish(); }, 120.0f)) << bar.difficulty;
        const float seconds = Engine::Time::Now() - start;
        EXPECT_NEAR(seconds, bar.measured, margin) << bar.difficulty;
        EXPECT_GT(seconds, earlier) << bar.difficulty;
        earlier = seconds;
        EXPECT_TRUE(RunUntil([&] { return standIn->DidReachFinish(); }, 120.0f)) << bar.difficulty;
        RunSeconds(1.5f);
        EXPECT_EQ(scene.CurrentLevel().Get(), race.Get()) << bar.difficulty;
        EXPECT_EQ(scene.Ranking(), 2) << bar.difficulty;
        race->Destroy();
        Engine::Destroy(scene.Object());
        RunFrames(2);
    }
}

/// With the player's own ball: it is seen, as model 2, on the grid beside the opponents at its factor's speed, the
/// hub's own view of model 1 hidden; it stays on the road once the race is on, and a fall brings it back to the
/// spawnpoint it reached last, not to the start.
TEST_F(TrainingSceneTest, ThePlayersBallIsSeenOnTheGridAndAFallReturnsItToTheSpawnpointItReached) {
    Engine::Instantiate("Prefabs/Game");
    MLEnvironmentController& scene = Scene();
    scene.useRealPlayer = true;
    scene.UseGameCamera = true;
    scene.realPlayerSpeedMultiplyer = 0.5f;
    ASSERT_TRUE(RunUntil([&] { return scene.IsRacing(); }, 20.0f));
    const auto gameplay = Gameplay::Instance();
    ASSERT_TRUE(gameplay);
    const auto hubView = gameplay->GetVisualSphereGameController();
    ASSERT_TRUE(hubView && hubView->view);
    EXPECT_EQ(hubView->view->GetSphereModel(), VessaSphereModels::Tarvik);
    EXPECT_FALSE(hubView->view->Object().IsActiveSelf());
    int playerViews = 0;
    for (Engine::Transform* child : scene.GetTransform().Children()) {
        const auto view = child->Object().GetComponent<VisualSphereGameController>();
        if (!view || view->GetVessaTarget() != gameplay->GetVessaTarget()) continue;
        ++playerViews;
        EXPECT_EQ(view->view->GetSphereModel(), VessaSphereModels::OldBall);
        EXPECT_TRUE(view->view->Object().IsActiveInHierarchy());
    }
    EXPECT_EQ(playerViews, 1);
    const PhysicalSphere& ball = *gameplay->GetPhysicalSphere();
    EXPECT_FLOAT_EQ(ball.MaxTopSpeed(), 11.0f);
    EXPECT_FLOAT_EQ(ball.TopSpeed(), 11.0f);
    EXPECT_FLOAT_EQ(ball.Handling(), 0.75f);
    const Engine::Ref<Level> race = scene.CurrentLevel();
    const float grid = race->GetStartSpawnPoint(Space::World).position.z;
    EXPECT_NEAR(gameplay->GetVessaTarget()->position.z, grid, 0.5f);
    RunSeconds(1.0f);
    EXPECT_GT(gameplay->GetVessaTarget()->position.y, 0.0f);

    ASSERT_GE(race->spawnpoints.size(), 2u);
    // Each spawnpoint is reached across the whole road, a little ahead of it.
    for (const auto& spawnpoint : race->spawnpoints) {
        const auto* capsule = dynamic_cast<const Engine::CapsuleCollider*>(spawnpoint->triggerCollider.Get());
        ASSERT_TRUE(capsule);
        EXPECT_FLOAT_EQ(capsule->Radius(), 2.0f);
        EXPECT_FLOAT_EQ(capsule->Height(), 7.0f);
        EXPECT_EQ(capsule->Direction(), 0);
        const OrientedPoint place = race->TransformOrientedPoint(spawnpoint->spawnPoint);
        EXPECT_THAT(capsule->GetTransform().TransformPoint(capsule->Center()),
                    IsNear(capsule->GetTransform().Position() + place.rotation * Vector3(0.0f, 0.0f, 2.0f), 1e-3f));
    }
    const Spawnpoint& second = *race->spawnpoints[1];
    gameplay->OnSpawnpointReached(*second.triggerCollider);
    const OrientedPoint reached = race->GetSpawnpoint(second.triggerCollider.Get(), Space::World);
    EXPECT_THAT(gameplay->GetSpawnPoint().position, IsNear(reached.position, 1e-3f));
    gameplay->OnSphereDeath();
    RunFrames(2);
    EXPECT_THAT(gameplay->GetVessaTarget()->position, IsNear(reached.position, 0.5f));

    // A new race gives the ball its own speed again, whatever the last one did to it, and holds it on the grid.
    gameplay->SetMaxTopSpeed(30.0f);
    gameplay->SetTopSpeed(5.0f);
    gameplay->SetHandling(3.0f);
    scene.ResetEnvironment();
    ASSERT_TRUE(RunUntil([&] { return scene.CurrentLevel() && scene.CurrentLevel() != race; }, 5.0f));
    ASSERT_TRUE(RunUntil([&] { return scene.IsRacing(); }, 20.0f));
    EXPECT_FLOAT_EQ(ball.MaxTopSpeed(), 11.0f);
    EXPECT_FLOAT_EQ(ball.TopSpeed(), 11.0f);
    EXPECT_FLOAT_EQ(ball.Handling(), 0.75f);
    EXPECT_NEAR(gameplay->GetVessaTarget()->position.z,
                scene.CurrentLevel()->GetStartSpawnPoint(Space::World).position.z, 0.5f);
}

}  // namespace
}  // namespace Vessa::AI
