// The ads' pacing record, and the monitor's count of views.

#include "StoredRecord.h"
#include "foundation/storage/StoredRecord.h"
#include "services/ads/AdStorableData.h"
#include "services/ads/AdsMonitor.h"

// Tries the input as the stored text of one of two records, which the first byte chooses. For
// either, the callback loads the record, saves it back and calls it used when no ".unread" copy
// has appeared.
void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    // The first byte chooses the record, so that one corpus serves both.
    if (input.empty()) return;
    // "m{}" tries "{}" as the monitor's record and "x{}" tries it as the pacing record; "m" alone
    // tries an empty text.
    const bool isMonitor = input.front() == 'm';
    input.remove_prefix(1);
    if (isMonitor) {
        CheckStoredRecord({std::string(Vessa::AdsMonitorData::ppKey),
                           [] {
                               Vessa::AdsMonitorData data;
                               UserPrefs::LoadRecord(Vessa::AdsMonitorData::ppKey, data);
                               UserPrefs::SaveRecord(Vessa::AdsMonitorData::ppKey, data);
                               return !Engine::SettingsStore::HasKey("adsmtdt.unread");
                           }},
                          input);
    } else {
        CheckStoredRecord({std::string(Telvane::AdStorableData::storageKey),
                           [] {
                               Telvane::AdStorableData data;
                               data.Load();
                               // Loading and saving change no value in between, so the flag is
                               // raised by hand before Save.
                               data.someValueChanged = true;
                               data.Save();
                               return !Engine::SettingsStore::HasKey("STORED_ADMANAGER_DATA.unread");
                           }},
                          input);
    }
}
