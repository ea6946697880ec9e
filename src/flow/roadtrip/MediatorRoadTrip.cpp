/*
 * Runs the road trip's windows through two mediators, one for a trip under way and one for its
 * end. Init fills a window from Economy and wires its buttons to the mediator's own methods. A
 * press changes and saves Economy, and the exits and the collect then close the mediator.
 * OnDestroyMediator unhooks and hides the window, gives back the prize and calls the caller's
 * action last. Both mediators own a RoadTripPrizeShow, which holds the camera and the ball's view
 * from Show until Release.
 */
#include "flow/roadtrip/MediatorRoadTrip.h"

#include "engine/render/Camera.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/analytics/RetiredAnalytics.h"
#include "flow/home/ScreenHomeTabs.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/roadtrip/RoadTripScreens.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereTurntableController.h"
#include "gameplay/ball/views/VisualSphereViewRoadTrip.h"
#include "progress/economy/Economy.h"
#include "ui/effects/LUTGlassesFX.h"

namespace Vessa {

namespace {

using EV = EventVocabulary;
constexpr float ballScale = 0.085f;
constexpr float ballDistance = 0.55f;
constexpr Vector3 glassesAngles{9.2f, -35.1f, 0.0f};
constexpr Vector3 glassesScale{3.0f};
constexpr float barSeconds = 1.0f;
constexpr float barDelay = 0.3f;

// Brings home's button up to date once a road-trip window closes. It leaves a missing or invisible
// button alone, and hides the button when the player is no longer attending a trip.
void RefreshHomeButton(SharedData& shared, bool afterCollect) {
    UI& ui = *shared.ui;
    const Engine::Ref<UIRoadTripHomeButton> button = ui.screenHomeTabs->roadTripHomeButton;
    if (!button || !ui.screenHomeTabs->isVisible || !button->isVisible) return;
    const Economy& economy = *shared.economy;
    if (!economy.RoadTrip_UserAttending()) return button->Hide(true);
    // A collect has just reset the trip's progress, so the bar runs again from 0; without a
    // collect it keeps what it shows.
    if (afterCollect) button->SetProgress(0, economy.RoadTrip_GetCollectItems(), barSeconds, 1.25f);
    button->SetDoubler(economy.RoadTrip_GetDoublerRemainingTime());
}

}  // namespace

// Starts with Release, so a repeated call neither keeps the earlier view nor leaves two delayed
// calls running. Without a sphere manager, a camera or a view it stops early, and then the glasses
// are not shown either.
void RoadTripPrizeShow::Show(const Engine::Owner& owner, const UIRoadTripWindow& window) {
    Release();
    const Engine::Ref<Engine::Camera> camera = shared.gameplay ? shared.gameplay->GetFinalCamera() : nullptr;
    if (!shared.sphereManager || !camera) return;
    cameraUse = CameraUse(camera);
    view = shared.sphereManager->GetSphereView(VessaSphereModels::RoadTrip);
    if (!view) return;
    // A view of another class simply goes without stickers.
    if (auto* roadTrip = dynamic_cast<VisualSphereViewRoadTrip*>(view.Get()))
        roadTrip->SetStickers(shared.economy->GetCompletedRoadTrips(), false);
    view->SetFXActive(true);
    controller =
        SphereManager::PrepareForUI(*view, window.GetScreenPointForSpherePrize(), camera, ballScale, ballDistance);
    // The ball is prepared now but stays hidden until the delayed call, because the window is
    // still coming in and its prize point may move.
    if (controller) controller->Hide();
    const Engine::Ref<const UIRoadTripWindow> shown = &window;
    // Runs after 0.35 s. The lambda holds a plain `this`, so it must not outlive this object;
    // Release kills it through `pending`. The window is tested again inside, as it may be gone by
    // then.
    pending = Engine::DelayedCall(owner, showAfter, [this, shown, camera] {
        if (!shown) return;
        // Placed again now that the window has come in.
        if (controller && camera) {
            controller->SetDetails(camera, shown->GetScreenPointForSpherePrize(), ballScale, ballDistance);
            controller->Show();
        }
        // The glasses do not depend on the controller: they appear even when no ball could be
        // prepared.
        if (!shared.ui->lutGlassesFX) return;
        LUTGlassesFX& glasses = *shared.ui->lutGlassesFX;
        const Vector3 point = shown->GetScreenPointForGlassesPrize();
        glasses.SetDetails({point.x, point.y}, glassesAngles, glassesScale, shared.economy->GetRoadTrip());
        glasses.Show(true);
    });
}

// Kills the delayed call first, so that it cannot show a ball or glasses after they were put away.
// It can be called repeatedly, even before Show: the view is nulled once given back, so it is not
// released twice.
void RoadTripPrizeShow::Release() {
    pending.Kill();
    if (view && shared.sphereManager) shared.sphereManager->ReleaseSphereView(view);
    view = nullptr;
    controller = nullptr;
    cameraUse.Release();
    if (shared.ui->lutGlassesFX) shared.ui->lutGlassesFX->Hide();
}

Engine::Ref<MediatorRoadTripScreenDetails> MediatorRoadTripScreenDetails::Create(SharedData& shared,
                                                                                 Engine::Action<> onContinue,
                                                                                 bool directWidget) {
    return Open<MediatorRoadTripScreenDetails>(shared, std::move(onContinue), directWidget);
}

void MediatorRoadTripScreenDetails::Init(Engine::Action<> onContinue, bool directWidget) {
    OnContinue = std::move(onContinue);
    // Kept for analytics alone: directWidget false gives the trigger backToHome, true gives
    // directWidget.
    isPopup = !directWidget;
    const Economy& economy = *shared.economy;
    UIRoadTripScreenDetails& window = *shared.ui->roadTripScreenDetails;
    window.Show(false);
    window.SetActions({*this, &MediatorRoadTripScreenDetails::ScreenDetails_OnClaim},
                      {*this, &MediatorRoadTripScreenDetails::ScreenDetails_OnExit});
    window.SetRewardsDetails(economy.GetRoadTrip());
    window.SetActiveStickers(economy.GetCompletedRoadTrips());
    window.SetProgress(0, economy.RoadTrip_GetCollectItems(), barSeconds, barDelay);
    window.SetDoubler(economy.RoadTrip_GetDoublerRemainingTime());
    prize.Show(*this, window);
}

// Spends a ticket for the doubler. The placement is stored in a member because OnClaimSuccess
// reports the same one when it closes the event begun here.
void MediatorRoadTripScreenDetails::ScreenDetails_OnClaim() {
    currentAdPlacement = Telvane::AdPlacement::RoadTripItemsDoubler;
    shared.ConsumeRVTicket(currentAdPlacement);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EV::Source::home,
                                              isPopup ? EV::Trigger::backToHome : EV::Trigger::directWidget,
                                              EV::UserAction::roadTrip_2xFor15Min, currentAdPlacement);
    }
    // The claim is left empty until OnClaimSuccess wires it again, so a second press in between
    // does not start a second claim. The exit stays wired.
    shared.ui->roadTripScreenDetails->SetActions({}, {*this, &MediatorRoadTripScreenDetails::ScreenDetails_OnExit});
    shared.ui->ConsumeRVTicket(shared.economy->GetRVTickets(), {*this, &MediatorRoadTripScreenDetails::OnClaimSuccess});
}

