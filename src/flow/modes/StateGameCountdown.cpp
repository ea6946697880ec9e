#include "flow/modes/StateGameCountdown.h"

#include "flow/finish/MediatorGameFinishPro.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/run/InGameDisplayCountdown.h"
#include "flow/run/InGameNotificationLabel.h"
#include "flow/run/LevelProgressDisplayTabs.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"
#include "ui/buttons/UIButton.h"
#include "ui/effects/VignetteNotification.h"

namespace Vessa {

StateGameCountdown::StateGameCountdown(TelvaneX::StateMachine& stateMachine, SharedData& shared)
    : StateGameMode(stateMachine, shared, GameType::Countdown) {}

void StateGameCountdown::ClearRunCounters() {
    StateGameMode::ClearRunCounters();
    notificationCount = firstCalledOut;
}

void StateGameCountdown::Reset() {
    StateGameMode::Reset();
    notificationCount = firstCalledOut;
}

void StateGameCountdown::ShowModeHud(bool state) {
    StateGameMode::ShowModeHud(state);
    InGameDisplayCountdown& display = *shared.ui->inGameDisplayCountdown;
    if (!state) return display.Hide(false);
    shared.ui->levelProgressDisplayTabs->Hide(true);
    display.Show(false);
    display.SetTime(0.0f, timeLimit);
}

void StateGameCountdown::RunRule() {
    if (gameState != GameState::runInProgress) return;
    UI& ui = *shared.ui;
    const float time = Wallet().GetRunTimeInSeconds();
    ui.inGameDisplayCountdown->SetTime(time, timeLimit);
    // Each of the last seconds is called out once the flash of the one before has gone.
    if (notificationCount > 0 && timeLimit - time <= static_cast<float>(notificationCount) &&
        !ui.vignetteNotification->isVisible) {
        ui.vignetteNotification->ShowOnce();
        hud.Notify(std::to_string(notificationCount));
        ui.inGameNotificationLabel->ShowBig();
        --notificationCount;
    }
    // Past the limit, not at it: the mission counts a run of 30.000 s, so the clock must not fail one at that very
    // moment, as it would on a frame that ends there exactly.
    if (time > timeLimit) FinishGame(false);
}

void StateGameCountdown::FallRule() {
    Record().respawns += 1;
    RespawnAfterFall(ProgressPercent());
}

void StateGameCountdown::FinishAtGate() {
    AddPlaytime();
    FinishGame(true);
    GameEvents::Fire_OnLevelFinish(GameType::Countdown);
}

void StateGameCountdown::FinishGame(bool completed) {
    gameState = GameState::runFinished;
    shared.ui->buttonGamePause->Hide(false);
    shared.ui->inGameDisplayCountdown->Hide(false);
    ShowFinish(completed);
}

void StateGameCountdown::ShowFinish(bool completed) {
    MediatorGameFinishCountdown::Create(shared, completed, {*this, [this] { OnFinishContinue(); }});
}

}  // namespace Vessa
