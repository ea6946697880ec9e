#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/modes/StateGameBonusPortal.h"
#include "flow/run/ScreenRevive.h"
#include "flow/run/StateGame.h"
#include "flow/support/LoadedGameTest.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/effects/ParticleEffect.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"
#include "gameplay/pickups/Collectable.h"
#include "gameplay/portals/BonusLevelPortal.h"
#include "progress/economy/Economy.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {
namespace {

using Phase = StateGameBase::GameState;

TEST(BonusPortalCompositionTest, PortalsPlayedDrawTheSamePartsFromRangesThatNeverOverlap) {
    Engine::Random::Seed(77);
    const float untouched = Engine::RandomGenerator(Engine::Random::Shared()).Value();

    const auto early = StateGameBonusPortal::ComposeParts(0, 15);
    ASSERT_EQ(early.size(), 2u);
    EXPECT_THAT(early[0], testing::AllOf(testing::Ge(21), testing::Le(25)));
    EXPECT_THAT(early[1], testing::AllOf(testing::Ge(26), testing::Le(31)));
    EXPECT_EQ(StateGameBonusPortal::ComposeParts(0, 15), early);

    for (int played = 0; played < 20; ++played) {
        const auto parts = StateGameBonusPortal::ComposeParts(played, 40);
        ASSERT_EQ(parts.size(), 3u);
        SCOPED_TRACE(testing::Message() << "after " << played << " portals");
        const bool easyFirst = parts[0] <= 10;
        const std::array<std::pair<int, int>, 3> ranges =
            easyFirst ? std::array{std::pair{1, 10}, std::pair{21, 31}, std::pair{11, 20}}
                      : std::array{std::pair{21, 25}, std::pair{1, 20}, std::pair{26, 31}};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_THAT(parts[i], testing::AllOf(testing::Ge(ranges[i].first), testing::Le(ranges[i].second)));
        }
    }
    // The shared generator goes on as if nothing had been drawn.
    EXPECT_EQ(Engine::Random::Value(), untouched);
}

/// The game as loading leaves it, with a campaign level that shows a bonus portal, and its run entered.
class StateGameBonusPortalTest : public LoadedGameTest {
protected:
    StateGameBonusPortalTest() {
        LoadLevel(21);
        machine.AddState(std::make_shared<StateGame>(machine, shared));
        bonus = std::make_shared<StateGameBonusPortal>(machine, shared);
        machine.AddState(bonus);
        machine.ChangeState<StateGame>();
        RunFrames(2);
    }

    StateGame& Run() const { return *dynamic_cast<StateGame*>(machine.CurrentState()); }

    /// The first `count` coins of a level that are still there.
    void CollectCoins(Level& level, int count) {
        for (const auto& coin : level.currentCollectables) {
            if (count == 0) return;
            if (coin->type != CollectableTypes::coin || !coin->Object().IsActiveInHierarchy() || coin->IsCollected())
                continue;
            shared.gameplay->OnCollectableReached(*coin->trigger);
            --count;
        }
        ASSERT_EQ(count, 0) << "too few coins";
    }

    /// Into the portal, and on until the bonus level is ready and rolling.
    void EnterThePortal() {
        ASSERT_TRUE(Run().currentLevel->HasBonusLevelPortal());
        shared.gameplay->OnBonusLevelReached();
        ASSERT_TRUE(RunUntil([&] { return machine.CurrentStateIs<StateGameBonusPortal>(); }, 3.0f));
        ASSERT_TRUE(RunUntil([&] { return bonus->Phase() == Phase::runInProgress; }, 10.0f));
    }

    void BackInTheRun() {
        ASSERT_TRUE(RunUntil([&] { return machine.CurrentStateIs<StateGame>(); }, 20.0f));
        RunFrames(2);
    }

    std::shared_ptr<StateGameBonusPortal> bonus;
};

