/*
 * Stores and loads runs as text: the player's own runs as numbered files in one folder per level,
 * the built-in runs and their summary as assets, and backend races as encrypted JSON. The path
 * helpers pick a folder, FileHandler does the reading and writing, and GameRecord turns text into
 * samples and back. Saving a numbered run also prunes the lowest-numbered ones. Loading a level's
 * stored runs moves unusable files out of its folder, so that read can change the disk, while the
 * single-file loads leave a bad file where it is.
 */
#include "progress/recordings/GameRecordsHandler.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "foundation/resources/LevelNames.h"
#include "foundation/storage/Crypto.h"
#include "foundation/storage/FileHandler.h"

namespace Vessa {

namespace fs = std::filesystem;

void GameRecordsSummary::Describe(Engine::Fields& fields) {
    // The three lists run in parallel: one position in each belongs to the same run, which is how
    // the lookups below get from a record number to its score and time.
    fields("recordsNumbers", recordsNumbers)("recordsGameTime", recordsGameTime)("recordsScore", recordsScore);
    fields("gameTimeMin", gameTimeMin)("gameTimeMax", gameTimeMax);
}

int GameRecordsSummary::GetRecordIndex(int recordNumber) const {
    const auto found = std::ranges::find(recordsNumbers, recordNumber);
    return found == recordsNumbers.end() ? -1 : static_cast<int>(found - recordsNumbers.begin());
}

float GameRecordsSummary::GetScoreForRecordNumber(int recordNumber) const {
    // An unlisted number gives index -1, which the cast turns into a huge position, so at() throws
    // std::out_of_range instead of reading outside the list.
    return recordsScore.at(static_cast<std::size_t>(GetRecordIndex(recordNumber)));
}

float GameRecordsSummary::GetGameTimeForRecordNumber(int recordNumber) const {
    return recordsGameTime.at(static_cast<std::size_t>(GetRecordIndex(recordNumber)));
}

// With scores 90, 70, 50 and a wanted score of 60, position 2 fails and position 1 is returned, as
// 70 reaches 60. A wanted 95 is reached by none and falls back to position 0. So does an empty
// list, where 0 is not a usable position.
int GameRecordsSummary::GetIndexForClosestScore(float score) const {
    for (int i = static_cast<int>(recordsScore.size()) - 1; i >= 0; --i)
        if (recordsScore[static_cast<std::size_t>(i)] >= score) return i;
    return 0;
}

// With five runs, index 1 and amount 4 the result is 1, 0, 2, 3: the second loop only fills what
// the first left open. The index must be below Count(), because the downward loop checks only
// against 0. Fewer positions than asked for come back when the list is too short.
std::vector<int> GameRecordsSummary::GetNeighboursHigherFirst(int index, int amount) const {
    std::vector<int> positions;
    for (int i = index; i >= 0 && static_cast<int>(positions.size()) < amount; --i) positions.push_back(i);
    for (int i = index + 1; i < Count() && static_cast<int>(positions.size()) < amount; ++i) positions.push_back(i);
    return positions;
}

namespace GameRecordsHandler {

namespace {

std::string DataFolder() {
    return Engine::Application::Current().dataPath;
}

/// The whole name read as a positive number, or 0.
int FileNumber(const fs::path& file) {
    // The stem leaves out an extension, so "12.txt" counts as 12. A leading plus or space is
    // refused here, before the parser is asked.
    const std::string stem = file.stem().string();
    if (stem.empty() || stem.front() == '+' || stem.front() == ' ') return 0;
    const std::optional<int> number = Engine::ParseNumber<int>(stem);
    return number && *number >= 1 ? *number : 0;
}

// Absent text gives nothing without a log line, since a missing run is an ordinary case; only text
// that fails to parse is warned about. The name serves the warning alone.
std::optional<GameRecord> Valid(std::optional<std::string> text, std::string_view name) {
    if (!text) return std::nullopt;
    GameRecord record(*text);
    if (!record.isValid) {
        Engine::Log::Warning("The run {} cannot be read: {}", name, record.problem);
        return std::nullopt;
    }
    return record;
}

/// A stored run that can't be used goes to GameRecordings.damaged/<level>/ beside the runs, out of the races' way
/// and not lost; one that can't even be moved is deleted, so that it is not read at every race again.
void SetAside(const fs::path& file, std::string_view problem) {
    const fs::path folder = fs::path(DataFolder()) / "GameRecordings.damaged" / file.parent_path().filename();
    fs::path aside = folder / file.filename();
    // An earlier damaged file of the same name is kept: if "3" is taken, the next one becomes
    // "3-2", then "3-3".
    for (int number = 2; fs::exists(aside); ++number)
        aside = folder / fmt::format("{}-{}", file.filename().string(), number);
    std::error_code notMoved;
    // Both steps share one error code. When the folder cannot be made, the rename is skipped, so
    // the code still holds the first failure for the message below.
    fs::create_directories(folder, notMoved);
    if (!notMoved) fs::rename(file, aside, notMoved);
    std::string fate = "kept as " + aside.string();
    if (notMoved) {
        // A second code keeps the reason for the failed move, which the message needs if the
        // deletion succeeds.
        std::error_code notRemoved;
        fs::remove(file, notRemoved);
        fate = notRemoved ? "left where it is: " + notRemoved.message()
                          : "deleted, as it cannot be moved: " + notMoved.message();
    }
    Engine::Log::Warning("The run {} {}; it is {}", file.string(), problem, fate);
}

/// A stored run of the level, or none with the file set aside.
std::optional<GameRecord> LoadLocalRun(const fs::path& file) {
    std::error_code error;
    // The size is asked before the file is loaded, so an oversized file never reaches memory. A
    // file of exactly 4,194,304 bytes is still read.
    const std::uintmax_t size = fs::file_size(file, error);
    // A file whose size or text cannot be had is skipped but not set aside: the failure may lie in
    // the access and says nothing about the content.
    if (error) return std::nullopt;
    if (size > largestRunBytes) {
        SetAside(file, fmt::format("is {} bytes, more than any run can take", size));
        return std::nullopt;
    }
    const std::optional<std::string> text = LoadFile(file.string());
    if (!text) return std::nullopt;
    GameRecord record(*text);
    if (!record.isValid) {
        SetAside(file, "cannot be read: " + record.problem);
        return std::nullopt;
    }
    return record;
}

}  // namespace

std::string GetFilePath() {
    return (fs::path(DataFolder()) / "GameRecordings").string();
}

std::string GetFilePath(int levelID, int levelVersion, std::string_view levelPrefix) {
    return GetFilePath(ResourceHandler::GetLevelResourceName(levelID, levelVersion, levelPrefix));
}

std::string GetFilePath(std::string_view levelName) {
    const fs::path folder = fs::path(GetFilePath()) / levelName;
    std::error_code error;
    // The name has to be one folder below the recordings. An empty one would resolve to the
    // recordings folder itself and ".." to the data folder above it. The test comes before the
    // creation, so a refused name leaves nothing on disk.
    if (levelName.empty() || levelName.find_first_of("/\\") != std::string_view::npos || levelName == "..") {
        Engine::Log::Info("Could not get file path : no level is named \"{}\"", levelName);
        return {};
    }
    fs::create_directories(folder, error);
    // create_directories returns false for a folder that already exists, so its result is no sign
    // of failure; the error code and the folder's presence decide instead.
    if (error || !fs::is_directory(folder)) {
        Engine::Log::Info("Could not get file path : {} ({})", folder.string(), error.message());
        return {};
    }
    return folder.string();
}

std::string GetFilePathOld() {
    return (fs::path(DataFolder()) / "Temp" / "Recordings").string();
}

bool SaveFile(std::string_view filePath, std::string_view fileName, std::string_view content) {
    return FileHandler::SaveFile(filePath, fileName, content);
}

std::optional<std::string> LoadFile(std::string_view filePath, std::string_view fileName) {
    return FileHandler::LoadFile(filePath, fileName);
}

std::optional<std::string> LoadFile(std::string_view fullFilePath) {
    // FileHandler takes folder and file name apart, so the full path is split here.
    const fs::path path(fullFilePath);
    return FileHandler::LoadFile(path.parent_path().string(), path.filename().string());
}

bool DeleteFile(std::string_view filePath, std::string_view fileName) {
    return FileHandler::DeleteFile(filePath, fileName);
}

bool DeleteFile(std::string_view fileName) {
    return DeleteFile(GetFilePath(), fileName);
}

bool SaveGameRecordToLocal(int levelID, int levelVersion, std::string_view levelPrefix, const GameRecord& gameRecord) {
    const std::string folder = GetFilePath(levelID, levelVersion, levelPrefix);
    if (folder.empty()) return false;
    std::vector<int> numbers;
    std::error_code error;
    // The error code overloads make a failed listing end the loop instead of throwing. Subfolders
    // and files whose names are not positive numbers are passed over, so they are neither counted
    // nor pruned.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (const int number = FileNumber(entry->path()); number > 0 && entry->is_regular_file(error))
            numbers.push_back(number);
    // Sorting puts the highest number last, for the new name, and the lowest first, for the
    // pruning.
    std::ranges::sort(numbers);
    const int newNumber = numbers.empty() ? 1 : numbers.back() + 1;
    // The new run is written before any old one goes, so that a failed write loses nothing.
    if (!SaveFile(folder, std::to_string(newNumber), gameRecord.Encode())) return false;
    // Only files that are there count: a gap in the numbers must not leave a fourth run behind.
    const std::size_t keepOld = localRecordsPerLevel - 1;
    // With 2, 5 and 6 on disk the new run is 7 and two old ones may stay: only i = 0 satisfies i +
    // 2 < 3, so 2 goes and 5, 6, 7 remain. Adding on the left avoids the unsigned wrap that size()
    // - keepOld would give with fewer than two old runs. A failed deletion does not undo the save,
    // so the result is still true.
    for (std::size_t i = 0; i + keepOld < numbers.size(); ++i) DeleteFile(folder, std::to_string(numbers[i]));
    return true;
}

std::vector<GameRecord> LoadGameRecordsFromLocal(int levelID, int levelVersion, std::string_view levelPrefix) {
    std::vector<GameRecord> records;
    const std::string folder = GetFilePath(levelID, levelVersion, levelPrefix);
    if (folder.empty()) return records;
    // The paths are gathered before any run is loaded, because LoadLocalRun may move or delete
    // files, which must not happen in a folder that is still being iterated.
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(error)) files.push_back(entry->path());
    // The folder's own order differs between file systems; the numbers' order is the same everywhere.
    std::ranges::sort(files, [](const fs::path& a, const fs::path& b) {
        // Comparing numbers puts "2" before "10", which text order would reverse. Names that are
        // not numbers count as 0, so they come first, ordered among themselves by name.
        return std::pair(FileNumber(a), a.filename()) < std::pair(FileNumber(b), b.filename());
    });
    for (const fs::path& file : files)
        if (auto record = LoadLocalRun(file)) records.push_back(std::move(*record));
    return records;
}

std::optional<GameRecord> LoadGameRecordFromFile(std::string_view fullFilePath) {
    return Valid(LoadFile(fullFilePath), fullFilePath);
}

std::optional<GameRecord> LoadGameRecordFromFile(std::string_view filePath, std::string_view fileName) {
    return Valid(LoadFile(filePath, fileName), (fs::path(filePath) / fileName).string());
}

bool SaveGameRecordToFile(std::string_view fileName, const GameRecord& gameRecord) {
    return SaveFile(GetFilePath(), fileName, gameRecord.Encode());
}

bool SaveGameRecordToFile(std::string_view levelName, std::string_view fileName, const GameRecord& gameRecord) {
    const std::string folder = GetFilePath(levelName);
    // An empty folder means the level's folder could not be had; the test stops the run from being
    // written under an empty path.
    return !folder.empty() && SaveFile(folder, fileName, gameRecord.Encode());
}

std::string GetResourcePath(int levelID, int levelVersion, std::string_view levelPrefix, std::string_view fileName) {
    // The level part comes from the same call as the stored runs' folder, so both kinds of run
    // share one level name.
    return fmt::format("GameRecordings/{}/{}",
                       ResourceHandler::GetLevelResourceName(levelID, levelVersion, levelPrefix), fileName);
}

std::optional<GameRecord> LoadGameRecordFromResources(int levelID, int levelVersion, std::string_view levelPrefix,
                                                      std::string_view fileName) {
    const std::string path = GetResourcePath(levelID, levelVersion, levelPrefix, fileName);
    // A built-in run that cannot be read is one opponent fewer, as a stored run that cannot be read is none.
    try {
        // Text that fails to parse is handled by Valid, and an exception from the asset lookup by
        // the catch below; either way the caller gets nothing and the log a warning.
        return Valid(Engine::Assets::FindText(path), path);
    } catch (const std::exception& failure) {
        Engine::Log::Warning("The built-in run {} cannot be read: {}", path, failure.what());
        return std::nullopt;
    }
}

bool SaveGameRecordToResources(const GameRecord& /*gameRecord*/, int /*customVersion*/) {
    return false;
}

std::optional<GameRecordsSummary> LoadGameRecordsSummary(int levelID, int levelVersion, std::string_view levelPrefix) {
    const std::string path = fmt::format("GameRecordings/{}/0Summary",
                                         ResourceHandler::GetLevelResourceName(levelID, levelVersion, levelPrefix));
    try {
        const std::optional<Engine::Json> json = Engine::Assets::FindJson(path);
        // A level without a summary is an ordinary case and is not logged; only a broken one is.
        if (!json) return std::nullopt;
        GameRecordsSummary summary;
        Engine::ReadValue(summary, *json);
        return summary;
    } catch (const std::exception& failure) {
        Engine::Log::Info("The summary of the built-in runs {} is broken: {}", path, failure.what());
        return std::nullopt;
    }
}

bool SaveBackendRaceToFile(std::string_view fileName, const BackendRace& race) {
    try {
        const std::string json = Engine::WriteValue(race).Dump(Engine::Application::Current().isEditor ? 2 : -1);
        // Encryption comes last, so LoadBackendRaceFromFile has to undo the steps in reverse:
        // decrypt, parse, then read the fields.
        return SaveFile(GetFilePath(), fileName, TelvaneX::Crypto::Encrypt(json));
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<BackendRace> LoadBackendRaceFromFile(std::string_view fileName) {
    try {
        const std::optional<std::string> text = LoadFile(GetFilePath(), fileName);
        if (!text) return std::nullopt;
        // A missing file, a failed decryption and malformed JSON all look the same to the caller,
        // and none of them is logged here.
        const std::optional<std::string> json = TelvaneX::Crypto::Decrypt(*text);
        if (!json) return std::nullopt;
        BackendRace race;
        Engine::ReadValue(race, Engine::Json::Parse(*json, fileName));
        return race;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string GetFileNameForCachedUserBestTime(int levelID) {
    // Three digits are a minimum width: level 1234 gives "UBT_1234".
    return fmt::format("UBT_{:03}", levelID);
}

std::string GetFileNameForFastestRace(int levelID) {
    return fmt::format("Fastest_{}", levelID);
}

}  // namespace GameRecordsHandler

}  // namespace Vessa
