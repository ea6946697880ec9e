/*
 * Works out the ball tier and the arena that a level belongs to, counting levels from 1.
 */
#include "progress/economy/EconomyConfig.h"

#include <numeric>

namespace Vessa::EconomyConfig {
namespace {

constexpr int challengeLevelsPerArena = 4;

int LevelsBeforeArena(int arenaIndex) {
    return std::accumulate(levelsPerArena.begin(), levelsPerArena.begin() + arenaIndex, 0);
}

}  // namespace

int GetSphereTierNeededForLevel(int levelID) {
    int tier = 1;
    // Stopping at the top tier keeps its limit of 0 unread. Level 7 is past 6 but not past 14, so
    // it needs tier 2.
    while (tier < sphereTiersCount_obsolete && levelID > sphereLevelsAccess[tier - 1]) {
        ++tier;
    }
    return tier;
}

int GetArenaIndexForLevel(int levelID, bool isChallengeLevel) {
    if (isChallengeLevel) {
        return (levelID - 1) / challengeLevelsPerArena;
    }
    for (int arena = 0; arena < arenasCount; ++arena) {
        if (levelID <= LevelsBeforeArena(arena + 1)) return arena;
    }
    return -1;
}

std::vector<int> GetLevelIDsForArena(int arenaIndex) {
    // at() throws on an index outside the table before the sum below could run past its end.
    std::vector<int> ids(levelsPerArena.at(arenaIndex));
    std::iota(ids.begin(), ids.end(), LevelsBeforeArena(arenaIndex) + 1);
    return ids;
}

}  // namespace Vessa::EconomyConfig