TEST_F(StateGameBonusPortalTest, ThePortalLeadsToItsLevelAndBackToTheSameRunWithTheCoinsStillTaken) {
    Level& campaign = *Run().currentLevel;
    CollectCoins(campaign, 3);
    const auto firstCheckpoint = campaign.spawnpoints.front()->triggerCollider;
    shared.gameplay->OnSpawnpointReached(*firstCheckpoint);
    const int tickets = shared.economy->GetTickets();
    const std::vector<int64_t> taken = shared.currGameplayData->resumeCollectables;
    ASSERT_EQ(taken.size(), 3u);
    const std::string runID = shared.currGameplayData->gameplayID;
    shared.currGameplayData->currentSpawnpointDeaths = 2;

    EnterThePortal();
    const SharedGameplayData& saved = *shared.resumeGameplayData;
    EXPECT_TRUE(saved.bonusPortalEntered);
    EXPECT_EQ(saved.resumeLevelID, 21);
    EXPECT_EQ(saved.resumeCollectables, taken);
    EXPECT_EQ(shared.currGameplayData->gameplayID_original, runID);
    EXPECT_EQ(shared.economy->GetLastBonusPortalLevel(), 1);
    EXPECT_EQ(shared.economy->GetLastBonusPortalLevelSource(), 21);
    EXPECT_THAT(bonus->currentLevel->GetPointStart(Space::World).position, IsNear(Vector3(0.0f), 1e-4f));

    CollectCoins(*bonus->currentLevel, 2);
    EXPECT_EQ(saved.runCollectedPhysicalCoins, 5);
    EXPECT_EQ(saved.bonusPortalCollectedPhysicalCoins, 2);
    FinishGate::OnGateEnter(*bonus->currentFinishGate);
    EXPECT_TRUE(saved.bonusPortalFinish);

    BackInTheRun();
    StateGame& run = Run();
    EXPECT_EQ(run.Record().runCollectedPhysicalCoins, 5);
    EXPECT_EQ(run.Record().gameplayID, runID);
    // The run's record still says that its level had a portal, the one it went through.
    EXPECT_TRUE(run.Record().bonusPortalExists);
    EXPECT_TRUE(run.Record().bonusPortalEntered);
    // The falls at the checkpoint before the portal start again from none, as at every entry.
    EXPECT_EQ(run.Record().currentSpawnpointDeaths, 0);
    int stillTaken = 0;
    for (const auto& collectable : run.currentLevel->currentCollectables) {
        if (std::ranges::count(taken, collectable->uniqueID) > 0 && collectable->IsCollected()) ++stillTaken;
    }
    EXPECT_EQ(stillTaken, 3);
    // The portal that was taken stays away, and a checkpoint reached before it pays no second time.
    EXPECT_FALSE(run.currentLevel->HasBonusLevelPortal());
    shared.gameplay->OnSpawnpointReached(*run.currentLevel->spawnpoints.front()->triggerCollider);
    EXPECT_EQ(shared.economy->GetTickets(), tickets);
}

TEST_F(StateGameBonusPortalTest, TheExitButtonsStayHiddenAndAPressOfTheModesOneGoesBackToTheRun) {
    const UI& ui = *shared.ui;
    EXPECT_EQ(ui.buttonGameExitLabel->text, "EXIT");
    EXPECT_EQ(ui.buttonGameExitPracticeLabel->text, "EXIT");
    const auto hidden = [&] {
        return !ui.buttonGameExit->Object().IsActiveInHierarchy() &&
               !ui.buttonGameExitPractice->Object().IsActiveInHierarchy();
    };
    EXPECT_TRUE(hidden()) << "in the campaign";
    EnterThePortal();
    EXPECT_TRUE(hidden()) << "in the bonus level";

    const std::string runID = shared.resumeGameplayData->gameplayID;
    ui.buttonGameExit->Object().GetComponent<Engine::Button>()->onClick();
    BackInTheRun();
    EXPECT_EQ(Run().Record().gameplayID, runID);
    EXPECT_TRUE(hidden());
}

TEST_F(StateGameBonusPortalTest, EveryFallOffersARevivalAndSkippingItGoesBackWithTheCoins) {
    EnterThePortal();
    CollectCoins(*bonus->currentLevel, 1);
    ScreenRevive& revive = *shared.ui->screenRevive;
    shared.gameplay->SphereIsFallingForQuiteSomeTime();
    RunFrames(2);
    EXPECT_TRUE(revive.isVisible);
    EXPECT_EQ(bonus->Phase(), Phase::runSuspended);

    // A checkpoint reached before the fall is where the revived ball comes back.
    const auto checkpoint = bonus->currentLevel->spawnpoints.back();
    shared.gameplay->OnSpawnpointReached(*checkpoint->triggerCollider);
    revive.OnButtonRevive();
    ASSERT_TRUE(RunUntil([&] { return !bonus->waitingForRevive; }, 5.0f));
    EXPECT_THAT(shared.gameplay->GetSpawnPoint().position,
                IsNear(bonus->currentLevel->TransformOrientedPoint(checkpoint->spawnPoint).position, 1e-3f));
    EXPECT_EQ(shared.resumeGameplayData->bonusPortalRevives, 1);
    // Revived but not yet steered, the ball falls again: that is another fall of the run, not the end of the ball.
    shared.gameplay->SphereIsFallingForQuiteSomeTime();
    RunFrames(2);
    EXPECT_TRUE(bonus->waitingForRevive);
    EXPECT_TRUE(revive.isVisible);

    revive.OnButtonContinue();
    BackInTheRun();
    EXPECT_EQ(Run().Record().runCollectedPhysicalCoins, 1);
    EXPECT_FALSE(Run().Record().bonusPortalFinish);
}

