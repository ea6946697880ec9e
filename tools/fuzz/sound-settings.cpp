// The player's two volumes.

#include <algorithm>

#include "StoredRecord.h"
#include "gameplay/sound/SoundStorableData.h"

// Loads and saves the volumes inside CheckStoredRecord, and judges by the messages logged
// meanwhile whether the record was read: one that names "StoredSoundData" means it was not.
void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    CheckStoredRecord({"StoredSoundData",
                       [] {
                           // Drops earlier messages, which could otherwise be taken for a fault of
                           // this load.
                           TakeMessages();
                           Vessa::SoundStorableData data;
                           data.Load();
                           const std::vector<std::string> messages = TakeMessages();
                           const bool isRead = std::ranges::none_of(messages, [](const std::string& message) {
                               return message.find("StoredSoundData") != std::string::npos;
                           });
                           // Nothing here changes the volumes, so the data is marked by hand
                           // before Save.
                           data.MarkForSaving();
                           data.Save();
                           return isRead;
                       },
                       false},
                      input);
}
