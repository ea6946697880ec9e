#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "services/ads/AdViewInfo.h"

namespace Telvane {
class AdController;
}

namespace Vessa {

/// The stored counts of finished interstitials and paid rewarded videos.
struct AdsMonitorData {
    static constexpr std::string_view ppKey = "adsmtdt";

    void Describe(Engine::Fields& fields);

    int total_INTs = 0;
    int total_RVs = 0;
    std::vector<Engine::DateTime> last_INTs;  // oldest first
};

/// Counts the ads that were watched to their end, over this run of the game and over the install's life.
class AdsMonitor final : public Engine::Component {
public:
    static constexpr int last_INTs_Count = 5;

    /// Replaces the monitor with a new one.
    static void Init();
    static Engine::Ref<AdsMonitor> Instance() { return instance; }

    int Lifetime_INTs() const { return persistentData.total_INTs; }
    int Lifetime_RVs() const { return persistentData.total_RVs; }
    /// How many of the last few interstitials finished within this span.
    int GetLastINTsCount(Engine::TimeSpan timeSpan) const;

    int session_INTs = 0;
    int session_RVs = 0;

private:
    void Awake() override;
    // It counts only while enabled.
    void OnEnable() override;
    void OnDisable() override;
    void OnInterstitialResultEvent(const Telvane::AdViewInfo& info);
    void OnRewardedResultEvent(const Telvane::AdViewInfo& info);
    void Save();

    static inline Engine::Ref<AdsMonitor> instance;

    Engine::Ref<Telvane::AdController> ads;  // while enabled
    AdsMonitorData persistentData;
    bool someValueChanged = false;
};

}  // namespace Vessa
