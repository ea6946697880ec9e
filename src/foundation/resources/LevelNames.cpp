/*
 * Turns level and section numbers into template names and asset addresses, and reads such names
 * back into a LevelMetadata record. Reading starts from a scene path, which is cut into name,
 * folder and folder name. Whole levels then go through the three Extract functions, while section
 * names are split on underscores and checked part by part. The two forms don't overlap, as a whole
 * level has two or three parts and a section four or five. The parsers overwrite the caller's
 * record even when they return false.
 */
#include "foundation/resources/LevelNames.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Enum.h"
#include "engine/core/Format.h"

namespace ResourceHandler {
namespace {

constexpr std::size_t idLength = 3;
constexpr std::size_t versionLength = 3;  // with its "v"
constexpr std::size_t plainNameLength = idLength + 1 + versionLength;
constexpr std::size_t prefixedNameParts = 3;
constexpr std::size_t sectionNameParts = 4;  // one more with flags

using Engine::ParseNumber;
using Engine::Split;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The detour through unsigned char matters, as std::tolower is undefined for negative
    // character values.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Letter case doesn't matter: "P+HD" sets hasPortal and hasHardSection. An unknown flag fails the
// whole text but leaves the flags before it set, so the caller passes a scratch record.
bool ReadFlags(std::string_view text, LevelMetadata& metadata) {
    const std::string lower = Lower(text);
    for (const std::string_view flag : Split(lower, '+')) {
        if (flag == "p") {
            metadata.hasPortal = true;
        } else if (flag == "u") {
            metadata.isUnique = true;
        } else if (flag == "hd") {
            metadata.hasHardSection = true;
        } else {
            return false;
        }
    }
    return true;
}

// "Levels/Caves/021_v01.scene" gives the name "021_v01", the folder "Levels/Caves/" and the folder
// name "Caves". All three are views, so the full path must outlive this object.
struct ScenePath {
    explicit ScenePath(std::string_view fullPath) {
        const auto pieces = Split(fullPath, '/');
        name = pieces.back().substr(0, pieces.back().rfind('.'));
        folder = fullPath.substr(0, fullPath.size() - pieces.back().size());
        // A path without a slash has no folder, and the folder name stays empty.
        if (pieces.size() > 1) folderName = pieces[pieces.size() - 2];
    }

    std::string_view name;
    std::string_view folder;
    std::string_view folderName;
};

}  // namespace

// ID 5, version 1 and prefix "bonus" give "bonus_005_v01". A negative ID is written as a lone
// underscore, and a negative version leaves nothing after the "v".
std::string GetLevelResourceName(int levelID, int version, std::string_view prefix) {
    const std::string name = fmt::format("{}_v{}", levelID < 0 ? "_" : fmt::format("{:03}", levelID),
                                         version < 0 ? "" : fmt::format("{:02}", version));
    return prefix.empty() ? name : fmt::format("{}_{}", prefix, name);
}

std::string GetLevelResourceName(int levelID, int version, std::string_view sectionType, int sectionNumber) {
    return fmt::format("{:03}_v{:02}_{}_{}", levelID, version, sectionType, sectionNumber);
}

std::string GetLevelSectionsPoolFolderName(std::string_view poolName) {
    return poolName.empty() ? "" : fmt::format("000_{}", poolName);
}

// Template "021_v01_Mid_1" in pool "caves" gives
// "LevelPrefabs/000_caves/021_v01_Mid_1/021_v01_Mid_1", the template's name being both folder and
// asset.
std::string GetLevelAddress(std::string_view templateName, std::string_view poolName) {
    const std::string poolFolder = poolName.empty() ? "" : GetLevelSectionsPoolFolderName(poolName) + '/';
    return fmt::format("{0}/{1}{2}/{2}", levelPrefabsFolder, poolFolder, templateName);
}

bool TryParseLevelSectionSceneName(std::string_view name, std::string_view scenePath, std::string_view poolName,
                                   LevelMetadata& metadata) {
    metadata = LevelMetadata(name, scenePath);
    const auto parts = Split(name, '_');
    const bool hasFlags = parts.size() == sectionNameParts + 1;
    if (parts.size() != sectionNameParts && !hasFlags) return false;
    // The length tests come first because the [0] needs a character to read.
    if (parts[0].size() != idLength || parts[1].size() != versionLength || Lower(parts[1])[0] != 'v') return false;

    const auto id = ParseNumber<int>(parts[0]);
    const auto version = ParseNumber<int>(parts[1].substr(1));
    const auto type = Engine::ParseEnum<LevelSectionType>(parts[2]);
    const auto number = ParseNumber<int>(parts[3]);
    // The flags and numbers go into a copy, so a name that fails halfway leaves the caller with
    // the record made from name and path alone.
    LevelMetadata parsed = metadata;
    if (!id || !version || !type || !number || (hasFlags && !ReadFlags(parts.back(), parsed))) return false;

    parsed.isValid = true;
    parsed.levelID = *id;
    parsed.levelVersion = *version;
    parsed.sectionType = *type;
    parsed.sectionNumber = *number;
    parsed.sectionPoolName = poolName;
    metadata = std::move(parsed);
    return true;
}

bool TryParseLevelSectionSceneName(std::string_view fullScenePath, LevelMetadata& metadata) {
    const ScenePath path(fullScenePath);
    return TryParseLevelSectionSceneName(path.name, path.folder, path.folderName, metadata);
}

bool TryParseLevelSceneName(std::string_view fullScenePath, LevelMetadata& metadata) {
    const ScenePath path(fullScenePath);
    metadata = LevelMetadata(path.name, path.folder);
    const std::size_t parts = Split(path.name, '_').size();
    const int id = ExtractLevelID(path.name);
    const int version = ExtractLevelVersion(path.name);
    // The Extract functions report failure as -1, which is why negative numbers are refused here.
    if (parts < 2 || parts > prefixedNameParts || id < 0 || version < 0) return false;

    metadata.isValid = true;
    metadata.levelID = id;
    metadata.levelVersion = version;
    metadata.levelPrefix = ExtractLevelPrefix(path.name).value_or("");
    return true;
}

// "021" is read whole, "021_v01" by its first three characters, and "bonus_005_v01" by its middle
// part, since "bon" is no number.
int ExtractLevelID(std::string_view levelName) {
    if (const auto whole = ParseNumber<int>(levelName)) return *whole;
    if (levelName.size() < idLength) return -1;
    if (const auto head = ParseNumber<int>(levelName.substr(0, idLength))) return *head;
    const auto parts = Split(levelName, '_');
    return parts.size() == prefixedNameParts ? ParseNumber<int>(parts[1]).value_or(-1) : -1;
}

int ExtractLevelVersion(std::string_view levelName) {
    // A plain name has 3 + 1 + 3 = 7 characters, so the digits of "021_v01" start at index 5. A
    // two-part name of any other length has no version.
    if (levelName.size() == plainNameLength)
        return ParseNumber<int>(levelName.substr(plainNameLength - 2)).value_or(-1);
    const auto parts = Split(levelName, '_');
    if (parts.size() != prefixedNameParts) return -1;
    std::string digits(parts.back());
    // Turning the "v" into a zero makes "v01" into "001", which reads as 1.
    std::ranges::replace(digits, 'v', '0');
    return ParseNumber<int>(digits).value_or(-1);
}

std::optional<std::string> ExtractLevelPrefix(std::string_view levelName) {
    const auto parts = Split(levelName, '_');
    return parts.size() == prefixedNameParts ? std::optional<std::string>(parts[0]) : std::nullopt;
}

}  // namespace ResourceHandler
