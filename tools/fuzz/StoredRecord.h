#pragma once

// The rules of a record kept under one key of the settings store, read and written by the game's own functions.

#include <functional>
#include <map>

#include "FuzzSupport.h"
#include "engine/storage/SettingsStore.h"

namespace Fuzz {

struct StoredRecord {
    std::string key;
    /// Loads the record from the store as the game does and saves it back; true when the stored text was used.
    std::function<bool()> loadAndSave;
    /// Whether a text that is not used is copied to "<key>.unread", or only named in the log.
    bool setsAside = true;
};

/// A text that reads as valid writes back to a text that reads the same and writes the same again; one that does not
/// leaves the defaults, and is set aside as it was.
inline void CheckStoredRecord(const StoredRecord& record, std::string_view text) {
    namespace Store = Engine::SettingsStore;
    const std::string unreadKey = record.key + ".unread";
    // What a record without a stored text writes, once for each key.
    static std::map<std::string, std::string, std::less<>> defaultsByKey;
    if (!defaultsByKey.contains(record.key)) {
        ClearData();
        Require(record.loadAndSave(), "a missing record counts as read");
        defaultsByKey[record.key] = Store::GetString(record.key);
    }
    const std::string& defaults = defaultsByKey[record.key];

    ClearData();
    Store::SetString(record.key, text);
    const bool isRead = record.loadAndSave();
    const std::string written = Store::GetString(record.key);
    if (!isRead) {
        Require(written == defaults, "a record that can't be used leaves the defaults", written);
        if (record.setsAside) Require(Store::GetString(unreadKey) == text, "the unread text is set aside as it was");
        return;
    }
    Require(!Store::HasKey(unreadKey), "a record that is used is not set aside");

    ClearData();
    Store::SetString(record.key, written);
    Require(record.loadAndSave(), "what was written reads back", written);
    Require(Store::GetString(record.key) == written, "what was written writes back the same",
            written + "\nthen\n" + Store::GetString(record.key));
    TakeMessages();
}

}  // namespace Fuzz