TEST_F(StateGameBonusPortalTest, WithoutTheSavedRunTheBonusLevelSaysSoAndGoesHome) {
    EnterThePortal();
    shared.ResetResumeGameData();
    FinishGate::OnGateEnter(*bonus->currentFinishGate);
    RunSeconds(3.0f);
    EXPECT_TRUE(TookError("Cannot resume game!"));
    // Home is not among this test's states.
    EXPECT_TRUE(TookError("State not found"));
}

}  // namespace
}  // namespace Vessa

namespace Vessa {
namespace {

/// A mode of the template's own steps, on a level that the test chooses.
class PlainMode final : public StateGameMode {
public:
    PlainMode(TelvaneX::StateMachine& stateMachine, SharedData& shared, Engine::Ref<Level> given)
        : StateGameMode(stateMachine, shared, GameType::BonusPortal), given(given) {}

private:
    Engine::Ref<Level> BuildLevel() override { return given; }
    Engine::Ref<Level> given;
};

/// A mode that cannot build its level says so and goes back: to the saved run, or home without one.
class UnbuildableModeTest : public StateGameBonusPortalTest {
protected:
    void ExpectItGoesHome(Engine::Ref<Level> level) {
        machine.AddState(std::make_shared<PlainMode>(machine, shared, level));
        machine.ChangeState<PlainMode>();
        RunSeconds(2.0f);
        EXPECT_TRUE(TookError("cannot be built"));
        // No saved run: home, which is not among this test's states.
        EXPECT_TRUE(TookError("State not found"));
    }
};

TEST_F(UnbuildableModeTest, ItsTemplateIsMissing) {
    ExpectItGoesHome(nullptr);
}

TEST_F(UnbuildableModeTest, OneOfItsPartsIsMissing) {
    // The course of parts fails only as it is put together, after the mode has taken it.
    CompositeLevel& course = CompositeLevel::Create("Parts");
    course.AddLevel(ResourceHandler::LoadLevel(1, 1, {}).Get());
    course.AddLevel(nullptr);
    ExpectItGoesHome(&course);
    TookError("can't be put together");
}

TEST_F(StateGameBonusPortalTest, AModesStartIsTwoMetresAheadOfTheSpawnPointAndTurnedWithTheLevelOnce) {
    Level& level = *Run().currentLevel;
    level.GetTransform().SetRotation(Math::Euler(0.0f, 90.0f, 0.0f));
    level.hasSpawnPointStart = true;
    level.spawnPointStart = {{1.0f, 0.5f, 3.0f}, Math::Euler(0.0f, 30.0f, 0.0f)};
    PlainMode mode(machine, shared, &level);
    mode.currentLevel = &level;
    const OrientedPoint spawn = level.GetStartSpawnPoint(Space::World);
    const OrientedPoint start = mode.StartSpawnPoint();
    EXPECT_NEAR(std::abs(glm::dot(start.rotation, spawn.rotation)), 1.0f, 1e-4f);
    EXPECT_THAT(start.position, IsNear(spawn.position + spawn.rotation * Math::forward * 2.0f, 1e-3f));
}

}  // namespace
}  // namespace Vessa

namespace Vessa {
namespace {

TEST_F(StateGameBonusPortalTest, WithAFullCloverEveryBonusCoinCountsTwiceForBothRuns) {
    for (int leaf = 0; leaf < 4; ++leaf) shared.economy->AddCloverLeaf();
    EnterThePortal();
    EXPECT_TRUE(bonus->isDoubleCoins);
    CollectCoins(*bonus->currentLevel, 3);
    EXPECT_EQ(shared.currGameplayData->runCollectedPhysicalCoins, 6);
    EXPECT_EQ(shared.resumeGameplayData->runCollectedPhysicalCoins, 6);
    EXPECT_EQ(shared.resumeGameplayData->bonusPortalCollectedPhysicalCoins, 6);
    // Each sparkles as the clover does, carried along in the camera's view.
    const auto sparkles =
        shared.gameplay->GetCameraOperator()->theCamera->Object().GetComponentsInChildren<ParticlePickup>();
    EXPECT_EQ(
        std::ranges::count_if(
            sparkles, [](const auto& sparkle) { return sparkle->Object().Name().find("Clover") != std::string::npos; }),
        3);
}

}  // namespace
}  // namespace Vessa
