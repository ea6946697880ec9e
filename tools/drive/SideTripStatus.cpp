// Status fields of the trips off the main road: the coins that the run has counted, those of the level that are taken,
// what the saved run holds while a bonus level is played, whether a hard section is there to be entered, and whether
// the run has entered it.

#include "RunningGame.h"
#include "Status.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/pickups/Collectable.h"

namespace Drive {
namespace {

using Engine::Json;

Json RunCoins() {
    const Vessa::SharedData* const shared = FindShared();
    return shared && shared->currGameplayData ? shared->currGameplayData->runCollectedPhysicalCoins : 0;
}

/// Of the campaign's current level; 0 while it is not loaded.
Json CoinsTaken() {
    const Vessa::SharedData* const shared = FindShared();
    if (!shared || !shared->levelManager || !shared->levelManager->CurrentLevel()) return 0;
    int taken = 0;
    for (const auto& collectable : shared->levelManager->CurrentLevel()->currentCollectables) {
        if (collectable && collectable->type == Vessa::CollectableTypes::coin && collectable->IsCollected()) ++taken;
    }
    return taken;
}

Json SavedRunCoins() {
    const Vessa::SharedData* const shared = FindShared();
    return shared && shared->resumeGameplayData ? shared->resumeGameplayData->runCollectedPhysicalCoins : -1;
}

/// What the saved run had taken of its level.
Json SavedCoinsTaken() {
    const Vessa::SharedData* const shared = FindShared();
    return shared && shared->resumeGameplayData
               ? static_cast<int>(shared->resumeGameplayData->resumeCollectables.size())
               : -1;
}

/// Whether the campaign's current level has a hard section that can be entered.
Json HardSection() {
    const Vessa::SharedData* const shared = FindShared();
    return shared && shared->levelManager && shared->levelManager->CurrentLevel() &&
           shared->levelManager->CurrentLevel()->HasActiveHardcoreSection();
}

/// Whether the run has been inside the hard section, past its lead-in.
Json HardSectionEntered() {
    const Vessa::SharedData* const shared = FindShared();
    return shared && shared->currGameplayData && shared->currGameplayData->hardSectionEntered;
}

const bool addedFields = AddStatusFields({
    {"hardSection", HardSection},
    {"hardSectionEntered", HardSectionEntered},
    {"runCoins", RunCoins},
    {"coinsTaken", CoinsTaken},
    {"savedRunCoins", SavedRunCoins},
    {"savedCoinsTaken", SavedCoinsTaken},
});

}  // namespace
}  // namespace Drive
