/*
 * Decides when a skip is offered, settles what it costs and hands the ball to the drone.
 * OnSkipForward and OnSkipUseDrone both lead to OnRewardedSuccess_SkipForward, which picks the
 * target, starts the carry, counts the skip and refreshes the buttons. Two callbacks then bring
 * the ball back into play: take-off respawns it, and completion returns the game camera and
 * activates it. The offer is worked out from the checkpoint, falls and skips in the run's record,
 * so these must be up to date before RefreshButtons is called.
 */
#include "flow/run/RunSkip.h"

#include "flow/analytics/EventAnalyticsController.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/StoredMarks.h"
#include "flow/hub/UI.h"
#include "flow/run/ButtonSkip.h"
#include "flow/run/RunBall.h"
#include "flow/run/ScreenHelpBubble.h"
#include "flow/run/StateGame.h"
#include "flow/run/UISkipDrone.h"
#include "gameplay/drone/SkipDrone.h"
#include "gameplay/level/Level.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"

namespace Vessa {

void RunSkip::HideButtons() {
    UI& ui = *run.Shared().ui;
    ui.buttonSkip->Hide(true);
    ui.buttonSkipActivateDrone->Hide(true);
    ui.buttonSkipUseDrone->Hide(true);
    ui.screenHelpBubble->Hide(true);
}

void RunSkip::PrepareDroneElement() {
    UISkipDrone& element = *run.Shared().ui->uiSkipDrone;
    // The camera comes from the ball, so without a ball the element is merely switched off.
    if (RunBall* ball = run.Ball()) element.PrepareForGame(ball->GameCamera());
    element.SetActive(false);
}

void RunSkip::RefreshButtons() {
    UI& ui = *run.Shared().ui;
    // Every skip calls the drone, so the plain skip is never offered.
    ui.buttonSkip->Hide(false);
    ButtonSkip& button = *ui.buttonSkipActivateDrone;
    const SharedGameplayData& record = run.Record();
    // Without a level there are no checkpoints to ask about, so this must return before
    // run.currentLevel is dereferenced below.
    if (record.levelID < firstLevelWithSkips || !run.currentLevel) {
        button.Hide(false);
        ui.uiSkipDrone->SetActive(false);
        ui.uiSkipDrone->buttonUseDrone->Hide(true);
        DestroySkipDrone();
        return;
    }
    const Level& level = *run.currentLevel;
    // There is somewhere to go if a later checkpoint exists, or if the ball is at the last one,
    // from where SkipTarget leads to the finish.
    const bool canGoFurther = level.GetNextSpawnpointNumber(record.currentSpawnpointNumber) >= 1 ||
                              record.currentSpawnpointNumber == level.GetLastAvailableSpawnPointNumber();
    // The falls must exceed the skips of this run, capped at 3: with no skips the first fall is
    // enough, after two skips it takes 3 falls, and after three or more it takes 4.
    const bool offered = run.gameState != StateGameBase::GameState::runFinished &&
                         IsOffered(record.levelID, record.currentSpawnpointDeaths, record.skips, canGoFurther);
    button.Show(offered, false);
    const int skipsEver = StoredMarks::userSkipsCount.Get();
    button.SetFree(skipsEver == 0, run.Wallet().GetFreeSkips() > 0);
    ui.uiSkipDrone->buttonUseDrone->Hide(true);
    // A player whom one checkpoint has beaten three times is told of the drone: of the skip, when they have never
    // skipped, else of the drone's own button, when they have never flown.
    constexpr int fallsBeforeHelp = 3;
    ScreenHelpBubble& help = *ui.screenHelpBubble;
    // The button may show from the first fall, but the bubble waits for the third. Both cases need
    // the offer to stand, so the bubble goes away together with the button.
    if (offered && record.currentSpawnpointDeaths >= fallsBeforeHelp && skipsEver == 0) {
        help.Show(ScreenHelpBubble::Bubble::SkipDroneActivate);
    } else if (offered && record.currentSpawnpointDeaths >= fallsBeforeHelp &&
               StoredMarks::userSkipDroneUsesCount.Get() == 0) {
        help.Show(ScreenHelpBubble::Bubble::SkipDroneUse);
    } else {
        help.Hide(false);
    }
}

// Tries the ways to pay in a fixed order: the first skip ever costs nothing, then a free skip from
// the wallet, then a ticket. The first two carry the ball at once, while the ticket does so from a
// callback.
void RunSkip::OnSkipForward() {
    if (skipBlocked) return;
    SharedData& shared = run.Shared();
    SharedGameplayData& record = run.Record();
    using EV = EventVocabulary;
    usedRVTicketForSkip = false;
    run.Shared().ui->screenHelpBubble->Hide(false);
    const int skipsEver = StoredMarks::userSkipsCount.Get();
    // The stored count rises in OnRewardedSuccess_SkipForward, so this branch is left for good
    // once a skip has gone through.
    if (skipsEver == 0) {
        if (shared.eventAnalytics) shared.eventAnalytics->LogSkip(record.attempt, EV::SkipSource::first_free);
        return OnRewardedSuccess_SkipForward(false);
    }
    // ConsumeFreeSkip both tests and spends, so it must not be called merely to ask whether a free
    // skip is left.
    if (run.Wallet().ConsumeFreeSkip()) {
        if (shared.eventAnalytics) {
            shared.eventAnalytics->LogPurchase(EV::Source::level_normal, EV::Trigger::directWidget,
                                               EV::UserAction::skip, EV::OfferNames::coreSkipForward,
                                               EV::PurchaseCurrency::free, 1.0f, EV::OfferType::single);
            shared.eventAnalytics->LogSkip(record.attempt, EV::SkipSource::skip_ticket);
        }
        return OnRewardedSuccess_SkipForward(false);
    }
    run.currentAdPlacement = Telvane::AdPlacement::skip_RV;
    shared.ConsumeRVTicket(Telvane::AdPlacement::skip_RV);
    usedRVTicketForSkip = true;
    record.adsSkippedRV.push_back(Telvane::AdPlacement::skip_RV);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EV::Source::level_normal, EV::Trigger::directWidget, EV::UserAction::skip,
                                              Telvane::AdPlacement::skip_RV);
    }
    // The ticket is already spent here, so the interface is given the count that remains. The
    // carry waits for its callback, which passes true so that the claim begun above is also
    // reported as ended.
    shared.ui->ConsumeRVTicket(run.Wallet().GetRVTickets(), {run, [this] { OnRewardedSuccess_SkipForward(true); }});
}

