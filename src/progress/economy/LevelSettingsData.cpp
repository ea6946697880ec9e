/*
 * Loads the level settings file and builds an index by level id from it. The list as read and the
 * index are kept apart, because saving writes the list back.
 */
#include "progress/economy/LevelSettingsData.h"

#include "engine/core/Fields.h"
#include "progress/economy/JsonSettingsManager.h"

namespace Vessa {

LevelSettingsData LevelSettingsData::CreateInstance(std::string_view filename) {
    LevelSettingsData data;
    data.filename = filename;
    data.Load();
    return data;
}

void LevelSettingsData::Describe(Engine::Fields& fields) {
    fields("levels", levels);
}

void LevelSettingsData::Load() {
    constexpr int millisecondsPerSecond = 1000;
    JsonSettingsManager::Read(filename, *this, path);
    levelData.clear();
    // Each level is a copy: a limit of 30 becomes 30000 in the index, while the list stays in
    // seconds for Save.
    for (LevelSettings level : levels) {
        for (int& limit : level.starTime) {
            limit *= millisecondsPerSecond;
        }
        level.levelName = "Level " + std::to_string(level.levelID);
        // For a repeated id the first entry stays.
        levelData.emplace(level.levelID, level);
    }
}

void LevelSettingsData::Save() {
    JsonSettingsManager::Write(filename, *this, path);
}

const LevelSettings* EconomySettings::GetLevelSettings(int levelID) {
    const auto found = GetAllLevelSettings().find(levelID);
    return found == GetAllLevelSettings().end() ? nullptr : &found->second;
}

const std::map<int, LevelSettings>& EconomySettings::GetAllLevelSettings() {
    // Read once, on the first call, and unchanged afterwards, so pointers into the map stay good.
    // If loading throws, the next call tries again.
    static const auto levelSettingsData = LevelSettingsData::CreateInstance(LevelSettingsData::default_filename);
    return levelSettingsData.levelData;
}

const std::map<int, LevelSettings>* EconomySettings::GetAllChallengeLevelSettings() {
    return nullptr;
}

}  // namespace Vessa
