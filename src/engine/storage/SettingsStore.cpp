#include "engine/storage/SettingsStore.h"

#include <fcntl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/FailedWrites.h"
#include "engine/storage/FileDescriptor.h"

namespace Engine::SettingsStore {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, Json, std::less<>>;

struct Store {
    fs::path folder;
    /// The open folder: it holds the lock, and is synced after a rename.
    FileDescriptor directory;
    Values values;
    bool isChanged = false;
    bool flushAtEndOfFrame = false;

    [[nodiscard]] fs::path File() const { return folder / "settings.json"; }
    [[nodiscard]] fs::path Backup() const { return folder / "settings.backup.json"; }
    [[nodiscard]] fs::path Draft() const { return folder / "settings.new.json"; }
} store;

Json Get(std::string_view key) {
    const auto found = store.values.find(key);
    return found == store.values.end() ? Json() : found->second;
}

void Set(std::string_view key, const Json& value) {
    const Json old = Get(key);
    if (old == value && old.IsInteger() == value.IsInteger()) return;
    store.values.insert_or_assign(std::string(key), value);
    store.isChanged = true;
}

/// The values of the file; those that the store could never have written are left out and named in `leftOut`.
Values Parse(const fs::path& file, std::vector<std::string>& leftOut) {
    std::ifstream stream(file, std::ios::binary);
    const Json json = Json::Parse(std::string(std::istreambuf_iterator<char>(stream), {}), file.string());
    if (!json.IsObject()) json.Fail("expected an object");
    Values values;
    for (const auto& [key, value] : json.Members()) {
        if (value.IsNumber() || value.IsString()) {
            values.emplace(key, value);
        } else {
            leftOut.push_back(key);
        }
    }
    return values;
}

/// A free name beside the file for what could not be used of it.
fs::path AsideName(const fs::path& file) {
    fs::path aside;
    int number = 1;
    do {
        aside = fmt::format("{}.damaged-{}", file.string(), number++);
    } while (fs::exists(aside));
    return aside;
}

bool TryRead(const fs::path& file) {
    if (!fs::exists(file)) return false;
    try {
        std::vector<std::string> leftOut;
        store.values = Parse(file, leftOut);
        // One wrong value costs only its own key; the file stays as it was beside the store, which goes on.
        if (!leftOut.empty()) {
            const fs::path aside = AsideName(file);
            std::error_code notKept;
            fs::copy_file(file, aside, notKept);
            Log::Warning("{}: \"{}\" is neither a number nor a text, and is left out; {}", file.string(),
                         fmt::join(leftOut, "\", \""),
                         notKept ? "the file cannot be kept: " + notKept.message()
                                 : "the file is kept as " + aside.filename().string());
        }
        return true;
    } catch (const std::runtime_error& error) {
        const fs::path aside = AsideName(file);
        fs::rename(file, aside);
        Log::Warning("{}; it is kept as {}", error.what(), aside.filename().string());
        return false;
    }
}

std::string Serialize() {
    Json json = Json::Object();
    for (const auto& [key, value] : store.values) json.Set(key, value);
    return json.Dump(0) + '\n';
}

}  // namespace

bool HasKey(std::string_view key) {
    return store.values.contains(key);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& entry : store.values) keys.push_back(entry.first);
    return keys;
}

int GetInt(std::string_view key, int fallback) {
    const Json value = Get(key);
    const bool fits = value.IsInteger() && value.AsDouble() >= INT32_MIN && value.AsDouble() <= INT32_MAX;
    return fits ? value.AsInt() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json value = Get(key);
    return value.IsNumber() ? static_cast<float>(value.AsDouble()) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json value = Get(key);
    return value.IsString() ? value.AsString() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void DeleteKey(std::string_view key) {
    if (store.values.erase(std::string(key)) > 0) store.isChanged = true;
}

void DeleteAll() {
    store.values.clear();
    store.isChanged = true;
}

// Killed at any point, this leaves the old store or the new one: between the two renames, the old one is the backup.
bool Flush() {
    if (!store.isChanged || store.folder.empty()) return true;
    try {
        const FileDescriptor draft(store.Draft(), O_WRONLY | O_CREAT | O_TRUNC);
        draft.Write(Serialize());
        draft.Sync();
        // Without a backup the store is still saved whole, as the last rename replaces the file in one step.
        std::error_code noBackup;
        if (fs::exists(store.File())) fs::rename(store.File(), store.Backup(), noBackup);
        noBackup ? FailedWrites::Report(store.Backup(), noBackup, Log::Level::Warning)
                 : FailedWrites::Written(store.Backup());
        fs::rename(store.Draft(), store.File());
        store.directory.Sync();
        store.isChanged = false;
        FailedWrites::Written(store.File());
        return true;
    } catch (const std::system_error& error) {
        // The values stay changed in memory, so the next flush tries again; the failure is said once until then.
        FailedWrites::Report(store.File(), error.code(), Log::Level::Error);
        std::error_code ignored;
        fs::remove(store.Draft(), ignored);
        return false;
    }
}

void FlushAtEndOfFrame() {
    store.flushAtEndOfFrame = true;
}

void EndFrame() {
    if (std::exchange(store.flushAtEndOfFrame, false)) Flush();
}

void Open(const std::string& folder) {
    Close();
    try {
        fs::create_directories(folder);
        FileDescriptor directory(folder, O_RDONLY | O_DIRECTORY);
        if (!directory.TryLock()) throw std::runtime_error(fmt::format("Another copy of the game is using {}", folder));
        store.directory = std::move(directory);
        store.folder = folder;
        if (!TryRead(store.File())) store.isChanged = TryRead(store.Backup());
    } catch (const std::system_error& error) {
        Close();
        throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}", folder, error.code().message()));
    }
}

void Close() {
    store = {};
}

}  // namespace Engine::SettingsStore
