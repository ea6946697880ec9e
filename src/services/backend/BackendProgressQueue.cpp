#include "services/backend/BackendProgressQueue.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <numeric>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "engine/device/Application.h"
#include "foundation/storage/Crypto.h"
#include "foundation/storage/FileHandler.h"
#include "foundation/storage/UserPrefs.h"

namespace Vessa {

std::string BackendProgressQueue::Folder() {
    return Engine::Application::Current().dataPath + "/Progress";
}

std::optional<std::string> BackendProgressQueue::ReadFile(int number) {
    const std::optional<std::string> text = FileHandler::LoadFile(Folder(), std::to_string(number));
    return text ? TelvaneX::Crypto::ConvertFromSecuredText(*text) : std::nullopt;
}

void BackendProgressQueue::Describe(Engine::Fields& fields) {
    fields("lastProcessedFile", lastProcessedFile)("filesCount", filesCount);
}

namespace {

// Far more files than ever wait, and few enough that their numbers are listed at once and do not overflow.
constexpr int mostFiles = 1'000'000;
constexpr int highestFile = INT32_MAX - mostFiles - 1;

/// The lowest and highest numbers among the queue's files on disk; nothing when none is there.
std::optional<std::pair<int, int>> FileNumbersOnDisk() {
    std::optional<std::pair<int, int>> range;
    for (const std::string& name : FileHandler::ListFiles(BackendProgressQueue::Folder())) {
        int number = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        if (error != std::errc{} || end != name.data() + name.size() || number < 1 || number > highestFile) continue;
        range = range ? std::pair{std::min(range->first, number), std::max(range->second, number)}
                      : std::pair{number, number};
    }
    return range;
}

}  // namespace

void BackendProgressQueue::Load() {
    const bool stored = UserPrefs::HasKey(storageKey);
    if (stored) {
        const std::optional<std::string> json =
            TelvaneX::Crypto::ConvertFromSecuredText(UserPrefs::GetString(storageKey, ""));
        BackendProgressQueue read = *this;
        isValid = json && Engine::ReadRecord(*json, read) && read.lastProcessedFile >= 0 &&
                  read.lastProcessedFile <= highestFile && read.filesCount >= 0 && read.filesCount <= mostFiles;
        if (isValid) {
            lastProcessedFile = read.lastProcessedFile;
            filesCount = read.filesCount;
        }
    }
    // The files reach the disk at once and the header only with the next flush of the settings, so after a crash, a
    // lost header or an edited one, files may wait beyond what the header counts. The next record would overwrite
    // them, so the queue is made to cover every file on disk.
    const std::optional<std::pair<int, int>> onDisk = FileNumbersOnDisk();
    if (!onDisk || (isValid && stored && onDisk->second <= GetNextToEnqueue() - 1)) return;
    const std::string settings = "\"" + std::string(storageKey) + "\" in settings.json";
    if (isValid && stored) {
        if (onDisk->second - lastProcessedFile > mostFiles) return;
        filesCount = onDisk->second - lastProcessedFile;
        Engine::Log::Warning("The progress queue ({}) ends before the file {}/{}, and now counts up to it", settings,
                             Folder(), onDisk->second);
    } else {
        const int first = std::max(onDisk->first, onDisk->second - mostFiles + 1);
        lastProcessedFile = first - 1;
        filesCount = onDisk->second - first + 1;
        Engine::Log::Warning("The progress queue ({}) {}; it is rebuilt from the files {}/{} to {}", settings,
                             stored ? "failed its check" : "is missing", Folder(), first, onDisk->second);
    }
    Save();
}

void BackendProgressQueue::Save() {
    UserPrefs::SetString(storageKey, TelvaneX::Crypto::ConvertToSecuredText(Engine::WriteRecord(*this)));
}

void BackendProgressQueue::DequeueOne() {
    if (!IsEmpty()) {
        ++lastProcessedFile;
        --filesCount;
    }
}

std::vector<int> BackendProgressQueue::ToArray() const {
    std::vector<int> numbers(IsEmpty() ? 0 : filesCount);
    std::iota(numbers.begin(), numbers.end(), GetNextToDequeue());
    return numbers;
}

}  // namespace Vessa
