#pragma once

#include "engine/core/Action.h"
#include "progress/economy/TournamentRules.h"

namespace Vessa {

class Economy;
class ScreenFinishRacesStarsWinner;
class ScreenNoTickets;
class SharedData;

/// The steps that both races tabs take alike, whichever board they show.
namespace RacesSteps {

/// Starts a fresh week: the new tournament's stars, a drawn place and the week's end.
void StartNewTournament(Economy& economy);

/// Fills the podium's window with the top places and the player's pay, and shows it.
TournamentRules::PodiumReward ShowPodium(SharedData& shared, ScreenFinishRacesStarsWinner& screen,
                                         Engine::Action<> onContinue);

/// Pays the podium's reward into the economy and reports what was collected.
TournamentRules::PodiumReward PayPodium(SharedData& shared);
/// Reports the resources that the podium paid.
void LogPodiumResources(SharedData& shared, const TournamentRules::PodiumReward& reward);

/// Reports the tickets that a race has just taken.
void LogRacePurchase(SharedData& shared);

/// Shows the free tickets' window with the player's tickets and the ones on offer.
void ShowNoTickets(SharedData& shared, ScreenNoTickets& dialog, Engine::Action<> onClaim, Engine::Action<> onBack);
/// Spends a rewarded ad on the free tickets; onSuccess runs once it has been watched.
void ClaimNoTickets(SharedData& shared, Engine::Action<> onSuccess);
/// Gives the free tickets that the ad earned and reports the ad's end.
void GrantNoTickets(SharedData& shared);
/// Reports the free tickets as resources earned.
void LogNoTicketsResources(SharedData& shared);

}  // namespace RacesSteps
}  // namespace Vessa
