/*
 * Fills the season window from the economy and sells the doubler for a ticket in two steps.
 * ScreenDetails_OnClaim takes the ticket and disarms the claim; OnClaimSuccess, called back by the
 * UI, starts the doubler, saves and arms the claim again. Both steps share currentAdPlacement,
 * which ties the opening analytics event to its closing one. Leaving detaches the window before
 * OnContinue lets the caller go on.
 */
#include "flow/season/MediatorSeasonScreenDetails.h"

#include "engine/core/Log.h"
#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/home/ScreenHomeTabs.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/season/SeasonScreens.h"
#include "progress/economy/Economy.h"
#include "progress/seasons/SeasonDetails.h"

namespace Vessa {

namespace {

using EV = EventVocabulary;
// A last unlocked level of 9 gives the notice and 10 the full window. reachLevelLabel spells out
// the same number, so the two must change together.
constexpr int firstSeasonLevel = 10;
constexpr float barDelay = 0.3f;
constexpr float barSeconds = 1.0f;

}  // namespace

Engine::Ref<MediatorSeasonScreenDetails> MediatorSeasonScreenDetails::Create(SharedData& shared,
                                                                             Engine::Action<> onContinue,
                                                                             OpenSource openSource) {
    return Open<MediatorSeasonScreenDetails>(shared, std::move(onContinue), openSource);
}

void MediatorSeasonScreenDetails::Init(Engine::Action<> onContinue, OpenSource openSource) {
    source = openSource;
    OnContinue = std::move(onContinue);
    const Economy& economy = *shared.economy;
    UISeasonScreenDetailsContainer& window = *shared.ui->uiSeasonScreenDetailsContainer;
    window.Show(false);
    window.SetActions({*this, &MediatorSeasonScreenDetails::ScreenDetails_OnClaim},
                      {*this, &MediatorSeasonScreenDetails::ScreenDetails_OnExit});
    window.SetCompletedMilestones(economy.Season_GetCompletedMilestones());
    // The bar runs from 0 up to the items collected, after a short delay.
    window.SetProgress(0, economy.Season_GetCollectItems(), barSeconds, barDelay);
    window.SetDoubler(economy.Season_GetDoublerRemainingTime());
    const SeasonDetails* details = SeasonDetails::CurrentSeasonDetails();
    // With no current season the badge gets a default date.
    window.SetSeasonsBadge(details ? details->dateEnd.DateTime() : Engine::DateTime{});
    if (economy.GetLastUnlockedLevel() < firstSeasonLevel) window.SetForStaticDetails(reachLevelLabel);
}

void MediatorSeasonScreenDetails::ScreenDetails_OnClaim() {
    currentAdPlacement = Telvane::AdPlacement::SeasonItemsDoubler;
    // Only directWidget keeps a trigger of its own; the other three sources are reported as a
    // return home.
    const EV::Trigger trigger =
        source == OpenSource::directWidget ? EV::Trigger::directWidget : EV::Trigger::backToHome;
    shared.ConsumeRVTicket(currentAdPlacement);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EV::Source::season, trigger, EV::UserAction::season_2xFor15Min,
                                              currentAdPlacement);
    }
    // Once tapped, the claim waits for its ticket's animation.
    shared.ui->uiSeasonScreenDetailsContainer->SetActions({},
                                                          {*this, &MediatorSeasonScreenDetails::ScreenDetails_OnExit});
    // The ticket count is read after the ticket was taken, so the display gets the new number.
    shared.ui->ConsumeRVTicket(shared.economy->GetRVTickets(), {*this, &MediatorSeasonScreenDetails::OnClaimSuccess});
}

void MediatorSeasonScreenDetails::OnClaimSuccess() {
    Economy& economy = *shared.economy;
    // Started before the save and before the remaining time is read, so both include the new
    // doubler.
    economy.Season_StartDoubler();
    economy.SaveWon();
    UISeasonScreenDetailsContainer& window = *shared.ui->uiSeasonScreenDetailsContainer;
    window.SetActions({*this, &MediatorSeasonScreenDetails::ScreenDetails_OnClaim},
                      {*this, &MediatorSeasonScreenDetails::ScreenDetails_OnExit});
    window.SetDoubler(economy.Season_GetDoublerRemainingTime());
    if (shared.analyticsFacade) {
        shared.analyticsFacade->LogSeasonAction(economy.GetSeason(),
                                                AnalyticsFacade::SeasonAction::RVDoubler_ScreenDetails,
                                                economy.GetLastUnlockedLevel());
    }
    if (shared.eventAnalytics) {
        shared.eventAnalytics->EndRV(currentAdPlacement, EV::OfferNames::seasonDoubler,
                                     {.items = {{EV::OfferItems::seasonDoubler, 1}}});
    }
}

void MediatorSeasonScreenDetails::ScreenDetails_OnExit() {
    // Stops here if the mediator is already gone, so that closing does not run twice.
    if (ReportIfDead("Season-ScreenDetails_OnExit")) return;
    DestroyMediator();
}

// The handlers are cleared before the window hides, so a late tap on it does nothing. Home's
// doubler is refreshed because a claim may have changed it. OnContinue comes last, when the window
// is free for whatever the caller opens next.
void MediatorSeasonScreenDetails::OnDestroyMediator() {
    UI& ui = *shared.ui;
    ui.uiSeasonScreenDetailsContainer->SetActions({}, {});
    ui.uiSeasonScreenDetailsContainer->Hide(false);
    if (const auto home = ui.screenHomeTabs->uiSeasonHomeContainer)
        home->SetDoubler(shared.economy->Season_GetDoublerRemainingTime());
    if (OnContinue) OnContinue();
}

}  // namespace Vessa
