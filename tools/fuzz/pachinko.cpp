// The pachinko game's record, as the finish's games load it.

#include "StoredRecord.h"
#include "progress/economy/PachinkoUserData.h"

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    using Vessa::PachinkoUserData;
    CheckStoredRecord({std::string(PachinkoUserData::storageKey),
                       [] {
                           PachinkoUserData data = PachinkoUserData::GetInstance();
                           // The lists that the board reads by index are always whole.
                           Require(data.prizesHits.size() == PachinkoUserData::prizesCount &&
                                       data.targetsCoins.size() == PachinkoUserData::targetsCount,
                                   "the lists have the board's lengths");
                           data.Save();
                           return !Engine::SettingsStore::HasKey("PachinkoData.unread");
                       }},
                      input);
}
