#pragma once

#include "services/ads/AdSdk.h"

namespace Telvane {

/// The ad provider over the publisher's ad service. It holds no rules: it only translates.
class VerdelAdProvider final : public IAdProvider, public Engine::Owner {
public:
    /// The code of the errors that this provider makes itself.
    static constexpr int notReadyCode = 509;

    explicit VerdelAdProvider(AdSdk& adSdk) : sdk(adSdk) {}

    void Initialize() override;
    void SetManualAdLoading(bool isManual) override;

    bool IsInterstitialReady() const override { return sdk.IsReady(AdUnit::Interstitial); }
    bool IsInterstitialPlacementCapped(std::string_view /*placementName*/) const override { return false; }
    void ShowInterstitial(std::string_view placementName) override;
    void LoadInterstitial() override { sdk.Load(AdUnit::Interstitial, {}); }

    bool IsRewardedVideoAvailable() const override { return sdk.IsReady(AdUnit::RewardedVideo); }
    bool IsRewardedVideoPlacementCapped(std::string_view /*placementName*/) const override { return false; }
    void ShowRewardedVideo(std::string_view placementName) override;
    void LoadRewardedVideo() override;

    bool IsBannerPlacementCapped(std::string_view /*placementName*/) const override { return false; }
    void HideBanner() override { sdk.HideBanner(); }
    void DisplayBanner() override { sdk.Show(AdUnit::Banner, {}); }
    /// The service places the banner itself.
    void LoadAdaptiveBanner(AdProviderBannerPosition /*position*/, std::string_view placementName) override {
        sdk.Load(AdUnit::Banner, placementName);
    }

private:
    void Relay(const AdSdkNotice& notice);
    void RelayBanner(const AdSdkNotice& notice);
    void RelayInterstitial(const AdSdkNotice& notice);
    void RelayRewarded(const AdSdkNotice& notice);
    void FailPendingRewardedLoad(const AdProviderError& error);

    AdSdk& sdk;
    bool isInitialized = false;
    bool isRewardedLoadPending = false;
    std::string lastRewardedPlacementName;
};

}  // namespace Telvane
