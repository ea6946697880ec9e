#pragma once

// Plain records in the settings store, each as JSON under one key.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "foundation/storage/UserPrefs.h"

namespace UserPrefs {

/// Where a text set aside from `key` goes: "<key>.unread", or, when that holds another text already, the first of
/// "<key>.unread.2", "<key>.unread.3"... that is free or holds this same text, so that no text set aside earlier is
/// ever written over.
inline std::string AsideKeyFor(std::string_view key, const std::string& text) {
    const std::string first = std::string(key) + ".unread";
    std::string candidate = first;
    for (int copy = 2; HasKey(candidate) && GetString(candidate) != text; ++copy) {
        candidate = first + "." + std::to_string(copy);
    }
    return candidate;
}

/// Warns that the text under `key` can't be used, and copies it aside before the next save replaces it.
inline void SetAside(std::string_view key, std::string_view problem) {
    const std::string text = GetString(key);
    const std::string backupKey = AsideKeyFor(key, text);
    Engine::Log::Warning(R"(The saved "{}" {}. Using the defaults; the old text is kept as "{}".)", key, problem,
                         backupKey);
    SetString(backupKey, text);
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
