/*
 * Holds the level and economy settings as plain records that describe their own fields, inside two
 * containers that load and save themselves by name and path. Levels are read as a list and then
 * copied into a map by ID, and that step also fills in what the file leaves out.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

// The two settings files of the game's first design.
namespace VessaV1 {

// The times in starTime decide how many stars a run earns, and that count picks the entry of
// starCoinReward, so the two lists have to be kept in step.
struct v1_LevelDefinition {
    void Describe(Engine::Fields& fields);
    // Uses levelNumber, which is 0 until v1_LevelSettingsData::Load copies the ID into it.
    std::string LevelName() const { return "Level " + std::to_string(levelNumber); }
    int GetStarsCountForTime(float seconds) const;
    /// 0 where the file gives no reward.
    int GetRewardForTime(float seconds) const;
    // The last entry is the reward without stars when the list is complete: {100, 50, 20, 5} gives
    // 5. A shorter list gives its own last entry.
    int GetBaseReward() const { return starCoinReward.empty() ? 0 : starCoinReward.back(); }
    float GetTimeForStars(int stars) const;

    int levelID = 0;
    int environment = 0;
    std::vector<float> starTime;      // s, ascending
    std::vector<int> starCoinReward;  // from three stars down to none
    int xpReward = 0;

    // Not in the file.
    int levelNumber = 0;
    // Loading does not set this, so a loaded level keeps 1.
    int levelVersion = 1;
};

struct v1_LevelSettingsData {
    static v1_LevelSettingsData CreateInstance(std::string_view filename, std::string_view path);
    /// The number of the level's arena, from 1.
    static int GetEnvironmentForLevel(int id);

    void Describe(Engine::Fields& fields);
    void Load();
    void Save();

    // Together with filename, this says where Load reads and Save writes. Both are described
    // fields too, so they are also written into the file.
    std::string path;
    std::string filename = "LevelSettingsData";
    std::vector<v1_LevelDefinition> levels;
    // Copies of the entries in `levels`, made by Load and empty before it. Changing one side later
    // does not change the other.
    std::map<int, v1_LevelDefinition> levelData;
};

struct v1_UpgradeData {
    void Describe(Engine::Fields& fields) { fields("value", value)("cost", cost)("displayValue", displayValue); }

    float value = 0.0f;
    int cost = 0;
    int displayValue = 0;
};

struct v1_PVPCostAndReward {
    void Describe(Engine::Fields& fields) {
        fields("entryCost", entryCost)("rewardWin", rewardWin)("rewardLose", rewardLose);
    }

    int entryCost = 0;
    int rewardWin = 0;
    int rewardLose = 0;
};

struct v1_TierInterval {
    void Describe(Engine::Fields& fields) { fields("start", start)("length", length); }

    int start = 0;
    int length = 0;
};

// Each list has the length that the file gives it and starts out empty, and loading checks no
// sizes, so code that picks an entry by level or slot must check the index itself.
struct v1_EconomySettingsData {
    static v1_EconomySettingsData CreateInstance(std::string_view filename, std::string_view path);

    void Describe(Engine::Fields& fields);
    void Load();
    void Save();

    std::string path;
    std::string filename = "EconomySettingsData";
    float energyUnitsChargingPerSecond = 0.0f;
    float diamondCostPerEnergyUnit = 0.0f;
    float diamondValueInCoins = 0.0f;
    int ticketCost = 0;
    std::vector<int> xpLevelForSlot;
    std::vector<int> coinCostForSlot;
    std::vector<int> xpPointsForLevel;
    std::vector<int> collectableCoinValueForLevel;
    std::vector<int> collectableEnergyValueForLevel;
    std::vector<v1_UpgradeData> topSpeedUpgrades;
    std::vector<v1_UpgradeData> handlingUpgrades;
    std::vector<v1_UpgradeData> energyCapacityUpgrades;
    std::vector<int> unlockTimeForCollectCoinsMissions;
    std::vector<int> unlockTimeForCollectEnergyMissions;
    std::vector<v1_PVPCostAndReward> pvpCostAndReward;
    std::vector<int> energyDrainPerTier;
    std::vector<v1_TierInterval> tierInterval;
    int pvpOpenSpan = 0;
    int triesPerTicket = 0;
};

}  // namespace VessaV1
