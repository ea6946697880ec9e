/*
 * Plays the practice mode on a loaded game and checks how its levels follow one another, when the
 * exit button or the finish screen is offered, and what a fall or a return from the background
 * does to the run. The fixture gives the shared data a practice level manager and registers the
 * mode, so a test calls Enter first and StartRolling or Finish after it. Game events are raised by
 * direct calls, and PlayUntil then runs frames until the mode has reacted. Switches that happen at
 * once are checked without a frame in between.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/core/Time.h"
#include "flow/finish/ScreenFinish.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/modes/StateGamePractice.h"
#include "flow/run/ScreenPause.h"
#include "flow/support/LoadedGameTest.h"
#include "foundation/session/SessionManager.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/PhysicalSphere.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/PracticeLevelManager.h"
#include "gameplay/level/gates/FinishGate.h"
#include "progress/economy/Economy.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {
namespace {

using Phase = StateGameBase::GameState;

class StateGamePracticeTest : public LoadedGameTest {
protected:
    StateGamePracticeTest() {
        LoadLevel(20);
        shared.practiceLevelManager = ResourceHandler::LoadPracticeLevelManager();
        shared.practiceLevelManager->Init(nullptr, shared.economy, nullptr, ResourceHandler::LoadLevelTheme(0));
        machine.AddState(practice);
    }

    // Waits for a loaded level as well as the phase, because the tests read the level's data
    // straight away. It uses EXPECT since ASSERT needs a function that returns void, so a timeout
    // is recorded but the test goes on.
    StateGamePractice& Enter() {
        machine.ChangeState<StateGamePractice>();
        EXPECT_TRUE(
            PlayUntil([&] { return practice->Phase() == Phase::runNotStarted && practice->currentLevel; }, 10.0f));
        return *practice;
    }

    // The machine is updated before the condition is asked, so `done` sees what the mode made of
    // that same frame.
    bool PlayUntil(const std::function<bool()>& done, float seconds) {
        return RunUntil(
            [&] {
                machine.Update();
                return done();
            },
            seconds);
    }

    // A failed ASSERT in here leaves only this helper; the calling test carries on with its next
    // line.
    void StartRolling() {
        shared.gameplay->OnSphereStart();
        ASSERT_TRUE(PlayUntil([&] { return practice->Phase() == Phase::runInProgress; }, 2.0f));
    }

    /// The ball at the current level's gate, with the run going.
    void Finish() {
        StartRolling();
        // Entering the gate is reported by hand, so the ball need not be steered there, and the
        // run must be finished by the time the call returns.
        FinishGate::OnGateEnter(*shared.practiceLevelManager->CurrentFinishGate());
        EXPECT_EQ(practice->Phase(), Phase::runFinished);
    }

    // Runs the handler of the first button with that name directly, whether or not the button is
    // visible. The last test relies on this to tap a hidden pause button.
    static void Click(const Engine::Component& item, std::string_view name) {
        for (const auto& button : item.Object().GetComponentsInChildren<Engine::Button>()) {
            if (button->Object().Name() == name) return button->onClick();
        }
        ADD_FAILURE() << "no button " << name;
    }

    [[nodiscard]] bool ExitShown() const { return shared.ui->buttonGameExitPractice->isVisible; }

    // Member initialisers run before the constructor body, so the mode already exists when the
    // body passes it to the machine.
    std::shared_ptr<StateGamePractice> practice = std::make_shared<StateGamePractice>(machine, shared);
};

TEST_F(StateGamePracticeTest, TheFirstLevelRollsStraightIntoTheSecondWhichShowsTheExit) {
    StateGamePractice& mode = Enter();
    EXPECT_EQ(mode.currentLevelID, 1);
    EXPECT_FALSE(ExitShown());
    EXPECT_FALSE(shared.ui->buttonGamePause->isVisible);
    Finish();
    // The stored level moves on as soon as the gate is reached, while the mode takes a few seconds
    // more to make level 2 the current one.
    EXPECT_EQ(shared.economy->GetLastPracticeLevel(), 2);
    ASSERT_TRUE(PlayUntil([&] { return mode.currentLevelID == 2; }, 4.0f));
    // Still rolling, the camera follows on; the next level's run waits for the next steering.
    EXPECT_EQ(mode.Phase(), Phase::runNotStarted);
    EXPECT_EQ(shared.gameplay->GetCameraOperator()->CurrentMode(), CameraMode::gameContinue);
    EXPECT_FALSE(shared.ui->screenFinishPractice->isVisible);
    // The ball was not put back: only where it comes back after a fall has moved on, to the new level's start.
    EXPECT_EQ(shared.gameplay->GetSpawnPoint().position, mode.StartSpawnPoint().position);
    EXPECT_GT(Math::distance(shared.gameplay->GetPhysicalSphere()->GetTransform().Position(),
                             mode.StartSpawnPoint().position),
              1.0f);
    ASSERT_TRUE(PlayUntil([&] { return ExitShown(); }, 1.0f));
    StartRolling();
    // Only the new steering brings the camera from gameContinue back to its normal game mode.
    EXPECT_EQ(shared.gameplay->GetCameraOperator()->CurrentMode(), CameraMode::game);
}

TEST_F(StateGamePracticeTest, ANewPlayerIsOfferedToStopFromTheSecondLevelOn) {
    shared.economy->Debug_GetUserInvetory().lastUnlockedLevel = 4;
    // Must come before Enter, because the mode picks its level from the stored one on entry: one
    // level added makes it start on 2 instead of 1.
    shared.economy->AddPracticeLevel();
    StateGamePractice& mode = Enter();
    EXPECT_EQ(mode.currentLevelID, 2);
    Finish();
    ScreenFinish& screen = *shared.ui->screenFinishPractice;
    ASSERT_TRUE(PlayUntil([&] { return screen.isVisible; }, 3.0f));
    EXPECT_FALSE(ExitShown());
    // The finish screen holds the mode on level 2; level 3 comes only after the continue below.
    EXPECT_EQ(mode.currentLevelID, 2);
    mode.ScreenFinish_OnContinue();
    EXPECT_FALSE(screen.isVisible);
    ASSERT_TRUE(PlayUntil([&] { return mode.currentLevelID == 3; }, 4.0f));
}

TEST_F(StateGamePracticeTest, AFallRespawnsAtOnceAndSuspendsTheRunAndSoDoesOneBeforeTheNextSteering) {
    StateGamePractice& mode = Enter();
    StartRolling();
    shared.gameplay->SphereIsFallingForQuiteSomeTime();
    EXPECT_EQ(mode.Phase(), Phase::runSuspended);
    EXPECT_FALSE(shared.currGameplayData->cleanRun);
    EXPECT_EQ(shared.currGameplayData->respawns, 1);
    // Level 1 has no exit: a fall before the next steering must not leave the ball out of play.
    shared.gameplay->SphereIsFallingForQuiteSomeTime();
    EXPECT_EQ(shared.currGameplayData->respawns, 2);
    EXPECT_TRUE(shared.gameplay->IsActivated());
    // Two falls in a row must still leave a run that the next steering can start.
    StartRolling();
}

TEST_F(StateGamePracticeTest, ResumingFromTheBackgroundLeavesNoPauseButton) {
    Enter();
    StartRolling();
    Telvane::SessionManager::OnApplicationEnteredBackground(Telvane::GameSessionStatus::LevelPlay);
    // No frame is run before this check: the pause screen has to be up as soon as the background
    // event returns.
    ASSERT_TRUE(shared.ui->screenPause->isVisible);
    Click(*shared.ui->screenPause, "Resume");
    RunFrames(2);
    EXPECT_FALSE(shared.ui->screenPause->isVisible);
    EXPECT_FALSE(shared.ui->buttonGamePause->isVisible);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    // Nor does a stray tap where it would stand pause the run.
    Click(*shared.ui->buttonGamePause, shared.ui->buttonGamePause->Object().Name());
    RunFrames(2);
    EXPECT_FALSE(shared.ui->screenPause->isVisible);
}

}  // namespace
}  // namespace Vessa
