#pragma once

#include "foundation/storage/UserPrefs.h"

/// Small counters and flags that live in the settings store, each under its own key.
namespace Vessa::StoredMarks {

struct Flag {
    std::string_view key;

    [[nodiscard]] bool Get() const { return UserPrefs::GetBool(key); }
    void Set(bool value = true) const { UserPrefs::SetBool(key, value); }
};

struct Number {
    std::string_view key;
    int unset = 0;

    [[nodiscard]] int Get() const { return UserPrefs::GetInt(key, unset); }
    void Set(int value) const { UserPrefs::SetInt(key, value); }
    void Increase() const { Set(Get() + 1); }
};

inline constexpr Flag advanceOnFinish{"advof"};
/// The races tab shows the leaderboard variant.
inline constexpr Flag newRaces{"nrcs"};
inline constexpr Flag hasSeenGarageHelp{"HasSeenGarageHelp"};
inline constexpr Flag hasSeenGarageHelp10{"HasSeenGarageHelp10"};
inline constexpr Flag hasSeenGarageHelp20{"HasSeenGarageHelp20"};
inline constexpr Flag debugIsXmass{"debugIsXmass"};
inline constexpr Flag debugIsEarth{"debugIsEarth"};

// Of all time.
inline constexpr Number userSkipsCount{"SkipsCount"};
inline constexpr Number userRestartLevelCount{"RestartLevelCount"};
inline constexpr Number userSkipDroneUsesCount{"SkipDroneUsesCount"};

// The level at which each extra was last taken, so that it is not offered there again.
inline constexpr Number cloverLeafLevel{"clcl", -1};
inline constexpr Number rvTicketLevel{"rvtickcoll", -1};
inline constexpr Number worldsPackLevel{"lstwocplvl", -1};
inline constexpr Number slotMachineLevel{"rvsltmcn", -1};
inline constexpr Number pickGameCardsLevel{"rvpgcl", -1};
inline constexpr Number seasonItemLevel{"SLCILevel", -1};
/// The items of a bonus level are apart from those of the campaign level it was reached from, which come first on
/// the road: they would otherwise always have been taken before the portal.
inline constexpr Number seasonBonusItemLevel{"SLCIBonusLevel", -1};
inline constexpr Number seasonPackLevel{"SLCPLevel", -1};

}  // namespace Vessa::StoredMarks
