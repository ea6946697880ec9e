/*
 * Pays out the season's waiting rewards one after another. CheckForRewards is the head of the
 * loop: it shows a milestone, or else the season's end, or closes when neither is left. Each
 * collect handler pays, saves and sets delayedRecheck, which leads back to CheckForRewards once
 * the effects have had their time. The economy's progress is what moves the loop on, so a collect
 * has to advance or reset it before the recheck.
 */
#include "flow/season/MediatorSeasonScreenRewards.h"

#include <cmath>

#include "engine/canvas/RectTransform.h"
#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/home/ScreenHomeTabs.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/season/SeasonScreens.h"
#include "gameplay/ball/views/SphereManager.h"
#include "progress/economy/Economy.h"
#include "progress/seasons/SeasonDetails.h"
#include "progress/seasons/SeasonPayout.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/rewards/HomingParticles.h"

namespace Vessa {

namespace {

using EV = EventVocabulary;
using SeasonAction = AnalyticsFacade::SeasonAction;

// Also the duration of the coin counter, so the number stops rising as the flight ends.
constexpr float coinsFlightSeconds = 1.0f;
constexpr float coinsLifetimeShare = 0.5f;
constexpr float ticketsLifetimeShare = 0.6f;
constexpr float ticketsCountAfter = 0.4f;

Engine::DateTime SeasonEnd() {
    const SeasonDetails* details = SeasonDetails::CurrentSeasonDetails();
    return details ? details->dateEnd.DateTime() : Engine::DateTime{};
}

}  // namespace

Engine::Ref<MediatorSeasonScreenRewards> MediatorSeasonScreenRewards::Create(SharedData& shared,
                                                                             Engine::Action<> onContinue) {
    return Open<MediatorSeasonScreenRewards>(shared, std::move(onContinue));
}

void MediatorSeasonScreenRewards::Init(Engine::Action<> onContinue) {
    OnContinue = std::move(onContinue);
    itemsAmount = 0;
    coinsAmount = 0;
    rewardsCollected = false;
    CheckForRewards();
}

void MediatorSeasonScreenRewards::CheckForRewards() {
    // Drops a recheck still waiting, so one reward is not followed by two checks.
    delayedRecheck.Kill();
    const Economy& economy = *shared.economy;
    // A milestone left from a season whose details are gone has nothing to pay with: it waits for them.
    if (economy.Season_HasUncollectedMilestones() && SeasonDetails::CurrentSeasonDetails()) return ShowMilestone();
    // Comes after the milestones because collecting the end resets the season's progress.
    if (economy.Season_HasUncollectedSeasonEndRewards()) return ShowEnd();
    DestroyMediator();
}

// Needs current season details, which CheckForRewards has tested before calling.
void MediatorSeasonScreenRewards::ShowMilestone() {
    const SeasonDetails& details = *SeasonDetails::CurrentSeasonDetails();
    UISeasonScreenRewardsContainer& window = *shared.ui->uiSeasonScreenRewardsContainer;
    window.Show(false);
    window.OnCollect = {*this, &MediatorSeasonScreenRewards::ScreenRewards_OnCollect};
    window.ShowButton(true, false);
    window.SetRewardsDetails(details.prizeCoins, details.prizeRVTickets);
    const int completed = shared.economy->Season_GetCompletedMilestones();
    // The economy counts milestones already collected, so the one on show is the next: with 1
    // collected, this is milestone 2.
    const int next = completed + 1;
    const int nextItems = Economy::Season_GetMilestoneItemsCount(next);
    window.SetProgressCompletedMilestones(completed);
    window.SetMilestoneReward(next);
    // Starts where the previous bar of this opening stopped. After milestone 1 is collected, the
    // bar for milestone 2 runs from the first count to the second; if the window opens at
    // milestone 2, it runs from 0.
    window.SetProgress(itemsAmount, nextItems, barSeconds, 0.0f);
    itemsAmount = nextItems;
    window.SetSeasonsBadge(SeasonEnd());
    // With two collected, the third is on show, and its prize is a ball. Its view is fetched now
    // so that it is ready by the time of the collect.
    if (completed != 2) return;
    // A view held from an earlier pass is given back before another is taken, so at most one is
    // held. OnDestroyMediator returns the last.
    if (shared.sphereManager && prewarmedSphereView) shared.sphereManager->ReleaseSphereView(prewarmedSphereView);
    prewarmedSphereView = nullptr;
    const VessaSphereModels prize = shared.GetSpecialSphere();
    if (shared.sphereManager && prize != VessaSphereModels::none)
        prewarmedSphereView = shared.sphereManager->GetSphereView(prize);
}

// itemsAmount now holds the items collected rather than a bar's end. coinsAmount is worked out
// once here and paid by ScreenEnd_OnCollect, so the player gets the sum the window counted up to.
void MediatorSeasonScreenRewards::ShowEnd() {
    itemsAmount = shared.economy->Season_GetCollectItems();
    coinsAmount = SeasonEndCoins(itemsAmount);
    UISeasonScreenEndContainer& window = *shared.ui->uiSeasonScreenEndContainer;
    window.Show(false);
    window.OnCollect = {*this, &MediatorSeasonScreenRewards::ScreenEnd_OnCollect};
    // The button is there before the count-up is over; collecting early still pays the whole
    // coinsAmount.
    window.ShowButton(true, false);
    window.ShowProgressBar(true);
    window.SetSeasonsBadge(SeasonEnd());
    // Shows no coins and all the items during the delay, before the animation's first step.
    ApplyCountUp(0.0f);
    // The coins count up while the bar empties.
    ani.Start(*this)
        .Wait(countUpDelay)
        .Progress(countUpSeconds, Engine::Ease::InSine, [this](float v) { ApplyCountUp(v); })
        .Call([this] { shared.ui->uiSeasonScreenEndContainer->ShowProgressBar(false); });
}

// Items turn into coins as value goes from 0 to 1. With 40 items worth 200 coins, 0.25 shows 50
// coins and 30 items, and 1 shows 200 and 0. Rounding to the nearest, rather than cutting off,
// lets both ends come out exact.
void MediatorSeasonScreenRewards::ApplyCountUp(float value) {
    UISeasonScreenEndContainer& window = *shared.ui->uiSeasonScreenEndContainer;
    const auto coins = static_cast<int>(std::nearbyint(value * static_cast<float>(coinsAmount)));
    const auto items = static_cast<int>(std::nearbyint(static_cast<float>(itemsAmount) * (1.0f - value)));
    window.SetRewardsDetails(coins, items);
}

void MediatorSeasonScreenRewards::ScreenRewards_OnCollect() {
    rewardsCollected = true;
    UI& ui = *shared.ui;
    UISeasonScreenRewardsContainer& window = *ui.uiSeasonScreenRewardsContainer;
    // Cleared before anything is paid, so a second tap cannot collect the same milestone again.
    window.OnCollect = {};
    window.ShowButton(false, false);
    Economy& economy = *shared.economy;
    const SeasonDetails* details = SeasonDetails::CurrentSeasonDetails();
    // Counted first, so the number read next is the milestone being paid: 0 collected becomes 1,
    // which pays the coins.
    economy.Season_AddCompletedMilestones();
    const int milestone = economy.Season_GetCompletedMilestones();
    const int level = economy.GetLastUnlockedLevel();
    const SeasonID season = economy.GetSeason();
    const Engine::TimeSpan joined = economy.Season_GetTimeSinceJoined();
    const auto logCollect = [&](EV::OfferNames offer, const Received& received) {
        if (shared.eventAnalytics)
            shared.eventAnalytics->LogCollect(EV::Source::season, EV::Trigger::backToHome, EV::UserAction::collect,
                                              offer, received);
    };
    const auto logSeason = [&](SeasonAction action, Engine::TimeSpan since) {
        if (shared.analyticsFacade) shared.analyticsFacade->LogSeasonAction(season, action, level, since);
    };
    // Used for coins and tickets only; the third milestone's ball is not a currency.
    const auto logEarn = [&](EV::ResCurrency currency, int amount) {
        if (shared.analyticsFacade)
            shared.analyticsFacade->LogResources(currency, EV::ResAction::Earn, "Season_Milestone", amount, level);
    };
    if (milestone == 1 && details) {
        economy.AddCoins(details->prizeCoins);
        logCollect(EV::OfferNames::seasonMilestone1, {.coins = details->prizeCoins});
        // The flight starts from this milestone's place in the window, so the source has to be set
        // before Show.
        ui.coinParticlesBig->source = &window.GetParticleSource(1);
        ui.coinParticlesBig->Show(coinsFlightSeconds, coinsLifetimeShare);
        ui.displayCoins->SetValueAnimated(economy.GetCoins(), coinsFlightSeconds);
        logSeason(SeasonAction::Milestone1, joined);
        logEarn(EV::ResCurrency::Coin, details->prizeCoins);
        // One save after both the milestone count and the coins have changed, so neither is stored
        // without the other.
        economy.SaveWon();
        return RecheckAfter(recheckAfterGrant);
    }
    if (milestone == 2 && details) {
        economy.AddRVTickets(details->prizeRVTickets);
        logCollect(EV::OfferNames::seasonMilestone2, {.rvTickets = details->prizeRVTickets});
        ui.rvTicketParticlesSmall->source = &window.GetParticleSource(2);
        ui.rvTicketParticlesSmall->Show(details->prizeRVTickets, ticketsLifetimeShare);
        // The counter is given the total after the grant.
        ui.displayRVTickets->SetValueAnimated(economy.GetRVTickets(), ticketsCountAfter);
        logSeason(SeasonAction::Milestone2, joined);
        logEarn(EV::ResCurrency::RVTicket, details->prizeRVTickets);
        economy.SaveWon();
        return RecheckAfter(recheckAfterGrant);
    }
    if (milestone == 3) {
        const VessaSphereModels prize = shared.GetSpecialSphere();
        // A prize of none gives no ball and leaves the home element alone, while the completion is
        // logged in both cases.
        if (prize != VessaSphereModels::none) {
            shared.AquireSphere(prize, 0, true, true);
            if (const auto home = ui.screenHomeTabs->uiSeasonHomeContainer) home->Hide(false);
        }
        logSeason(SeasonAction::Completed, joined);
        logCollect(EV::OfferNames::seasonComplete, {.sphere = prize});
    }
    economy.SaveWon();
    // The ball has a wait of its own, apart from the one for coins and tickets.
    RecheckAfter(recheckAfterBall);
}

void MediatorSeasonScreenRewards::ScreenEnd_OnCollect() {
    rewardsCollected = true;
    UI& ui = *shared.ui;
    UISeasonScreenEndContainer& window = *ui.uiSeasonScreenEndContainer;
    // As with the milestones, the handler goes first, so that the coins are paid once.
    window.OnCollect = {};
    window.ShowButton(false, false);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogCollect(EV::Source::home, EV::Trigger::backToHome, EV::UserAction::collect,
                                          EV::OfferNames::seasonEnd, {.coins = coinsAmount});
    }
    Economy& economy = *shared.economy;
    economy.AddCoins(coinsAmount);
    // Progress is reset between the payment and the save, so the stored state has the coins
    // together with the cleared season. The recheck then starts from that cleared progress.
    economy.Season_ResetProgress();
    economy.SaveWon();
    ui.coinParticlesBig->source = &window.GetParticleSource();
    ui.coinParticlesBig->Show(coinsFlightSeconds, coinsLifetimeShare);
    ui.displayCoins->SetValueAnimated(economy.GetCoins(), coinsFlightSeconds);
    const int level = economy.GetLastUnlockedLevel();
    if (shared.analyticsFacade) {
        shared.analyticsFacade->LogSeasonAction(economy.GetSeason(), SeasonAction::EndedUncompleted, level);
    }
    RecheckAfter(recheckAfterGrant);
    if (shared.analyticsFacade)
        shared.analyticsFacade->LogResources(EV::ResCurrency::Coin, EV::ResAction::Earn, "Season_End", coinsAmount,
                                             level);
}

