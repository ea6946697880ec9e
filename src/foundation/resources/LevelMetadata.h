#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Where a section stands in its level; `none` is a whole level.
enum class LevelSectionType { none, Start, Mid, End };

/// Describes one level template or one section template, as read from its name.
struct LevelMetadata {
    LevelMetadata() = default;
    LevelMetadata(std::string_view sceneName, std::string_view scenePath);

    /// The template's name, without flags.
    std::string GetLevelPrefabName() const;
    std::string ToString() const;
    std::size_t GetHashCode() const;

    /// Names, paths and flags take no part, and an invalid record equals nothing, not even itself.
    bool operator==(const LevelMetadata& other) const;

    std::string levelSceneName;
    std::string levelScenePath;
    bool isValid = false;
    int levelID = 0;
    int levelVersion = 0;
    std::string levelPrefix;
    LevelSectionType sectionType = LevelSectionType::none;
    int sectionNumber = 0;
    std::string sectionPoolName;
    bool hasPortal = false;
    bool isUnique = false;
    bool hasHardSection = false;
};
