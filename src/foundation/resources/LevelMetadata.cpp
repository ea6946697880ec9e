/*
 * Derives a level's prefab name from its numbers and its prefix or section type, and builds the
 * label and the hash on that name. Equality compares the underlying fields instead.
 */
#include "foundation/resources/LevelMetadata.h"

#include "engine/core/Enum.h"
#include "foundation/resources/LevelNames.h"

// The numbers stay at -1 until they are filled in.
LevelMetadata::LevelMetadata(std::string_view sceneName, std::string_view scenePath)
    : levelSceneName(sceneName), levelScenePath(scenePath), levelID(-1), levelVersion(-1), sectionNumber(-1) {}

std::string LevelMetadata::GetLevelPrefabName() const {
    // A section's type name takes the place of the prefix, and its number is added.
    if (sectionType == LevelSectionType::none) {
        return ResourceHandler::GetLevelResourceName(levelID, levelVersion, levelPrefix);
    }
    return ResourceHandler::GetLevelResourceName(levelID, levelVersion, Engine::EnumName(sectionType), sectionNumber);
}

std::string LevelMetadata::ToString() const {
    std::string text = GetLevelPrefabName();
    // The first flag follows '_' and later ones '+', so a portal with a hard section gives
    // "_P+HD".
    char separator = '_';
    for (const auto& [isSet, flag] : {std::pair{hasPortal, "P"}, {isUnique, "U"}, {hasHardSection, "HD"}}) {
        if (isSet) {
            text.append(1, separator).append(flag);
            separator = '+';
        }
    }
    return isValid ? text : text + "(invalid)";
}

std::size_t LevelMetadata::GetHashCode() const {
    // Equal levels share all the fields used here, so they hash alike.
    return std::hash<std::string>{}(sectionPoolName + '/' + GetLevelPrefabName());
}

// An invalid level equals nothing, not even itself.
bool LevelMetadata::operator==(const LevelMetadata& other) const {
    return isValid && other.isValid && levelID == other.levelID && levelVersion == other.levelVersion &&
           levelPrefix == other.levelPrefix && sectionType == other.sectionType &&
           sectionNumber == other.sectionNumber && sectionPoolName == other.sectionPoolName;
}
