/*
 * Runs the two ways out of a fall without a spare ball. A refill spends a ticket, waits for the
 * UI's callback, fills the row step by step on a tween and ends in a normal respawn at the
 * checkpoint. A restart closes the old run record, puts a fresh one in its place, and has Reset
 * bring the level, ball and counters back before the run starts again. The `open` flag spans both
 * ways, and RunLives reads it to tell a waiting dialog from a refilled run that has not moved yet.
 */
#include "flow/run/RunOutOfBalls.h"

#include "engine/core/Log.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/run/RunBall.h"
#include "flow/run/RunIds.h"
#include "flow/run/ScreenNoSpheres.h"
#include "flow/run/StateGame.h"
#include "foundation/time/TimeUtils.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"
#include "progress/economy/Economy.h"
#include "services/publisher/HalcynController.h"
#include "ui/UIPublicEvents.h"

namespace Vessa {
namespace {
constexpr float skipBlockOnRefill = 1.7f;  // s, the whole of the refill
constexpr float skipBlockAfterRespawn = 1.0f;
constexpr float cameraBackOnRestart = 5.0f;  // m
// Sets the number of steps in the row's animation and the amount reported to analytics. The lives
// really given are up to the economy's RefillLives.
constexpr int refillBalls = 5;
constexpr float levelStartReportDelay = 0.1f;  // s
}  // namespace

void RunOutOfBalls::Open() {
    open = true;
    ScreenNoSpheres& screen = *run.Shared().ui->screenNoSpheres;
    screen.SetActions({run, [this] { NoSpheres_OnRefill(); }}, {run, [this] { NoSpheres_OnRestart(); }});
    screen.Show(false);
    if (run.Shared().halcynController) HalcynController::NotifyLevelFailed(run.Record().levelID);
}

void RunOutOfBalls::Hide(bool instant) {
    run.Shared().ui->screenNoSpheres->Hide(instant);
}

void RunOutOfBalls::NoSpheres_OnRefill() {
    SharedData& shared = run.Shared();
    using EV = EventVocabulary;
    run.currentAdPlacement = Telvane::AdPlacement::lvl_fail_RV;
    shared.ConsumeRVTicket(Telvane::AdPlacement::lvl_fail_RV);
    run.Record().adsSkippedRV.push_back(Telvane::AdPlacement::lvl_fail_RV);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EV::Source::level_normal, EV::Trigger::coreGame,
                                              EV::UserAction::refill_now, Telvane::AdPlacement::lvl_fail_RV);
    }
    // The wallet is read after the ticket has been consumed in the shared data, so the UI gets the
    // balance as that call left it. The refill itself waits for the callback.
    shared.ui->ConsumeRVTicket(run.Wallet().GetRVTickets(),
                               {run, [this] {
                                    SharedData& hub = run.Shared();
                                    Hide(false);
                                    if (hub.eventAnalytics) {
                                        hub.eventAnalytics->EndRV(Telvane::AdPlacement::lvl_fail_RV,
                                                                  EV::OfferNames::levelNormalRefill,
                                                                  {.items = {{EV::OfferItems::lives, refillBalls}}});
                                    }
                                    RefillBalls();
                                }});
}

void RunOutOfBalls::RefillBalls() {
    // When the economy refuses the refill, no sequence starts and no refill is counted.
    if (!run.Wallet().RefillLives()) return;
    run.Record().refills += 1;
    // A sequence still under way would go on adding balls to the same row, so it is stopped first.
    refillSequence.Kill();
    refillSequence.Start(run).Call([this] { NoSpheres_BeforeLivesAdded(); });
    for (int ball = 1; ball <= refillBalls; ++ball) {
        refillSequence.At(addLifeInterval * static_cast<float>(ball)).Call([this] { NoSpheres_AddLife(); });
    }
    // With 0.2 s between steps, the five balls come at 0.2 to 1.0 s and this last step at 1.2 s,
    // inside the 1.7 s for which skipping is blocked. A change of the interval or the number of
    // balls has to keep that fit.
    refillSequence.At(addLifeInterval * static_cast<float>(refillBalls + 1)).Call([this] {
        NoSpheres_AfterLivesAdded();
    });
    run.skip.BlockSkip(skipBlockOnRefill);
}

void RunOutOfBalls::NoSpheres_BeforeLivesAdded() {
    run.PauseContinue(false);
    if (RunBall* ball = run.Ball()) ball->SetInteractable(false);
    // The wallet already holds the new lives; the row is emptied only so that it can be seen to
    // fill.
    run.hud.SetLives(0, 0.0f);
}

void RunOutOfBalls::NoSpheres_AddLife() {
    // The row fills one ball at a time, up to what the refill gave.
    refilledShown = std::min(refilledShown + 1, run.Wallet().GetLives());
    run.hud.SetLives(refilledShown, 0.0f);
    UIPublicEvents::FireUISphereUnlocked();
}