// The wait lets the particles and counters play before the next window opens or this one closes.
// OnDestroyMediator kills it, so it cannot fire on a closed mediator.
void MediatorSeasonScreenRewards::RecheckAfter(float seconds) {
    delayedRecheck.Start(*this).Wait(seconds).Call([this] { CheckForRewards(); });
}

// Both windows are detached and hidden, whichever was on show, as one opening can pass through
// milestones and the end.
void MediatorSeasonScreenRewards::OnDestroyMediator() {
    delayedRecheck.Kill();
    UI& ui = *shared.ui;
    ui.uiSeasonScreenRewardsContainer->OnCollect = {};
    ui.uiSeasonScreenRewardsContainer->Hide(false);
    ui.uiSeasonScreenEndContainer->OnCollect = {};
    ui.uiSeasonScreenEndContainer->Hide(false);
    const Engine::Ref<UISeasonHomeContainer> home = ui.screenHomeTabs->uiSeasonHomeContainer;
    // Home is redrawn only if something was collected and its season element can be seen. A player
    // still in the season gets the bar filled again from 0; otherwise the element is hidden.
    if (rewardsCollected && ui.screenHomeTabs->isVisible && home && home->isVisible) {
        const Economy& economy = *shared.economy;
        if (economy.Season_UserAttending()) {
            home->SetCompletedMilestones(economy.Season_GetCompletedMilestones());
            home->SetProgress(0, economy.Season_GetCollectItems(), barSeconds, 1.25f);
            home->SetDoubler(economy.Season_GetDoublerRemainingTime());
        } else {
            home->Hide(true);
        }
    }
    // The count-up writes to the end window through this mediator, so it must not outlive it.
    ani.Kill();
    if (OnContinue) OnContinue();
    // The view stays held while OnContinue runs and is given back only afterwards.
    if (shared.sphereManager && prewarmedSphereView) shared.sphereManager->ReleaseSphereView(prewarmedSphereView);
    prewarmedSphereView = nullptr;
}

}  // namespace Vessa
