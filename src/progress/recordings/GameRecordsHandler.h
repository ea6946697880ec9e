#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "progress/recordings/GameRecord.h"
#include "services/backend/BackendRecords.h"

namespace Vessa {

/// The built-in runs of one level, with their play times and scores: the asset "0Summary" beside them.
struct GameRecordsSummary {
    std::vector<int> recordsNumbers;
    std::vector<float> recordsGameTime;
    std::vector<float> recordsScore;
    float gameTimeMin = 0.0f;
    float gameTimeMax = 0.0f;

    void Describe(Engine::Fields& fields);

    [[nodiscard]] int Count() const { return static_cast<int>(recordsNumbers.size()); }
    /// -1 when the number is not listed.
    [[nodiscard]] int GetRecordIndex(int recordNumber) const;
    // The number must be listed.
    [[nodiscard]] float GetScoreForRecordNumber(int recordNumber) const;
    [[nodiscard]] float GetGameTimeForRecordNumber(int recordNumber) const;
    /// From the last position down, the first whose score is at least `score`; 0 when there is none.
    [[nodiscard]] int GetIndexForClosestScore(float score) const;
    /// `index`, then the positions below it down to 0, then those above it, until there are `amount`.
    [[nodiscard]] std::vector<int> GetNeighboursHigherFirst(int index, int amount) const;
};

/// Where runs are kept: the player's own as numbered files per level in the data folder, at most three a level and the
/// highest number the latest; the built-in ones among the assets; and enciphered races of the backend. Nothing here
/// throws: a failure gives false or nothing, and a record that does not parse is dropped.
namespace GameRecordsHandler {

inline constexpr int localRecordsPerLevel = 3;
/// A stored run is read only up to this size: a run takes some 300 bytes a second, so this is hours of racing, far
/// beyond the longest race; a larger file is damage, and would take the memory of hundreds of runs.
inline constexpr std::uintmax_t largestRunBytes = 4 << 20;

/// The data folder's "GameRecordings".
std::string GetFilePath();
/// The folder of one level, made when it is missing; empty, and an info line, when that fails.
std::string GetFilePath(int levelID, int levelVersion, std::string_view levelPrefix);
std::string GetFilePath(std::string_view levelName);
/// Where an earlier version kept its recordings.
std::string GetFilePathOld();

bool SaveFile(std::string_view filePath, std::string_view fileName, std::string_view content);
std::optional<std::string> LoadFile(std::string_view filePath, std::string_view fileName);
std::optional<std::string> LoadFile(std::string_view fullFilePath);
/// True when the file was there and is gone.
bool DeleteFile(std::string_view filePath, std::string_view fileName);
bool DeleteFile(std::string_view fileName);

/// Writes the run as the level's next number, and only then removes the lowest numbers until three remain.
bool SaveGameRecordToLocal(int levelID, int levelVersion, std::string_view levelPrefix, const GameRecord& gameRecord);
/// Every record of the level's folder that parses, in the order of their numbers. One that does not, or that is
/// larger than `largestRunBytes`, is moved to "GameRecordings.damaged/<level>/" with a warning that names it.
std::vector<GameRecord> LoadGameRecordsFromLocal(int levelID, int levelVersion, std::string_view levelPrefix);
std::optional<GameRecord> LoadGameRecordFromFile(std::string_view fullFilePath);
std::optional<GameRecord> LoadGameRecordFromFile(std::string_view filePath, std::string_view fileName);
bool SaveGameRecordToFile(std::string_view fileName, const GameRecord& gameRecord);
bool SaveGameRecordToFile(std::string_view levelName, std::string_view fileName, const GameRecord& gameRecord);

/// The asset of a built-in run, "GameRecordings/<level>/<file>": a text asset, whose file ends in ".txt".
std::string GetResourcePath(int levelID, int levelVersion, std::string_view levelPrefix, std::string_view fileName);
std::optional<GameRecord> LoadGameRecordFromResources(int levelID, int levelVersion, std::string_view levelPrefix,
                                                      std::string_view fileName);
/// Built-in runs come from the game's own tools, never from the running game: always false.
bool SaveGameRecordToResources(const GameRecord& gameRecord, int customVersion);
std::optional<GameRecordsSummary> LoadGameRecordsSummary(int levelID, int levelVersion, std::string_view levelPrefix);

bool SaveBackendRaceToFile(std::string_view fileName, const BackendRace& race);
std::optional<BackendRace> LoadBackendRaceFromFile(std::string_view fileName);

/// "UBT_007".
std::string GetFileNameForCachedUserBestTime(int levelID);
/// "Fastest_7".
std::string GetFileNameForFastestRace(int levelID);

}  // namespace GameRecordsHandler

}  // namespace Vessa
