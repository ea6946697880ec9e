/*
 * Loads and saves the two settings files through JsonSettingsManager, and turns a level's run time
 * into stars and a reward. Opening sets the file's name and path first, then loads. For levels,
 * loading goes on to work out each arena number and to build a map by ID, while the economy
 * settings are used just as they were read.
 */
#include "progress/economy/legacy/v1_Settings.h"

#include "engine/core/Log.h"
#include "progress/economy/EconomyConfig.h"
#include "progress/economy/JsonSettingsManager.h"
#include "progress/economy/StarTimes.h"

namespace VessaV1 {
namespace {

using namespace Vessa;

template <class File>
File Open(std::string_view filename, std::string_view path) {
    File file;
    file.filename = filename;
    file.path = path;
    // Load looks the file up by filename and path, so both must be set before it.
    file.Load();
    return file;
}

}  // namespace

void v1_LevelDefinition::Describe(Engine::Fields& fields) {
    fields("levelID", levelID)("environment", environment)("starTime", starTime);
    fields("starCoinReward", starCoinReward)("xpReward", xpReward);
}

int v1_LevelDefinition::GetStarsCountForTime(float seconds) const {
    return StarTimes::StarsFor(starTime, seconds);
}

int v1_LevelDefinition::GetRewardForTime(float seconds) const {
    // A file with fewer rewards than star counts gives none, rather than stopping the game.
    const auto index = static_cast<size_t>(std::max(EconomyConfig::starsCount - GetStarsCountForTime(seconds), 0));
    // Rewards run from the most stars down to none. With a starsCount of 3, three stars read index
    // 0, one star reads index 2 and no stars read index 3. The clamp to 0 keeps a higher star
    // count from wrapping round to a huge index.
    return index < starCoinReward.size() ? starCoinReward[index] : 0;
}

float v1_LevelDefinition::GetTimeForStars(int stars) const {
    return StarTimes::LimitFor(starTime, stars);
}

v1_LevelSettingsData v1_LevelSettingsData::CreateInstance(std::string_view filename, std::string_view path) {
    return Open<v1_LevelSettingsData>(filename, path);
}

int v1_LevelSettingsData::GetEnvironmentForLevel(int id) {
    const int arena = EconomyConfig::GetArenaIndexForLevel(id, false);
    if (arena < 0) {
        Engine::Log::Error("Arena not found for level: {}", id);
        // Arena index 0 also gives 1, so a level without an arena shares the first arena's number
        // after the error is logged.
        return 1;
    }
    return arena + 1;
}

void v1_LevelSettingsData::Describe(Engine::Fields& fields) {
    fields("path", path)("filename", filename)("levels", levels);
}

void v1_LevelSettingsData::Load() {
    JsonSettingsManager::Read(filename, *this, path);
    // Since emplace does not replace an existing entry, a second Load would keep the old levels if
    // the map were not cleared.
    levelData.clear();
    for (v1_LevelDefinition& level : levels) {
        // Replaces whatever environment the file gave, so the arena layout in EconomyConfig
        // decides. The loop takes each level by reference so that the list and the map both get
        // the new value.
        level.environment = GetEnvironmentForLevel(level.levelID);
        level.levelNumber = level.levelID;
        // The map receives a copy, so the fields above have to be set first. If two levels share
        // an ID, the map keeps the first, while the list holds both.
        levelData.emplace(level.levelID, level);
    }
}

void v1_LevelSettingsData::Save() {
    // Writes the list and not the map, so a change made only in levelData does not reach the file.
    JsonSettingsManager::Write(filename, *this, path);
}

v1_EconomySettingsData v1_EconomySettingsData::CreateInstance(std::string_view filename, std::string_view path) {
    return Open<v1_EconomySettingsData>(filename, path);
}

// These names are the keys in the file; renaming one cuts it off from the value stored under the
// old name.
void v1_EconomySettingsData::Describe(Engine::Fields& fields) {
    fields("path", path)("filename", filename)("energyUnitsChargingPerSecond", energyUnitsChargingPerSecond);
    fields("diamondCostPerEnergyUnit", diamondCostPerEnergyUnit)("diamondValueInCoins", diamondValueInCoins);
    fields("ticketCost", ticketCost)("xpLevelForSlot", xpLevelForSlot)("coinCostForSlot", coinCostForSlot);
    fields("xpPointsForLevel", xpPointsForLevel)("collectableCoinValueForLevel", collectableCoinValueForLevel);
    fields("collectableEnergyValueForLevel", collectableEnergyValueForLevel)("topSpeedUpgrades", topSpeedUpgrades);
    fields("handlingUpgrades", handlingUpgrades)("energyCapacityUpgrades", energyCapacityUpgrades);
    fields("unlockTimeForCollectCoinsMissions", unlockTimeForCollectCoinsMissions);
    fields("unlockTimeForCollectEnergyMissions", unlockTimeForCollectEnergyMissions);
    fields("pvpCostAndReward", pvpCostAndReward)("energyDrainPerTier", energyDrainPerTier);
    fields("tierInterval", tierInterval)("pvpOpenSpan", pvpOpenSpan)("triesPerTicket", triesPerTicket);
}

void v1_EconomySettingsData::Load() {
    JsonSettingsManager::Read(filename, *this, path);
}

void v1_EconomySettingsData::Save() {
    JsonSettingsManager::Write(filename, *this, path);
}

}  // namespace VessaV1