// The doubler is started and saved before the window is updated, so the remaining time read below
// is already the new one and SetDoubler switches from the claim to the countdown.
void MediatorRoadTripScreenDetails::OnClaimSuccess() {
    if (shared.eventAnalytics) {
        shared.eventAnalytics->EndRV(currentAdPlacement, EV::OfferNames::roadTripDoubler,
                                     {.items = {{EV::OfferItems::roadTripDoubler, 1}}});
    }
    Economy& economy = *shared.economy;
    economy.RoadTrip_StartDoubler();
    economy.SaveWon();
    UIRoadTripScreenDetails& window = *shared.ui->roadTripScreenDetails;
    window.SetActions({*this, &MediatorRoadTripScreenDetails::ScreenDetails_OnClaim},
                      {*this, &MediatorRoadTripScreenDetails::ScreenDetails_OnExit});
    window.SetDoubler(economy.RoadTrip_GetDoublerRemainingTime());
    RetiredAnalytics::LogRoadTripAction(RetiredAnalytics::RoadTripAction::RVDoubler_ScreenDetails,
                                        economy.GetLastUnlockedLevel());
}

void MediatorRoadTripScreenDetails::ScreenDetails_OnExit() {
    // Keeps a late press from closing a mediator that is already gone, which would run the
    // caller's action again.
    if (ReportIfDead("RoadTrip-ScreenDetails_OnExit")) return;
    DestroyMediator();
}

// The window belongs to the shared UI and outlives this mediator, so its actions are cleared
// first. OnContinue comes last, when the window and the prize are free for whatever the caller
// opens next.
void MediatorRoadTripScreenDetails::OnDestroyMediator() {
    UIRoadTripScreenDetails& window = *shared.ui->roadTripScreenDetails;
    window.SetActions({}, {});
    window.Hide(false);
    RefreshHomeButton(shared, false);
    prize.Release();
    if (OnContinue) OnContinue();
}

Engine::Ref<MediatorRoadTripScreenRewards> MediatorRoadTripScreenRewards::Create(SharedData& shared,
                                                                                 Engine::Action<> onContinue,
                                                                                 Engine::Action<> onCollected) {
    return Open<MediatorRoadTripScreenRewards>(shared, std::move(onContinue), std::move(onCollected));
}

