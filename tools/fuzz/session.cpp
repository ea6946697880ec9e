// The play time and the state that the last run quit in, read as the session's keeper reads it.

#include "StoredRecord.h"
#include "engine/core/Record.h"
#include "foundation/session/SessionManager.h"

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    constexpr std::string_view key = "STORED_SESSIONMANAGER_DATA";
    CheckStoredRecord({std::string(key),
                       [key] {
                           Telvane::SessionManagerData data;
                           const std::string text = Engine::SettingsStore::GetString(key);
                           const bool isRead = !Engine::SettingsStore::HasKey(key) || Engine::ReadRecord(text, data);
                           Engine::SettingsStore::SetString(
                               key, Engine::WriteRecord(isRead ? data : Telvane::SessionManagerData()));
                           return isRead;
                       },
                       false},
                      input);
}
