/*
 * Keeps the HUD's row in step with the lives in the economy and decides what a fall leads to.
 * Gameplay_OnSphereDeath filters by phase, records the fall and then takes one of three ways: a
 * free respawn in autoplay, a respawn that spends a life, or the out-of-balls dialog over a
 * suspended run. The economy does the counting, so the row is set again after a life is spent.
 */
#include "flow/run/RunLives.h"

#include "flow/analytics/EventAnalyticsController.h"
#include "flow/hub/DebugFlags.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/run/RunBall.h"
#include "flow/run/ScreenHelpBubble.h"
#include "flow/run/StateGame.h"
#include "gameplay/sound/SoundController.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"

namespace Vessa {
namespace {
constexpr float cameraBackOnRespawn = 5.0f;    // m
constexpr float skipBlockAfterRespawn = 1.0f;  // s
}  // namespace

void RunLives::CheckLives() {
    run.hud.ShowLives();
    // The spare balls look like the ball in play, whichever it is at this run's start.
    run.hud.ShowLivesPicture();
    run.hud.SetLives(run.Wallet().GetLives(), 0.0f);
    SetVisibleLives(true);
}

void RunLives::ClearLives() {
    run.hud.SetLives(0, 0.0f);
}

void RunLives::SetVisibleLives(bool state) {
    run.hud.SetLivesVisible(state);
}

bool RunLives::RespawnWithSpareBall(float cameraStartDistanceOffset) {
    Economy& economy = run.Wallet();
    // The slot is read before the life is spent: with 3 lives it is 2, the last ball of the row,
    // from which the respawn starts. With no lives it is -1, but then ConsumeLife fails and it
    // goes unused.
    const int slot = economy.GetLives() - 1;
    if (!economy.ConsumeLife()) return false;
    run.Record().respawns += 1;
    if (RunBall* ball = run.Ball()) ball->Respawn(run.hud.SlotScreenPoint(slot), cameraStartDistanceOffset);
    run.hud.SetLives(economy.GetLives(), 0.0f);
    run.skip.RefreshButtons();
    run.checkpoints.UpdateSpawnpointSpheresStates(true);
    return true;
}

void RunLives::Gameplay_OnSphereDeath() {
    using Phase = StateGameBase::GameState;
    RunBall* const ball = run.Ball();
    // After a refill the run stays suspended until the first steering; a fall before it is still a fall.
    const bool refilled = run.gameState == Phase::runSuspended && !run.outOfBalls.IsOpen();
    // A fall in another phase, or while the dialog is open, costs nothing and is not reported; the
    // ball is only switched off.
    if (run.gameState != Phase::runNotStarted && run.gameState != Phase::runInProgress && !refilled) {
        if (ball) ball->Deactivate();
        return;
    }
    SharedData& shared = run.Shared();
    SharedGameplayData& record = run.Record();
    if (shared.soundController) shared.soundController->OnSphereDeath();
    run.Wallet().AddLastUnlockedLevel_Falls();
    record.currentSpawnpointDeaths += 1;
    run.lastLoggedSpawnpoint = -1;
    run.lastRespawnTime = StateGame::SessionPlayTime();
    run.sphereStarted = false;
    if (shared.eventAnalytics) {
        // Progress goes out as a whole percentage, 0.37 as 37, and the checkpoint in three digits,
        // 4 as "004". A negative checkpoint number is reported as "000".
        shared.eventAnalytics->LogLevelFall(GameType::Normal, record.levelID, Math::RoundToInt(run.Progress() * 100.0f),
                                            fmt::format("{:03}", std::max(record.currentSpawnpointNumber, 0)),
                                            record.currentSpawnpointDeaths);
    }
    if (DebugFlags::multipass) {
        // Autoplay spends no lives.
        if (ball) ball->Respawn(cameraBackOnRespawn);
    } else if (RespawnWithSpareBall(cameraBackOnRespawn)) {
        run.skip.BlockSkip(skipBlockAfterRespawn);
    } else {
        run.gameState = Phase::runSuspended;
        if (ball) ball->RespawnHalf(0.0f);
        run.Pause(true);
        shared.ui->screenHelpBubble->Hide(false);
        // Open sets the flag behind IsOpen, so from here a suspended run no longer passes as
        // refilled and another fall is ignored.
        run.outOfBalls.Open();
    }
    GameEvents::Fire_OnFall(GameType::Normal);
}

}  // namespace Vessa
