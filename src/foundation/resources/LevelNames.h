#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/resources/LevelMetadata.h"

/// Builds and reads the names of level templates: "021_v01", "bonus_005_v01" and, for sections, "021_v01_Mid_1_P".
namespace ResourceHandler {

inline constexpr std::string_view levelPrefabsFolder = "LevelPrefabs";

std::string GetLevelResourceName(int levelID, int version, std::string_view prefix = {});
std::string GetLevelResourceName(int levelID, int version, std::string_view sectionType, int sectionNumber);
std::string GetLevelSectionsPoolFolderName(std::string_view poolName);

/// The asset address of a template; whole levels have no pool.
std::string GetLevelAddress(std::string_view templateName, std::string_view poolName = {});

bool TryParseLevelSectionSceneName(std::string_view name, std::string_view scenePath, std::string_view poolName,
                                   LevelMetadata& metadata);
bool TryParseLevelSectionSceneName(std::string_view fullScenePath, LevelMetadata& metadata);
bool TryParseLevelSceneName(std::string_view fullScenePath, LevelMetadata& metadata);

/// These two give -1 for a name that holds no such number.
int ExtractLevelID(std::string_view levelName);
int ExtractLevelVersion(std::string_view levelName);
std::optional<std::string> ExtractLevelPrefix(std::string_view levelName);

}  // namespace ResourceHandler
