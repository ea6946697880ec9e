/*
 * Pays, at a later start, what a race's board had shown but not yet paid. Save and Clear write and
 * remove one stored record, and PayIfDue reads that record, removes it and hands its amounts to
 * Economy.
 */
#include "progress/economy/RaceResultDue.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/storage/StoredRecord.h"
#include "progress/economy/Economy.h"
#include "progress/economy/TournamentRules.h"

namespace Vessa {
namespace {

namespace Rules = TournamentRules;

/// A doubled reward pays twice the race's.
constexpr int doubled = 2;

}  // namespace

void RaceResultDue::Save() const {
    UserPrefs::SaveRecord(storageKey, *this);
}

void RaceResultDue::Clear() {
    UserPrefs::DeleteKey(storageKey);
}

bool RaceResultDue::PayIfDue(Economy& economy) {
    if (!UserPrefs::HasKey(storageKey)) return false;
    RaceResultDue due;
    UserPrefs::LoadRecord(storageKey, due);
    // Removed before anything is paid, so a second call finds no key and cannot pay the race
    // again.
    Clear();
    // The first place pays the most.
    const Rules::RaceReward most = Rules::RaceRewardFor(1);
    const int coins = std::clamp(due.coins, 0, doubled * most.coins);
    const int tickets = std::clamp(due.tickets, 0, doubled * most.tickets);
    const int stars = std::clamp(due.stars, 0, doubled * most.stars);
    Engine::Log::Info("The last race's board was not left: paying its {} coins, {} tickets and {} stars", coins,
                      tickets, stars);
    // A climb already stored by the board must not be drawn twice, so only an unclimbed race moves
    // the player here.
    if (!due.climbed) economy.SetTournamentPosition(Rules::DrawRaceClimb(economy.GetTournamentPosition()).newPosition);
    economy.AddCoins(coins);
    economy.AddTournamentStars(stars);
    // No ticket call is made for zero tickets.
    if (tickets >= 1) economy.AddTickets(tickets, 0);
    economy.SaveWon();
    return true;
}

}  // namespace Vessa
