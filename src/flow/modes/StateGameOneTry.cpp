/*
 * Runs a level on a single attempt: checkpoints are switched off once it has loaded, the plain
 * progress bar follows the ball, and the first fall or the finish gate ends the run. Both endings
 * go through FinishGame, which closes the run and shows the result; FallRule passes it false and
 * FinishAtGate true.
 */
#include "flow/modes/StateGameOneTry.h"

#include "flow/ads/IdleInterstitialManager.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/finish/MediatorGameFinishPro.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/run/LevelProgressDisplay.h"
#include "flow/run/RunBall.h"
#include "gameplay/level/Level.h"
#include "gameplay/sound/SoundController.h"
#include "progress/GameEvents.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

StateGameOneTry::StateGameOneTry(TelvaneX::StateMachine& stateMachine, SharedData& shared)
    : StateGameMode(stateMachine, shared, GameType::OneTry) {}

void StateGameOneTry::CurrentLevel_OnLoaded() {
    StateGameMode::CurrentLevel_OnLoaded();
    // No checkpoint to come back to.
    if (currentLevel) currentLevel->SetActiveSpawnpoints(false);
}

void StateGameOneTry::ShowModeHud(bool state) {
    StateGameMode::ShowModeHud(state);
    ShowLevelProgressBar(state);
}

void StateGameOneTry::RunRule() {
    FollowOnLevelProgressBar();
}

void StateGameOneTry::FallRule() {
    // A fall that arrives while the run is suspended is dropped, so it adds no second death, event
    // or result.
    if (gameState == GameState::runSuspended) return;
    const int percent = ProgressPercent();
    SharedGameplayData& record = Record();
    gameState = GameState::runSuspended;
    if (shared.soundController) shared.soundController->OnSphereDeath();
    record.currentSpawnpointDeaths += 1;
    Pause(true);
    IdleInterstitialManager::SetActive(false, IdleInterstitialManager::Source::unknown);
    GameEvents::Fire_OnFall(GameType::OneTry);
    FinishGame(false);
    // The report carries the percent read at the top, before the state changed, and a death count
    // that includes this fall.
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogLevelFall(GameType::OneTry, currentLevelID, percent,
                                            EventAnalyticsController::SpawnpointNumber(record.currentSpawnpointNumber),
                                            record.currentSpawnpointDeaths);
    }
}

void StateGameOneTry::FinishAtGate() {
    GameEvents::Fire_OnLevelFinish(GameType::OneTry);
    FinishGame(true);
}

// Ends the run either way: the state becomes runFinished, replacing the suspension after a fall,
// and the pause button and bar are hidden before the result appears.
void StateGameOneTry::FinishGame(bool completed) {
    gameState = GameState::runFinished;
    shared.ui->buttonGamePause->Hide(false);
    shared.ui->levelProgressDisplay->Hide(false);
    AddPlaytime();
    ShowFinish(completed);
}

void StateGameOneTry::ShowFinish(bool completed) {
    MediatorGameFinishOneTry::Create(shared, completed, {*this, [this] { OnFinishContinue(); }});
}

}  // namespace Vessa
