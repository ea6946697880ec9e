#pragma once

#include "services/ads/IAdProvider.h"

namespace Telvane {

enum class AdUnit { Banner, RewardedVideo, Interstitial };

/// One thing that the publisher's ad service reports. What does not apply to its kind stays empty.
struct AdSdkNotice {
    enum class Kind {
        Ready,
        Unavailable,
        LoadFailed,
        ShowSucceeded,
        ShowFailed,
        Opened,
        Clicked,
        Rewarded,
        Closed,
        LeftApplication
    };

    Kind kind;
    AdUnit unit;
    AdProviderAdInfo adInfo{};
    AdProviderError error{};
    AdProviderPlacement placement{};
};

/// The ad part of the publisher's services.
class AdSdk {
public:
    virtual ~AdSdk() = default;

    /// Switches the service's own loading of ads off or on. False when it has no such setting.
    virtual bool SetManualLoading(bool isManual) = 0;
    virtual bool IsReady(AdUnit unit) const = 0;
    virtual void Load(AdUnit unit, std::string_view placementName) = 0;
    virtual void Show(AdUnit unit, std::string_view placementName) = 0;
    virtual void HideBanner() = 0;

    Engine::Event<const AdSdkNotice&> OnNotice;
};

}  // namespace Telvane