void RunOutOfBalls::NoSpheres_AfterLivesAdded() {
    refilledShown = 0;
    // Clearing the flag while the phase is still suspended is what lets Gameplay_OnSphereDeath
    // count a fall before the first steering.
    open = false;
    run.lastRespawnTime = StateGame::SessionPlayTime();
    run.lastLoggedSpawnpoint = -1;
    // The ball in play is itself one of the refilled lives, so a row of 5 drops to 4 here.
    if (run.lives.RespawnWithSpareBall(0.0f)) {
        if (RunBall* ball = run.Ball()) ball->SetInteractable(true);
        run.skip.BlockSkip(skipBlockAfterRespawn);
    }
    // The run stays suspended until the ball's first move.
}

void RunOutOfBalls::NoSpheres_OnRestart() {
    // When this returns true the restart goes no further, and `open` stays set.
    if (run.clover.ShowLoseClover()) return;
    if (!run.currentLevel) Engine::Log::Error("NoSpheres_OnRestart : no current level");
    if (run.Record().levelID < 1) Engine::Log::Error("NoSpheres_OnRestart : no current level id");
    if (RunBall* ball = run.Ball()) ball->SetVisible(true);
    Hide(false);
    open = false;
    run.runStartSource = StateGameBase::RunStartSource::RestartDeath;
    RestartRun();
}

void RunOutOfBalls::RestartRun() {
    SharedData& shared = run.Shared();
    Economy& economy = run.Wallet();
    SharedGameplayData& old = run.Record();
    old.restartSpawnpointNumber = old.currentSpawnpointNumber;
    old.livesBalanceOnLevelFinish = economy.GetLives();
    // The time is added before the two reports, so that they contain it, and before Reset has the
    // wallet's run cleared.
    old.runTime += economy.GetRunTime();
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogGameEnd(old, EventVocabulary::GameTrigger::lost);
        shared.eventAnalytics->LogGameplayEnd(old, EventVocabulary::GETrigger::fail);
    }
    auto fresh = std::make_shared<SharedGameplayData>();
    fresh->gameplayID = RunIds::NewGameplayID();
    fresh->startTime = TelvaneX::TimeUtils::CurrentTime();
    fresh->levelID = old.levelID;
    fresh->gameType = old.gameType;
    fresh->livesBalanceOnLevelStart = economy.GetLives();
    // Totals that belong to the level rather than to one try are carried over. The other fields
    // start from their defaults, so a new total of this kind has to be copied here too.
    fresh->totalOnLevel_StartedInts = old.totalOnLevel_StartedInts;
    fresh->totalOnLevel_skip_RV = old.totalOnLevel_skip_RV;
    fresh->totalOnLevel_lvl_fail_RV = old.totalOnLevel_lvl_fail_RV;
    fresh->droneActivated = old.droneActivated;
    fresh->attempt = economy.AddLastUnlockedLevel_Attempts();
    // `old` is a reference into the record being replaced, and this assignment may free it:
    // whatever is needed from it has to be read above.
    shared.currGameplayData = fresh;

    Reset();
    // Start comes after Reset, which has put the phase back to runNotStarted and the ball at the
    // level's start.
    run.Start();
    run.checkpoints.UpdateGameplayDataSpawnpoints();
    Engine::DelayedCall(run, levelStartReportDelay, [this] { run.LogLevelStart(); });
}

void RunOutOfBalls::Reset() {
    SharedData& shared = run.Shared();
    SharedGameplayData& record = run.Record();
    run.gameState = StateGameBase::GameState::runNotStarted;
    shared.currentLevel = run.currentLevel;
    record.currentSpawnpointNumber = 0;
    record.currentSpawnpointDeaths = 0;
    run.lastRespawnTime = StateGame::SessionPlayTime();
    run.lastLoggedSpawnpoint = -1;
    record.runCollectedPhysicalCoins = 0;
    record.runCollectedKeys = 0;
    record.runCollectedStars = 0;
    record.physicalCoinsCollectedOnLevel = 0;
    record.runTime = 0;
    record.cleanRun = true;
    run.Wallet().ResetCloverLeaves();
    // Prepare grants double coins for a full clover, so the flag has to fall together with the
    // leaves.
    run.pickups.isDoubleCoins = false;
    run.Wallet().ResetRun();
    run.Levels().ResetLevels(false);
    run.Levels().StartLevels();
    // The lives are not refilled by a restart; the row is only drawn again from what the wallet
    // holds.
    run.lives.CheckLives();
    shared.SetupCurrentLevelDifficulty();
    run.checkpoints.ResetSpawnpointSpheres();
    if (RunBall* ball = run.Ball())
        ball->WaitAt(run.currentLevel->GetStartSpawnPoint(Space::World), cameraBackOnRestart);
    run.hud.ResetProgress();
    run.hud.SetLevelCoins(0, false);
    run.skip.UnblockSkip();
    run.skip.RefreshButtons();
    shared.SetupCurrentLevelSpecialItems();
    // The level played again after the last ball holds no leaf: the restart has just taken the leaves away.
    run.currentLevel->SetActiveCloverLeaf(false);
    shared.ResetResumeGameData();
}

}  // namespace Vessa
