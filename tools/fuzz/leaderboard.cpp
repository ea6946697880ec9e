// The leaderboard's rivals, stored as parallel lists.

#include "StoredRecord.h"
#include "progress/economy/LeaderboardStoredData.h"

// Puts the input through CheckStoredRecord as the leaderboard's record: a fresh object loads it
// and saves it back, and an ".unread" copy in the store means that the text was refused.
void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    using Vessa::LeaderboardStoredData;
    CheckStoredRecord({std::string(LeaderboardStoredData::storageKey),
                       [] {
                           LeaderboardStoredData data;
                           data.Load();
                           data.Save();
                           return !Engine::SettingsStore::HasKey("LeaderData.unread");
                       }},
                      input);
}
