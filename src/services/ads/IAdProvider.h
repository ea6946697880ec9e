/*
 * Sets the boundary between an ad network and the flows that use it: requests go out as virtual
 * calls, and their outcomes come back as events. AdFlow keeps a plain pointer to the provider, so
 * the provider must stay alive for as long as a flow is attached.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Telvane {

struct AdProviderAdInfo {
    // Only this text replaces an empty name; networkName itself stays empty, and that is what
    // LeaveTrace passes on.
    std::string ToString() const { return networkName.empty() ? "UnknownNetwork" : networkName; }

    std::string networkName{};
};

struct AdProviderError {
    // Stays -1 until a provider fills in a code.
    int code = -1;
    std::string description{};
};

struct AdProviderPlacement {
    std::string placementName{};
    int rewardAmount = 0;
    std::string rewardName{};
};

enum class AdProviderBannerPosition { Bottom, Top };

/// An ad network as the three flows see it. It raises its events on the main thread, possibly inside the request.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    virtual void Initialize() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsInterstitialPlacementCapped(std::string_view placementName) const = 0;
    virtual void ShowInterstitial(std::string_view placementName) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsRewardedVideoPlacementCapped(std::string_view placementName) const = 0;
    virtual void ShowRewardedVideo(std::string_view placementName) = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void SetManualAdLoading(bool isManual) = 0;
    virtual bool IsBannerPlacementCapped(std::string_view placementName) const = 0;
    virtual void HideBanner() = 0;
    virtual void DisplayBanner() = 0;
    // Loading and showing are separate steps: the banner flow calls DisplayBanner or HideBanner
    // when BannerAdLoaded arrives.
    virtual void LoadAdaptiveBanner(AdProviderBannerPosition position, std::string_view placementName) = 0;

    using AdEvent = Engine::Event<const AdProviderAdInfo&>;
    using LoadFailedEvent = Engine::Event<const AdProviderError&>;
    using ShowFailedEvent = Engine::Event<const AdProviderError&, const AdProviderAdInfo&>;
    using PlacementEvent = Engine::Event<const AdProviderPlacement&, const AdProviderAdInfo&>;

    AdEvent InterstitialAdReady;
    LoadFailedEvent InterstitialAdLoadFailed;
    AdEvent InterstitialAdOpened;
    AdEvent InterstitialAdClicked;
    AdEvent InterstitialAdShowSucceeded;
    // The interstitial flow treats this and a failed load alike, as a failed result.
    ShowFailedEvent InterstitialAdShowFailed;
    AdEvent InterstitialAdClosed;

    // Rewarded videos have no event for a successful show, unlike interstitials.
    AdEvent RewardedVideoAdReady;
    LoadFailedEvent RewardedVideoAdLoadFailed;
    AdEvent RewardedVideoAdOpened;
    AdEvent RewardedVideoAdClosed;
    ShowFailedEvent RewardedVideoAdShowFailed;
    PlacementEvent RewardedVideoAdRewarded;
    PlacementEvent RewardedVideoAdClicked;

    // Only the loaded and load-failed events change the banner flow's state; the other four just
    // leave breadcrumbs.
    AdEvent BannerAdLoaded;
    LoadFailedEvent BannerAdLoadFailed;
    AdEvent BannerAdClicked;
    AdEvent BannerAdScreenPresented;
    AdEvent BannerAdScreenDismissed;
    AdEvent BannerAdLeftApplication;
};

}  // namespace Telvane
