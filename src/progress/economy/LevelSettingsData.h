#pragma once

#include <map>
#include <string_view>

#include "progress/economy/LevelSettings.h"

namespace Vessa {

/// The designers' file of level versions and star times, indexed by level id.
struct LevelSettingsData {
    static constexpr std::string_view default_filename = "LevelSettingsData";

    static LevelSettingsData CreateInstance(std::string_view filename);

    void Describe(Engine::Fields& fields);
    void Load();
    /// Writes the file back, for the settings editors.
    void Save();

    std::vector<LevelSettings> levels;       // as in the file
    std::map<int, LevelSettings> levelData;  // named, and with times in ms
    std::string path;
    std::string filename{default_filename};
};

namespace EconomySettings {

/// Null for an id that the file lacks.
const LevelSettings* GetLevelSettings(int levelID);
const std::map<int, LevelSettings>& GetAllLevelSettings();
/// Null: challenge levels have no settings.
const std::map<int, LevelSettings>* GetAllChallengeLevelSettings();

}  // namespace EconomySettings
}  // namespace Vessa
