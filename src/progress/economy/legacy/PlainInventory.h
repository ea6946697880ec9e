#pragma once

#include "engine/core/Record.h"
#include "engine/device/Application.h"
#include "foundation/storage/StoredRecord.h"
#include "progress/economy/JsonSettingsManager.h"
#include "progress/economy/UserInventoryBase.h"

namespace Vessa {

/// How inventory versions 1 to 3 are stored: as JSON without a tag, with the defaults from a settings file.
/// `Record` gives `storedIndent`: -1 for compact text, else the spaces of each level; and may give `editorIndent`, the
/// spaces inside the editor.
template <class Record>
struct PlainInventory {
    static Record CreateInstance(std::string_view filename = Record::default_filename, std::string_view path = "") {
        Record record;
        record.filename = filename;
        record.path = path;
        record.Load();
        return record;
    }

    /// Without a stored text it takes the defaults and stores them at once.
    void Load() {
        if (UserPrefs::HasKey(UserInventoryBase::storageKey)) {
            corrupted = !Engine::ReadRecord(UserPrefs::GetString(UserInventoryBase::storageKey, ""), Self());
            DropRepeatedLevels(Self().levelData);
            if constexpr (requires(Record & record) { record.PlaceSpheres(); }) Self().PlaceSpheres();
        } else {
            JsonSettingsManager::Read(filename, Self(), path);
            Save();
        }
    }

    void Save() {
        int indent = Record::storedIndent;
        if constexpr (requires { Record::editorIndent; }) {
            if (Engine::Application::Current().isEditor) indent = Record::editorIndent;
        }
        UserPrefs::SetString(UserInventoryBase::storageKey, Engine::WriteValue(Self()).Dump(indent));
    }

    std::string path;
    std::string filename{Record::default_filename};
    bool corrupted = false;  // the stored text could not be read

private:
    Record& Self() { return static_cast<Record&>(*this); }
};

}  // namespace Vessa
