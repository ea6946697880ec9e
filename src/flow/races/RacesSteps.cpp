/*
 * Free functions for the steps of a tournament week: opening it, showing and paying its podium,
 * reporting a race's price and handing out free tickets. The state lives in the Economy reached
 * through SharedData, which must be set, while the two analytics sinks may be null and are then
 * skipped. ShowPodium and PayPodium each work the reward out from the stored position, so both
 * belong before StartNewTournament, which draws another. Paying and resource reports are separate
 * calls: LogPodiumResources takes the reward that PayPodium returns, and LogNoTicketsResources
 * completes GrantNoTickets.
 */
#include "flow/races/RacesSteps.h"

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/analytics/RetiredAnalytics.h"
#include "flow/home/ScreenNoTickets.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/races/ScreenFinishRacesStarsWinner.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "progress/economy/LeaderboardData.h"
#include "ui/displays/SphereSprites.h"
#include "ui/displays/TicketsDisplay.h"
#include "ui/rewards/RewardedAdButton.h"

namespace Vessa::RacesSteps {
namespace {

using EV = EventVocabulary;
namespace Rules = TournamentRules;

}  // namespace

// Overwrites the last week's stars, place and end time, so anything that depends on the old place
// has to be settled first. The end is kept as an absolute UTC time, not as a remaining duration.
void StartNewTournament(Economy& economy) {
    economy.SetTournamentStars(Rules::newTournamentStars);
    economy.SetTournamentPosition(Engine::Random::Range(Rules::newTournamentMin, Rules::newTournamentMax + 1));
    economy.SetTournamentEndTime(Engine::Clock::UtcNow() + EconomySettings::tournamentDuration);
    economy.AddTournamentNumber();
}

// Adds nothing to the economy: the reward is worked out for display and returned, and PayPodium
// does the paying.
Rules::PodiumReward ShowPodium(SharedData& shared, ScreenFinishRacesStarsWinner& screen, Engine::Action<> onContinue) {
    Economy& economy = *shared.economy;
    const int place = economy.GetTournamentPosition();
    std::vector<std::string> names;
    std::vector<Engine::Asset<Engine::Sprite>> balls;
    for (int p = 1; p <= Rules::podiumPlaces; ++p) {
        // Entry 0 holds place 1. With the player in place 2, entry 1 takes the player's own name
        // and selected sphere, and the other entries come from the simulated board.
        names.push_back(p == place ? economy.GetPlayerName() : LeaderboardData::GetPlayerNameForPosition(p));
        balls.push_back(SphereSprites::GetSprite(p == place ? economy.GetSelectedSphere()
                                                            : LeaderboardData::GetPlayerSphereForPosition(p)));
    }
    const Rules::PodiumReward reward = Rules::PodiumRewardFor(place);
    screen.Show(false);
    screen.SetActions(std::move(onContinue));
    screen.SetDetails(names, balls, reward.coins, reward.tickets, reward.rvTickets, reward.ring);
    return reward;
}

// Call it once for each podium, since every call adds the reward again.
Rules::PodiumReward PayPodium(SharedData& shared) {
    Economy& economy = *shared.economy;
    const Rules::PodiumReward reward = Rules::PodiumRewardFor(economy.GetTournamentPosition());
    economy.AddCoins(reward.coins);
    economy.AddTickets(reward.tickets, 0);
    economy.AddRVTickets(reward.rvTickets);
    Received received{.coins = reward.coins, .rvTickets = reward.rvTickets, .tickets = reward.tickets};
    if (reward.ring) {
        // The ring is added before the count is read, so both reports carry the total after this
        // win.
        economy.AddRingsMasterRing();
        RetiredAnalytics::LogRacesPodiumWonCount(economy.GetRingsMasterRings());
        received.items.emplace_back(EV::OfferItems::tournamentRing, economy.GetRingsMasterRings());
    }
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogCollect(EV::Source::tournaments, EV::Trigger::directWidget, EV::UserAction::collect,
                                          EV::OfferNames::winTournament, received);
    }
    return reward;
}