// Picks one of three ways: the rewards window for an uncollected milestone, the end window for a
// trip that fell short, or closing at once when neither is due. The milestone is tested first, so
// it wins if both are due.
void MediatorRoadTripScreenRewards::Init(Engine::Action<> onContinue, Engine::Action<> onCollected) {
    OnContinue = std::move(onContinue);
    OnCollected = std::move(onCollected);
    rewardsCollected = false;
    prize.Release();
    const Economy& economy = *shared.economy;
    UI& ui = *shared.ui;
    if (economy.RoadTrip_HasUncollectedMilestones()) {
        UIRoadTripScreenRewards& window = *ui.roadTripScreenRewards;
        window.Show(false);
        window.SetActions({*this, &MediatorRoadTripScreenRewards::ScreenRewards_OnCollect});
        window.ShowButton(true, false);
        window.SetRewardsDetails(economy.GetRoadTrip());
        // The bar fills to the next milestone's own count, not to the items collected: with 0
        // milestones completed it asks for the count of milestone 1.
        window.SetProgress(0, Economy::RoadTrip_GetMilestoneItemsCount(economy.RoadTrip_GetCompletedMilestones() + 1),
                           barSeconds, 0.0f);
        return prize.Show(*this, window);
    }
    if (economy.RoadTrip_HasUncollectedEndRewards()) {
        UIRoadTripScreenEnd& window = *ui.roadTripScreenEnd;
        window.Show(false);
        window.SetActions({*this, &MediatorRoadTripScreenRewards::ScreenEnd_OnExit});
        window.SetRewardsDetails(economy.GetRoadTrip());
        // Here the bar stops at what the player really collected, so a trip that ended with 17
        // items fills to 17.
        window.SetProgress(0, economy.RoadTrip_GetCollectItems(), barSeconds, 0.0f);
        return prize.Show(*this, window);
    }
    // Nothing to show: rewardsCollected is still false, so closing goes on to OnContinue.
    if (ReportIfDead("RoadTrip-CheckForRewards")) return;
    DestroyMediator();
}

void MediatorRoadTripScreenRewards::ScreenRewards_OnCollect() {
    // Tells OnDestroyMediator to refresh home's button and to call OnCollected in place of
    // OnContinue.
    rewardsCollected = true;
    shared.ui->roadTripScreenRewards->ShowButton(false, false);
    Economy& economy = *shared.economy;
    // Read before the calls below change the trip's state, so that the trip recorded is the one
    // just finished. The time since joining is logged ahead of the reset for the same reason.
    const int trip = economy.GetRoadTrip();
    RetiredAnalytics::LogRoadTripAction(RetiredAnalytics::RoadTripAction::Completed, economy.GetLastUnlockedLevel(),
                                        economy.RoadTrip_GetTimeSinceJoined());
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogCollect(EV::Source::roadTripEnd, EV::Trigger::backToHome, EV::UserAction::collect,
                                          EV::OfferNames::roadTripComplete,
                                          {.items = {{EV::OfferItems::roadTripSticker, 1}}, .rollingOfferStep = -1});
    }
    economy.RoadTrip_AddCompletedMilestones();
    economy.AddCompletedRoadTrip(trip);
    economy.RoadTrip_ResetProgress();
    // The sticker goes on the road-trip ball, which the player rolls with from now on.
    if (economy.GetSelectedSphere() != VessaSphereModels::RoadTrip &&
        economy.SelectSphere(VessaSphereModels::RoadTrip) && shared.sphereManager) {
        // Reached only when another ball was selected and SelectSphere succeeded. If the road-trip
        // ball was already in use, its view stays as it is.
        if (shared.currentSphereView) shared.sphereManager->ReleaseSphereView(shared.currentSphereView);
        const auto view = shared.sphereManager->GetSphereView(VessaSphereModels::RoadTrip);
        if (view) {
            view->SetActive(true);
            view->SetFXActive(true);
            shared.SetCurrentSphereView(view);
        }
    }
    // One save covers the milestone, the finished trip, the reset progress and the selected ball.
    economy.SaveWon();
    if (ReportIfDead("RoadTrip-ScreenRewards_OnCollect")) return;
    DestroyMediator();
}

// Closes a trip that fell short: progress is reset and saved, but no trip is added to the
// completed ones. rewardsCollected stays false, so OnContinue follows.
void MediatorRoadTripScreenRewards::ScreenEnd_OnExit() {
    Economy& economy = *shared.economy;
    economy.RoadTrip_ResetProgress();
    economy.SaveWon();
    RetiredAnalytics::LogRoadTripAction(RetiredAnalytics::RoadTripAction::EndedUncompleted,
                                        economy.GetLastUnlockedLevel());
    if (ReportIfDead("RoadTrip-ScreenEnd_OnExit")) return;
    DestroyMediator();
}

// Clears and hides both windows, since Init may have opened either one or neither.
void MediatorRoadTripScreenRewards::OnDestroyMediator() {
    UI& ui = *shared.ui;
    ui.roadTripScreenRewards->SetActions({});
    ui.roadTripScreenRewards->Hide(false);
    ui.roadTripScreenEnd->SetActions({});
    ui.roadTripScreenEnd->Hide(false);
    if (rewardsCollected) RefreshHomeButton(shared, true);
    prize.Release();
    // After a collect OnContinue is not called, even if OnCollected is empty; a caller that needs
    // to go on in both cases must pass both.
    if (rewardsCollected) {
        if (OnCollected) OnCollected();
    } else if (OnContinue) {
        OnContinue();
    }
}

}  // namespace Vessa
