#pragma once

#include "engine/scene/Component.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/AdViewInfo.h"

namespace Telvane {

class AdController;

/// A developer's window over the ad controller: the last outcomes, the pacing and the counters, with buttons that ask
/// for ads, ordinary ones (which fail or hide in this game) and forced ones. A small indicator in the corner shows
/// whether each kind is loaded, and opens the window on a tap. It lives on the controller's own object.
class AdControllerDebugger final : public Engine::Component {
public:
    static inline bool Visible = false;
    static inline bool MiniHudVisible = false;
    static constexpr float MiniHudSampleInterval = 1.0f;  // real seconds

    void Describe(Engine::Fields& fields) override;

private:
    void OnGui() override;
    void OnDestroy() override;
    void Subscribe();
    void DrawWindow();
    void DrawMiniHud();
    void OnInterstitialResult(const AdViewInfo& info);
    void OnRewardedResult(const AdViewInfo& info);
    void OnBannerShowChange();

    float backgroundOpacity = 0.72f;
    AdPlacement rewardedProbePlacement = AdPlacement::DefaultRewardedVideo;
    AdPlacement interstitialProbePlacement = AdPlacement::DefaultInterstitial;
    AdResult lastRewardedResult = AdResult::Unknown;
    AdResult lastInterstitialResult = AdResult::Unknown;
    std::string lastBannerStatus = "Unknown";
    double lastRewardedTime = -1;
    double lastInterstitialTime = -1;
    double lastBannerTime = -1;
    bool subscribed = false;
    double lastSampleTime = -10;
    bool interstitialLoaded = false;
    bool rewardedLoaded = false;
    float interstitialProgress = 0;
};

}  // namespace Telvane