// Goes to analyticsFacade, whereas PayPodium reports the same reward to eventAnalytics.
void LogPodiumResources(SharedData& shared, const Rules::PodiumReward& reward) {
    if (!shared.analyticsFacade) return;
    const int level = shared.economy->GetLastUnlockedLevel();
    const auto log = [&](EV::ResCurrency currency, int amount) {
        // Zero amounts are left out: a reward of 100 coins and no tickets of either kind makes a
        // single Earn entry.
        if (amount > 0)
            shared.analyticsFacade->LogResources(currency, EV::ResAction::Earn, "TournamentFinishPodium", amount,
                                                 level);
    };
    log(EV::ResCurrency::Coin, reward.coins);
    log(EV::ResCurrency::Ticket, reward.tickets);
    log(EV::ResCurrency::RVTicket, reward.rvTickets);
}

// Takes no tickets itself, so the caller has to charge racePrice. The two sinks are checked
// separately, and one may report without the other.
void LogRacePurchase(SharedData& shared) {
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogPurchase(EV::Source::tournaments, EV::Trigger::directWidget, EV::UserAction::race,
                                           EV::OfferNames::levelTournamentPlay, EV::PurchaseCurrency::soft_B,
                                           static_cast<float>(Rules::racePrice), EV::OfferType::single,
                                           {{EV::OfferItems::tournamentPlay, 1}});
    }
    if (shared.analyticsFacade) {
        shared.analyticsFacade->LogResources(EV::ResCurrency::Ticket, EV::ResAction::Spend, "TournamentStartRace",
                                             Rules::racePrice, shared.economy->GetLastUnlockedLevel());
    }
}

void ShowNoTickets(SharedData& shared, ScreenNoTickets& dialog, Engine::Action<> onClaim, Engine::Action<> onBack) {
    dialog.Show(false);
    dialog.SetActions(std::move(onClaim), std::move(onBack));
    if (dialog.ticketsDisplay) dialog.ticketsDisplay->SetValue(shared.economy->GetTickets(), Rules::racePrice);
    if (dialog.buttonClaimTickets) dialog.buttonClaimTickets->SetValue(Rules::freeTickets, 0);
}

// Uses up an RV ticket, which is why the ad is logged as skipped. The free tickets are not added
// here but in GrantNoTickets.
void ClaimNoTickets(SharedData& shared, Engine::Action<> onSuccess) {
    shared.ConsumeRVTicket(Telvane::AdPlacement::RacesNoTickets);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EV::Source::tournaments, EV::Trigger::directWidget, EV::UserAction::claim,
                                              Telvane::AdPlacement::RacesNoTickets);
    }
    // The count is read after the ConsumeRVTicket call above, so the UI is given the number as
    // that call left it.
    shared.ui->ConsumeRVTicket(shared.economy->GetRVTickets(), std::move(onSuccess));
}

void GrantNoTickets(SharedData& shared) {
    shared.economy->AddTickets(Rules::freeTickets, 0);
    shared.economy->SaveWon();
    if (shared.eventAnalytics) {
        // Uses the same placement as the BeginRVSkipped call in ClaimNoTickets, so that the start
        // and the end can be matched.
        shared.eventAnalytics->EndRV(Telvane::AdPlacement::RacesNoTickets, EV::OfferNames::tournamentsNotEnoughTickets,
                                     {.tickets = Rules::freeTickets});
    }
}

void LogNoTicketsResources(SharedData& shared) {
    if (shared.analyticsFacade) {
        shared.analyticsFacade->LogResources(EV::ResCurrency::Ticket, EV::ResAction::Earn, "NoTicketsClaim",
                                             Rules::freeTickets, shared.economy->GetLastUnlockedLevel());
    }
}

}  // namespace Vessa::RacesSteps
