#pragma once

#include <string_view>

#include "services/ads/AdPlacement.h"

namespace Engine {
class Fields;
}

namespace Telvane {

/// The ad layer's stored counts and pacing clocks. Times are seconds of play.
struct AdStorableData {
    static constexpr std::string_view storageKey = "STORED_ADMANAGER_DATA";
    static constexpr float fixedFinishInterval = 20.0f;

    void Describe(Engine::Fields& fields);
    void Load();
    /// Writes only when `someValueChanged` is set.
    void Save();

    float interstitialFinishTimeInterval = fixedFinishInterval;
    float totalPlayTime = 0.0f;
    float totalPlayTimeOnInt = 0.0f;
    float totalPlayTimeOnRV = 0.0f;
    AdPlacement lastAdPlacementStarted = AdPlacement::None;
    bool lastAdPlacementWasCompleted = false;
    int intStarted = 0;
    int rvStarted = 0;
    int rvCompleted = 0;

    bool someValueChanged = false;  // not stored
};

}  // namespace Telvane
