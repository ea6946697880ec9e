#pragma once

#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "foundation/storage/Crypto.h"
#include "foundation/storage/UserPrefs.h"
#include "progress/economy/LevelResult.h"
#include "progress/economy/UserInventoryBase.h"

namespace Vessa {

/// How inventory versions 4 and up are stored: as JSON that opens with a version and ends in an integrity tag.
/// `Record` gives its `classVersion` and takes its defaults in its constructor.
template <class Record>
struct SecuredInventory : UserInventoryBase {
    static Record CreateInstance() {
        Record record;
        record.Load();
        return record;
    }

    static Record CreateInstance(std::string_view text, bool isSecured) {
        Record record;
        record.Load(text, isSecured);
        return record;
    }

    void Load() {
        if (UserPrefs::HasKey(storageKey)) Load(UserPrefs::GetString(storageKey, ""), true);
    }

    void Load(std::string_view text, bool isSecured) {
        const std::optional<Opened> opened = Open(text, isSecured, Record::classVersion);
        if (opened && opened->version == Record::classVersion) {
            corrupted = !Engine::ReadRecord(opened->json, Self());
            DropRepeatedLevels(Self().levelData);
        } else if (opened) {
            Self().ConvertFromPreviousVersion(opened->json);
        }
    }

    /// A record that can read an older one hides this.
    void ConvertFromPreviousVersion(std::string_view /*json*/) {}

    std::string ToSecuredJson() {
        modified = Engine::Clock::UtcNow();
        return TelvaneX::Crypto::ConvertToSecuredText(Engine::WriteRecord(Self()));
    }

    void Save() { UserPrefs::SetString(storageKey, ToSecuredJson()); }
    void DebugLogJson() { Engine::Log::Info("{}", Engine::WriteValue(Self()).Dump(4)); }

private:
    Record& Self() { return static_cast<Record&>(*this); }
};

}  // namespace Vessa
