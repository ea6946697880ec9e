#pragma once

#include <array>
#include <vector>

/// The arenas and ball tiers of the game's earlier design, which converting an old save still needs.
namespace Vessa::EconomyConfig {

inline constexpr int starsCount = 3;
inline constexpr int sphereTiersCount_obsolete = 5;
inline constexpr std::array levelsPerArena{8};
inline constexpr int arenasCount = levelsPerArena.size();
inline constexpr int levelsCount_obsolete = 8;
/// The last level that each ball tier reaches; the highest tier has no limit.
inline constexpr std::array sphereLevelsAccess{6, 14, 22, 40, 0};

int GetSphereTierNeededForLevel(int levelID);
/// -1 for a level beyond the last arena.
int GetArenaIndexForLevel(int levelID, bool isChallengeLevel);
std::vector<int> GetLevelIDsForArena(int arenaIndex);

}  // namespace Vessa::EconomyConfig
