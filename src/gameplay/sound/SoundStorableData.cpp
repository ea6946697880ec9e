/*
 * Keeps the two volumes as one text record under a single settings key. Loading clears the change
 * flag, and saving writes only if the flag was raised since.
 */
#include "gameplay/sound/SoundStorableData.h"

#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "engine/storage/SettingsStore.h"

namespace Vessa {
namespace {

using namespace Engine;

constexpr std::string_view storeKey = "StoredSoundData";

}  // namespace

void SoundStorableData::Describe(Fields& fields) {
    fields("musicVolume", musicVolume)("soundVolume", soundVolume);
}

void SoundStorableData::Load() {
    // With nothing stored, the volumes and the change flag stay as they are.
    if (!SettingsStore::HasKey(storeKey)) return;
    if (!ReadRecord(SettingsStore::GetString(storeKey), *this)) Log::Warning("Cannot read the setting {}", storeKey);
    someValueChanged = false;
}

void SoundStorableData::Save() {
    // The exchange lowers the flag as it reads it, so a second save without a new change writes
    // nothing.
    if (std::exchange(someValueChanged, false)) SettingsStore::SetString(storeKey, WriteRecord(*this));
}

}  // namespace Vessa