void RunSkip::OnSkipUseDrone() {
    if (skipBlocked) return;
    if (run.Shared().eventAnalytics) {
        run.Shared().eventAnalytics->LogSkip(run.Record().attempt, EventVocabulary::SkipSource::free_drone);
    }
    OnRewardedSuccess_SkipForward(false);
}

// Reads the current checkpoint from the record and, on the last stretch, also changes it. Call it
// once for each skip and not just to look up the place.
OrientedPoint RunSkip::SkipTarget() {
    constexpr float aboveFinish = 0.5f;  // m
    constexpr float beforeFinish = 6.0f;
    const Level& level = *run.currentLevel;
    SharedGameplayData& record = run.Record();
    const int next = level.GetNextSpawnpointNumber(record.currentSpawnpointNumber);
    if (next >= 1) return level.GetSpawnpointByNumber(next, Space::World);
    // With no next checkpoint and the ball not at the last one, the point is empty and the caller
    // starts no carry.
    if (record.currentSpawnpointNumber != level.GetLastAvailableSpawnPointNumber()) return {};
    const OrientedPoint finish = level.GetPointFinish(Space::World);
    record.currentSpawnpointDeaths = 0;
    record.currentSpawnpointNumber = spawnpointBeforeFinish;
    // The offset is in the finish's own space, 0.5 up and 6 back along its z axis, so it turns
    // with the finish.
    return {finish.TransformPoint({0.0f, aboveFinish, -beforeFinish}), finish.rotation};
}

