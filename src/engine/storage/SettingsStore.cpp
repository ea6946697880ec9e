#include "engine/storage/SettingsStore.h"

#include <fcntl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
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

/// A value of the file that is left out, and why.
struct LeftOut {
    std::string key;
    std::string problem;
};

void Keep(Values& values, std::vector<LeftOut>& leftOut, const std::string& key, const Json& value) {
    if (value.IsNumber() || value.IsString()) {
        values.insert_or_assign(key, value);
    } else {
        leftOut.push_back({key, "is neither a number nor a text"});
    }
}

/// Where the value that starts at `at` ends, found without reading it, so that a value that can't be read (bytes that
/// are no UTF-8, lists nested deeper than the reader goes) costs only its own key. The end of the text when none.
std::size_t EndOfValue(std::string_view text, std::size_t at) {
    const auto endOfText = [&](std::size_t from) {
        for (std::size_t i = from + 1; i < text.size(); ++i) {
            if (text[i] == '\\') {
                ++i;
            } else if (text[i] == '"') {
                return i + 1;
            }
        }
        return text.size();
    };
    if (at >= text.size()) return at;
    if (text[at] == '"') return endOfText(at);
    if (text[at] != '[' && text[at] != '{') return std::min(text.find_first_of(",}", at), text.size());
    std::size_t depth = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        if (text[i] == '"') {
            i = endOfText(i) - 1;
        } else if (text[i] == '[' || text[i] == '{') {
            ++depth;
        } else if ((text[i] == ']' || text[i] == '}') && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

/// What a parse error says, without the bytes it last read: they may be the damage itself.
std::string Problem(const DataError& error, std::string_view source) {
    std::string_view message = error.what();
    if (message.starts_with(source) && message.substr(source.size()).starts_with(": ")) {
        message.remove_prefix(source.size() + 2);
    }
    message = message.substr(0, message.find("; last read"));
    if (const auto detail = message.rfind(" - "); detail != std::string_view::npos) message.remove_prefix(detail + 3);
    return fmt::format("cannot be read ({})", message);
}

/// The members of a file whose whole does not parse, read one by one. Throws when even the object around them is
/// broken, as in a file cut short.
Values ParseMembers(std::string_view text, const fs::path& file, std::vector<LeftOut>& leftOut) {
    const auto broken = [&] { return DataError(fmt::format("{}: the file is damaged", file.string())); };
    std::size_t at = 0;
    const auto skipSpace = [&] {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    };
    const auto take = [&](char expected) {
        skipSpace();
        if (at >= text.size() || text[at] != expected) throw broken();
        ++at;
    };
    Values values;
    take('{');
    skipSpace();
    if (at < text.size() && text[at] == '}') {
        ++at;
    } else {
        for (;;) {
            skipSpace();
            if (at >= text.size() || text[at] != '"') throw broken();
            const std::size_t keyEnd = EndOfValue(text, at);
            const std::optional<Json> key = Json::TryParse(text.substr(at, keyEnd - at));
            if (!key || !key->IsString()) throw broken();
            at = keyEnd;
            take(':');
            skipSpace();
            const std::size_t valueEnd = EndOfValue(text, at);
            if (valueEnd >= text.size()) throw broken();
            const std::string name = key->AsString();
            try {
                Keep(values, leftOut, name, Json::Parse(text.substr(at, valueEnd - at), name));
            } catch (const DataError& error) {
                leftOut.push_back({name, Problem(error, name)});
            }
            at = valueEnd;
            skipSpace();
            if (at >= text.size()) throw broken();
            const char after = text[at++];
            if (after == '}') break;
            if (after != ',') throw broken();
        }
    }
    skipSpace();
    if (at != text.size()) throw broken();
    return values;
}

/// The values of the file; those that the store could never have written, or that can't be read, are left out and
/// named in `leftOut`.
Values Parse(const fs::path& file, std::vector<LeftOut>& leftOut) {
    std::ifstream stream(file, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    std::optional<Json> json;
    try {
        json = Json::Parse(text, file.string());
    } catch (const DataError& error) {
        // One damaged value should not cost the others: they are read one by one.
        try {
            return ParseMembers(text, file, leftOut);
        } catch (const DataError&) {
            throw error;
        }
    }
    if (!json->IsObject()) json->Fail("expected an object");
    Values values;
    for (const auto& [key, value] : json->Members()) Keep(values, leftOut, key, value);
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
        std::vector<LeftOut> leftOut;
        store.values = Parse(file, leftOut);
        // One bad value costs only its own key; the file stays as it was beside the store, which goes on.
        if (!leftOut.empty()) {
            const fs::path aside = AsideName(file);
            std::error_code notKept;
            fs::copy_file(file, aside, notKept);
            // Keys of the same problem are named together: "a", "b" is neither a number nor a text.
            std::vector<std::string> said;
            for (std::size_t i = 0; i < leftOut.size(); ++i) {
                if (std::ranges::any_of(leftOut.begin(), leftOut.begin() + static_cast<std::ptrdiff_t>(i),
                                        [&](const LeftOut& earlier) { return earlier.problem == leftOut[i].problem; }))
                    continue;
                std::vector<std::string_view> keys;
                for (const LeftOut& other : leftOut) {
                    if (other.problem == leftOut[i].problem) keys.push_back(other.key);
                }
                said.push_back(fmt::format("\"{}\" {}", fmt::join(keys, "\", \""), leftOut[i].problem));
            }
            Log::Warning("{}: {}, and is left out; {}", file.string(), fmt::join(said, "; "),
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
    // Beyond a float's reach a stored number is no float, rather than infinity.
    const bool fits = value.IsNumber() && std::abs(value.AsDouble()) <= std::numeric_limits<float>::max();
    return fits ? static_cast<float>(value.AsDouble()) : fallback;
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
