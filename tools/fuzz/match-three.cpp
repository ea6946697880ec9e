// The match-three game's record.

#include "StoredRecord.h"
#include "progress/economy/MatchThreeUserData.h"

// Runs the input through CheckStoredRecord as this game's record, where GetInstance does the
// loading and the absence of an ".unread" copy tells that the text was used.
void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    using Vessa::MatchThreeUserData;
    CheckStoredRecord({std::string(MatchThreeUserData::storageKey),
                       [] {
                           MatchThreeUserData data = MatchThreeUserData::GetInstance();
                           data.Save();
                           return !Engine::SettingsStore::HasKey("M3Data.unread");
                       }},
                      input);
}