void RunSkip::OnRewardedSuccess_SkipForward(bool sendEndRV) {
    SharedData& shared = run.Shared();
    SharedGameplayData& record = run.Record();
    using EV = EventVocabulary;
    if (sendEndRV && shared.eventAnalytics) {
        // Every claim is settled with a skip ticket: no ad is ever watched.
        shared.eventAnalytics->LogSkip(record.attempt, EV::SkipSource::used_adskip);
        shared.eventAnalytics->EndRV(Telvane::AdPlacement::skip_RV, EV::OfferNames::coreSkipForward,
                                     {.items = {{EV::OfferItems::skipForward, 1}}});
    }
    // Must come after the analytics but before the falls are reset and the skip is counted,
    // because it may rewrite the checkpoint number in the record.
    const OrientedPoint target = run.currentLevel ? SkipTarget() : OrientedPoint{};
    RunBall* const ball = run.Ball();
    if (!target.IsNone() && ball) {
        run.sphereStarted = false;
        run.lastRespawnTime = StateGame::SessionPlayTime();
        run.lastLoggedSpawnpoint = -1;
        // The falls belonged to the checkpoint being left, so the next place starts from zero.
        record.currentSpawnpointDeaths = 0;
        // The drone takes the ball from where it lies; the physics ball waits at the target until take-off.
        ball->StartSkipDroneCarry(target, InitDrone(), {run, [this] { OnSkipDroneTakeOff(); }},
                                  {run, [this] { OnSkipDroneComplete(); }});
        ball->SetCameraMode(CameraMode::droneFly);
        ball->SetSpawnPoint(target);
        ball->Deactivate();
        // Out of play the ball leaves no trigger: the cards of the stops it was at go with it.
        run.rewardStops.LeaveStops();
        run.season.LeavePack();
        StoredMarks::userSkipDroneUsesCount.Increase();
        record.droneActivated = true;
    }
    record.cleanRun = false;
    record.skips += 1;
    StoredMarks::userSkipsCount.Increase();
    // Comes after the counts have changed. After a carry on the run's first skip there are 0 falls
    // against a threshold of 1, so the button goes and needs 2 falls to return.
    RefreshButtons();
    GameEvents::Fire_OnSkipCheckpoint(GameType::Normal);
}

void RunSkip::OnSkipDroneTakeOff() {
    if (RunBall* ball = run.Ball()) ball->Respawn(0.0f);
}

void RunSkip::OnSkipDroneComplete() {
    // The ball is fetched again and checked, since this runs later as a callback and the run may
    // have no ball by then.
    if (RunBall* ball = run.Ball()) {
        ball->SetCameraMode(CameraMode::game);
        ball->Activate();
    }
}

// Runs at the start of each carry, so the drone gets the camera and target of the present ball and
// not those of an earlier one.
Engine::Ref<SkipDrone> RunSkip::InitDrone() {
    skipDrone = GetSkipDrone();
    if (RunBall* ball = run.Ball()) {
        skipDrone->gameCamera = ball->GameCamera();
        skipDrone->vessaTarget = ball->Target();
    }
    run.Shared().ui->uiSkipDrone->skipDrone = skipDrone;
    return skipDrone;
}

void RunSkip::DestroySkipDrone() {
    // RefreshButtons may call this again and again on early levels, so without a held drone
    // nothing is released.
    if (!skipDrone) return;
    skipDrone = nullptr;
    ReleaseSkipDrone();
}

void RunSkip::BlockSkip(float seconds) {
    // Stops the earlier timer so that it cannot end the new block too soon: 5 seconds asked for at
    // 0 and again at 3 last until 8, not 5.
    unblockSkipTween.Kill();
    skipBlocked = true;
    unblockSkipTween = Engine::DelayedCall(run, seconds, [this] { UnblockSkip(); });
}

void RunSkip::UnblockSkip() {
    // When called before the time is up, this also drops the waiting call, which could otherwise
    // cut short a later block.
    unblockSkipTween.Kill();
    skipBlocked = false;
}

}  // namespace Vessa
