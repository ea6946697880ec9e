#pragma once

#include <string_view>

#include "engine/core/Record.h"

namespace Vessa {

class Economy;

/// What the board after a tournament race has shown as won and not yet paid: the board pays it when the player leaves
/// it. Stored from the moment it shows, so that a game killed on the board pays it at the next start, as if the
/// player had continued.
struct RaceResultDue {
    static constexpr std::string_view storageKey = "RaceResultDue";

    int coins = 0;
    int tickets = 0;
    int stars = 0;
    /// The board has drawn the climb and stored the new place.
    bool climbed = false;

    void Describe(Engine::Fields& fields) {
        fields("coins", coins)("tickets", tickets)("stars", stars)("climbed", climbed);
    }

    /// Into the store, for the next flush.
    void Save() const;
    /// The race is paid: nothing is due any more.
    static void Clear();
    /// Pays a race whose board was never left, climbs it when the board had not, and clears it; gives whether there
    /// was one. Amounts outside what a race can pay, doubled, are held to it.
    static bool PayIfDue(Economy& economy);
};

}  // namespace Vessa
