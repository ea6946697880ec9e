/*
 * Keeps the ad counts and pacing clocks in one stored record, whose field names Describe lists for
 * loading and saving alike.
 */
#include "services/ads/AdStorableData.h"

#include <utility>

#include "engine/core/Fields.h"
#include "foundation/storage/StoredRecord.h"

namespace Telvane {

void AdStorableData::Describe(Engine::Fields& fields) {
    fields("InterstitialFinishTimeInterval", interstitialFinishTimeInterval)("TotalPlayTime", totalPlayTime);
    fields("TotalPlayTimeOnInt", totalPlayTimeOnInt)("TotalPlayTimeOnRV", totalPlayTimeOnRV);
    fields("lastAdPlacementStarted", lastAdPlacementStarted)("lastAdPlacementWasCompleted",
                                                             lastAdPlacementWasCompleted);
    fields("intStarted", intStarted)("rvStarted", rvStarted)("rvCompleted", rvCompleted);
}

void AdStorableData::Load() {
    UserPrefs::LoadRecord(storageKey, *this);
    // Whatever interval the record held is replaced by the fixed 20 seconds, so a new constant
    // also takes effect on old saves.
    interstitialFinishTimeInterval = fixedFinishInterval;
    someValueChanged = false;
}

void AdStorableData::Save() {
    if (std::exchange(someValueChanged, false)) UserPrefs::SaveRecord(storageKey, *this);
}

}  // namespace Telvane
