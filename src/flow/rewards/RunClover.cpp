/*
 * Carries leaf pickups from the road to the HUD and the wallet, and gives the leaves a last use
 * when the balls run out. The wallet holds the count and the button is drawn from it, so no second
 * count is kept here. A pickup starts its animation and is then added; a full clover sets
 * isDoubleCoins at once and doubles the level's coins a little later. ShowLoseClover opens a
 * dialog whose claim refills the balls and keeps the leaves, while its exit gives them up and
 * restarts.
 */
#include "flow/rewards/RunClover.h"

#include "engine/canvas/RectTransform.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/StoredMarks.h"
#include "flow/hub/UI.h"
#include "flow/rewards/ButtonClover.h"
#include "flow/rewards/ScreenCloverRestart.h"
#include "flow/run/RunBall.h"
#include "flow/run/StateGame.h"
#include "gameplay/level/Level.h"
#include "gameplay/pickups/CloverLeaf.h"
#include "progress/economy/Economy.h"
#include "ui/UIPublicEvents.h"
#include "ui/framework/UIItemContainer.h"

namespace Vessa {

ButtonClover& RunClover::Button() const {
    return *run.Shared().ui->buttonClover;
}

void RunClover::Prepare() {
    Button().Hide(true);
    if (run.Wallet().GetCloverLeaves() < RunPickups::fullClover) return;
    ShowCloverButton();
    Button().AnimateFull(0.0f, false);
}

void RunClover::Hide() {
    Button().Hide(true);
    HideScreenCloverRestart();
}

// Handlers are added with run as their owner, and RemoveAll(run) goes by that owner, so another
// listener added to this event under run would be taken off as well.
void RunClover::SetActive(bool active) {
    RunBall* const ball = run.Ball();
    if (!ball) return;
    if (active)
        ball->OnCloverLeafEnter.Add(run, [this](Engine::Collider& c) { Gameplay_OnCloverLeafEnter(c); });
    else
        ball->OnCloverLeafEnter.RemoveAll(run);
}

void RunClover::ShowCloverButton() {
    ButtonClover& button = Button();
    button.Show(false);
    button.SetActiveLeavesCount(run.Wallet().GetCloverLeaves());
}

void RunClover::Gameplay_OnCloverLeafEnter(Engine::Collider& collider) {
    if (!run.currentLevel) return;
    const Engine::Ref<CloverLeaf> leaf = run.currentLevel->GetCloverLeaf(&collider);
    if (!leaf || leaf->isCollected) return;
    Economy& economy = run.Wallet();
    // Drawn before AddCloverLeaf, so the button still shows the old count: with 2 leaves held it
    // shows 2, CollectNextLeaf fills the third in 0.7 s, and the wallet is raised without waiting
    // for the flight.
    ShowCloverButton();
    UIPublicEvents::FireOnWorldsPackPickup();
    ButtonClover& button = Button();
    RunBall* const ball = run.Ball();
    leaf->Collect(ball ? ball->TransitionCamera() : nullptr, button.GetNextLeaf(), run.Shared().ui->uiMainCamera);
    // The slot fills as the leaf arrives.
    button.CollectNextLeaf(leafFlightSeconds, true);
    economy.AddCloverLeaf();
    StoredMarks::cloverLeafLevel.Set(run.currentLevel->GetId());
    if (economy.GetCloverLeaves() < RunPickups::fullClover) return;
    run.pickups.isDoubleCoins = true;
    // The leaf lands after 0.7 s and the coins turn at 1.2 s, so the full clover stands for half a
    // second first.
    Engine::DelayedCall(run, doubleAfterFourthLeaf, [this] { MakeLevelDoubleCoins(); });
}

// False hides nothing and leaves the restart to the caller; after true the dialog's callbacks
// decide how the run goes on.
bool RunClover::ShowLoseClover() {
    if (run.Wallet().GetCloverLeaves() < 1) return false;
    run.outOfBalls.Hide(false);
    UIItemContainer& container = *run.Shared().ui->genericScreenContainerOnTop;
    container.resourcePath = "Prefabs/_UI/Clover/ScreenCloverRestart";
    container.Show({run, [this] { ScreenCloverRestart_OnShown(); }}, false);
    return true;
}

void RunClover::ScreenCloverRestart_OnShown() {
    screenCloverRestart = run.Shared().ui->genericScreenContainerOnTop->GetScreen<ScreenCloverRestart>();
    if (!screenCloverRestart) return;
    screenCloverRestart->SetActions({run, [this] { ScreenCloverRestart_OnClaim(); }},
                                    {run, [this] { ScreenCloverRestart_OnExit(); }});
    screenCloverRestart->SetDetails(run.Wallet().GetCloverLeaves());
}

void RunClover::ScreenCloverRestart_OnClaim() {
    SharedData& shared = run.Shared();
    using EV = EventVocabulary;
    constexpr auto placement = Telvane::AdPlacement::CloverContinue;
    // Cleared before the ticket is spent, so a second tap cannot spend another.
    if (screenCloverRestart) screenCloverRestart->SetActions({}, {});
    run.currentAdPlacement = placement;
    shared.ConsumeRVTicket(placement);
    run.Record().adsSkippedRV.push_back(placement);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EV::Source::level_normal, EV::Trigger::coreGame,
                                              EV::UserAction::refill_now, placement);
    }
    // The leaves stay: the balls are refilled as from the out-of-balls dialog.
    shared.ui->ConsumeRVTicket(run.Wallet().GetRVTickets(), {run, [this] {
                                                                 HideScreenCloverRestart();
                                                                 SharedData& hub = run.Shared();
                                                                 if (hub.eventAnalytics) {
                                                                     hub.eventAnalytics->EndRV(
                                                                         placement, EV::OfferNames::levelNormalRefill,
                                                                         {.items = {{EV::OfferItems::lives, 5}}});
                                                                 }
                                                                 run.outOfBalls.RefillBalls();
                                                             }});
}

void RunClover::ScreenCloverRestart_OnExit() {
    // Leaves and flag go before the restart, so a run prepared after it finds no full clover.
    run.Wallet().ResetCloverLeaves();
    run.pickups.isDoubleCoins = false;
    HideScreenCloverRestart();
    run.outOfBalls.NoSpheres_OnRestart();
}

void RunClover::HideScreenCloverRestart() {
    // With no dialog of its own open, this must stop here: the container is shared, and Hide would
    // close whatever else is showing in it.
    if (!screenCloverRestart) return;
    screenCloverRestart->SetActions({}, {});
    run.Shared().ui->genericScreenContainerOnTop->Hide(false);
    screenCloverRestart = nullptr;
}

// Reached through a delayed call, by which time the level may be gone.
void RunClover::MakeLevelDoubleCoins() {
    if (run.currentLevel) run.currentLevel->DoubleTheCoins();
}

}  // namespace Vessa
