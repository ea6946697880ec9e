/*
 * Loads, saves and resets the match-three record.
 */
#include "progress/economy/MatchThreeUserData.h"

#include "engine/core/Fields.h"
#include "foundation/storage/StoredRecord.h"

namespace Vessa {

// Each call gives a separate copy: changes to it reach the store only through its own Save, and
// other copies do not see them.
MatchThreeUserData MatchThreeUserData::GetInstance() {
    MatchThreeUserData data;
    data.Load();
    return data;
}

void MatchThreeUserData::Describe(Engine::Fields& fields) {
    fields("gamesPlayed", gamesPlayed)("currentUnlockedItems", currentUnlockedItems);
    fields("amountCoins", amountCoins)("amountCoinsBig", amountCoinsBig);
    fields("amountTickets", amountTickets)("amountRVTickets", amountRVTickets)("prizeSphere", prizeSphere);
}

void MatchThreeUserData::Load() {
    UserPrefs::LoadRecord(storageKey, *this);
}

void MatchThreeUserData::Save() {
    UserPrefs::SaveRecord(storageKey, *this);
}

void MatchThreeUserData::ResetCurrentGame() {
    // Everything but this count returns to its default, and nothing is stored until Save.
    const int played = gamesPlayed;
    *this = {};
    gamesPlayed = played;
}

}  // namespace Vessa
