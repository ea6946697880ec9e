#pragma once

// Plain records in the settings store, each as JSON under one key.

#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "foundation/storage/UserPrefs.h"

namespace UserPrefs {

/// Warns that the text under `key` can't be used, and copies it to "<key>.unread" before the next save replaces it.
inline void SetAside(std::string_view key, std::string_view problem) {
    const std::string backupKey = std::string(key) + ".unread";
    Engine::Log::Warning(R"(The saved "{}" {}. Using the defaults; the old text is kept as "{}".)", key, problem,
                         backupKey);
    SetString(backupKey, GetString(key));
}

/// Warns of each field of the record under `key` that could not be used and keeps its default.
inline void WarnOfFields(std::string_view key, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) {
        Engine::Log::Warning(R"(The saved "{}" has a field that can't be used, {}; it keeps its default.)", key,
                             problem);
    }
}

/// Overwrites the fields that the stored text holds. A text that can't be read changes nothing and is set aside; a
/// field that can't be used keeps the value it had with a warning, and the rest is read. False when anything could
/// not be used, so that the caller may store the record as it now is.
template <class Record>
bool LoadRecord(std::string_view key, Record& record) {
    if (!HasKey(key)) return true;
    std::vector<std::string> problems;
    if (!Engine::ReadRecord(GetString(key), record, problems)) {
        SetAside(key, "cannot be read");
        return false;
    }
    WarnOfFields(key, problems);
    return problems.empty();
}

template <class Record>
void SaveRecord(std::string_view key, const Record& record) {
    SetString(key, Engine::WriteRecord(record));
}

}  // namespace UserPrefs
