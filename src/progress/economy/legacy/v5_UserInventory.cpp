/*
 * Runs the coin economy of the fifth inventory and builds such an inventory from a version-4 text.
 * The conversion replays what the player would have earned and paid: it credits each level and its
 * stars, subtracts the prices of levels and ball tiers, and then lifts the balance to a minimum
 * that pays for the next levels. Prices and rules come from the economy's settings, so a change
 * there also changes what a conversion gives.
 */
#include "progress/economy/legacy/v5_UserInventory.h"

#include <limits>

#include "progress/economy/EconomyConfig.h"
#include "progress/economy/EconomySettings.h"
#include "progress/economy/LevelSettingsData.h"
#include "progress/economy/SphereCatalogue.h"
#include "progress/economy/legacy/v4_UserInventory.h"

namespace VessaV5 {
namespace {

using namespace Vessa::EconomySettings;

constexpr int coinsPerLevel = 75;
/// A converted player can afford this many levels ahead, and owns a ball that is allowed on them.
constexpr int levelsAhead = 3;

/// Unlocks the level after a finished last one. Gives the last level's id.
int UnlockNextLevel(VessaV4::v4_UserInventory& old) {
    const int last = old.GetLastUnlockedLevelID();
    // With no level unlocked `last` is 0 and there is nothing to look up; testing it first keeps
    // the null result of `FindLevel` from being followed.
    const bool finished = last == 0 || FindLevel(old.levelData, last)->bestTime > 0;
    if (!finished || last >= std::ssize(GetAllLevelSettings())) return last;
    old.UnlockLevel(last + 1, v5_UserInventory::GetLevelVersion(last + 1));
    return last + 1;
}

}  // namespace

v5_UserInventory::v5_UserInventory() {
    Vessa::JsonSettingsManager::Read(defaultInventoryFile, *this);
    // Taken after the defaults are read, since `IsEmpty` compares later tallies with this one.
    defaultTally = Tally();
}

void v5_UserInventory::Describe(Engine::Fields& fields) {
    UserInventoryBase::Describe(fields);
    fields("playerName", playerName)("coins", coins)("spheres", spheres)("selectedSphere", selectedSphere);
    fields("serializedLevelData", levelData);
}

void v5_UserInventory::ConvertFromPreviousVersion(std::string_view json) {
    auto old = VessaV4::v4_UserInventory::CreateInstance(json, false);
    corrupted = old.corrupted;
    // Leaves the values that the constructor loaded.
    if (corrupted) return;
    const auto levelsCount = static_cast<int>(GetAllLevelSettings().size());
    // The old text may hold a level beyond the present settings, hence the second limit.
    const int last = std::min(UnlockNextLevel(old), levelsCount);
    const int furthest = std::min(last + levelsAhead, levelsCount);
    playerName = old.playerName;
    // Follows `UnlockNextLevel`, so that a newly unlocked level is copied as well.
    CopyLevelsFrom(old);

    // Wider than `coins`, because the sum may pass the range of an int, or fall below 0, before it
    // is clamped.
    std::int64_t balance = 0;
    for (const Vessa::LevelResult& level : old.levelData) {
        balance += coinsPerLevel + std::int64_t{levelStarReward} * level.GetStars() - GetLevelCost(level.levelID);
    }
    // Tiers 1 up to this one are all owned and paid for, and the highest is selected.
    selectedSphere = Vessa::EconomyConfig::GetSphereTierNeededForLevel(furthest);
    spheres.clear();
    for (int tier = 1; tier <= selectedSphere; ++tier) {
        spheres.push_back(tier);
        balance -= GetSphereCost(tier);
    }
    // With `last` at 10 of 50 levels this adds the prices of 11, 12 and 13; with `last` at 49,
    // only that of 50.
    int costAhead = 0;
    for (int id = last + 1; id <= furthest; ++id) {
        costAhead += GetLevelCost(id);
    }
    // A balance of -200 with 450 needed ahead becomes 450; a balance of 900 stays.
    coins = static_cast<int>(std::clamp<std::int64_t>(balance, costAhead, std::numeric_limits<int>::max()));
}

int v5_UserInventory::GetSphereCost(int tier) {
    // The qualified name matters: a bare `GetSphereCost` would find this method and call itself
    // without end.
    return Vessa::EconomySettings::GetSphereCost(tier);
}

int v5_UserInventory::GetLevelCost(int id) {
    return Vessa::EconomySettings::GetLevelCost(id);
}

int v5_UserInventory::GetLevelVersion(int id) {
    const Vessa::LevelSettings* settings = GetLevelSettings(id);
    return settings ? settings->levelVersion : 0;
}

int v5_UserInventory::GetSphereTierNeededForLevel(int id) {
    return Vessa::EconomyConfig::GetSphereTierNeededForLevel(id);
}

void v5_UserInventory::AddCoins(int amount) {
    Vessa::CountUp(coins, std::max(amount, 0));
}

bool v5_UserInventory::SpendCoins(int amount) {
    // Zero and negative amounts are refused. From 100 coins, 100 can be spent and 101 cannot; a
    // refusal changes nothing.
    const bool covered = amount > 0 && amount <= coins;
    coins -= covered ? amount : 0;
    return covered;
}

int v5_UserInventory::GetHighestSphereTier() const {
    // Tiers stand in the order they were added, so the last one need not be the highest.
    return spheres.empty() ? 0 : std::ranges::max(spheres);
}

bool v5_UserInventory::HasSphere(int tier) const {
    return std::ranges::find(spheres, tier) != spheres.end();
}

void v5_UserInventory::AddSphere(int tier) {
    if (!HasSphere(tier)) spheres.push_back(tier);
}

bool v5_UserInventory::SelectSphere(int tier) {
    if (HasSphere(tier)) selectedSphere = tier;
    return HasSphere(tier);
}

}  // namespace VessaV5
