/*
 * Translates between the game's ad provider interface and the ad SDK. Show calls check readiness
 * first and raise a failure event themselves when nothing is ready. In the other direction, all
 * SDK notices enter through Relay, which is connected by Initialize, and are sorted by ad unit and
 * then by kind into the matching provider event. The rewarded side also remembers whether a
 * requested load is still unanswered and which placement was last shown.
 */
#include "services/ads/VerdelAdProvider.h"

#include <utility>

#include "engine/core/Log.h"

namespace Telvane {

using Kind = AdSdkNotice::Kind;

// Repeated calls do nothing; a second subscription would raise each event twice.
void VerdelAdProvider::Initialize() {
    if (!std::exchange(isInitialized, true)) {
        SetManualAdLoading(true);
        sdk.OnNotice.Add(*this, &VerdelAdProvider::Relay);
    }
}

// A refusal is only logged, so Initialize still goes on to connect the notices.
void VerdelAdProvider::SetManualAdLoading(bool isManual) {
    if (!sdk.SetManualLoading(isManual)) {
        Engine::Log::Warning(
            "AD_CONTROLLER:VerdelAdProvider: Vovud30 settings unavailable; cannot configure manual ad loading.");
    }
}

void VerdelAdProvider::ShowInterstitial(std::string_view placementName) {
    if (IsInterstitialReady()) {
        sdk.Show(AdUnit::Interstitial, placementName);
    } else {
        // The SDK was never asked to show, so the failure is raised here, with empty ad info,
        // before a new load is requested. The rewarded counterpart requests no load:
        // RewardedFlowCoordinator plans one when it handles the failure.
        InterstitialAdShowFailed({notReadyCode, "Interstitial not ready"}, {});
        LoadInterstitial();
    }
}

void VerdelAdProvider::ShowRewardedVideo(std::string_view placementName) {
    if (IsRewardedVideoAvailable()) {
        // Kept for Clicked notices, whose relay takes the placement from here. It is set before
        // Show so that a notice raised during that call already finds it.
        lastRewardedPlacementName = placementName;
        sdk.Show(AdUnit::RewardedVideo, placementName);
    } else {
        RewardedVideoAdShowFailed({notReadyCode, "Rewarded not ready"}, {});
    }
}

void VerdelAdProvider::LoadRewardedVideo() {
    // A load counts as pending only if no video is ready yet, so a failure to load while one is
    // available is not passed on. The flag is set before Load, in case the SDK answers within the
    // call.
    isRewardedLoadPending = !IsRewardedVideoAvailable();
    sdk.Load(AdUnit::RewardedVideo, {});
}

void VerdelAdProvider::Relay(const AdSdkNotice& notice) {
    switch (notice.unit) {
        case AdUnit::Banner: return RelayBanner(notice);
        case AdUnit::Interstitial: return RelayInterstitial(notice);
        case AdUnit::RewardedVideo: return RelayRewarded(notice);
    }
}

// Kinds with no case here, such as ShowFailed, are dropped for banners.
void VerdelAdProvider::RelayBanner(const AdSdkNotice& notice) {
    switch (notice.kind) {
        case Kind::Ready: return BannerAdLoaded(notice.adInfo);
        case Kind::LoadFailed: return BannerAdLoadFailed(notice.error);
        case Kind::Opened: return BannerAdScreenPresented(notice.adInfo);
        case Kind::Clicked: return BannerAdClicked(notice.adInfo);
        case Kind::Closed: return BannerAdScreenDismissed(notice.adInfo);
        case Kind::LeftApplication: return BannerAdLeftApplication(notice.adInfo);
        default: return;
    }
}

void VerdelAdProvider::RelayInterstitial(const AdSdkNotice& notice) {
    switch (notice.kind) {
        case Kind::Ready: return InterstitialAdReady(notice.adInfo);
        case Kind::LoadFailed: return InterstitialAdLoadFailed(notice.error);
        case Kind::ShowSucceeded: return InterstitialAdShowSucceeded(notice.adInfo);
        case Kind::ShowFailed: return InterstitialAdShowFailed(notice.error, notice.adInfo);
        case Kind::Opened: return InterstitialAdOpened(notice.adInfo);
        case Kind::Clicked: return InterstitialAdClicked(notice.adInfo);
        case Kind::Closed: return InterstitialAdClosed(notice.adInfo);
        default: return;
    }
}

void VerdelAdProvider::RelayRewarded(const AdSdkNotice& notice) {
    switch (notice.kind) {
        // The flag is cleared before the event, so a handler that starts another load does not
        // have its own pending mark wiped.
        case Kind::Ready: isRewardedLoadPending = false; return RewardedVideoAdReady(notice.adInfo);
        // The SDK may report the lack of a video without an error, so one is made up here. With no
        // load pending, the notice is dropped.
        case Kind::Unavailable:
            return FailPendingRewardedLoad({notReadyCode, "Rewarded unavailable after load request"});
        case Kind::LoadFailed: return FailPendingRewardedLoad(notice.error);
        case Kind::ShowFailed: return RewardedVideoAdShowFailed(notice.error, notice.adInfo);
        case Kind::Opened: return RewardedVideoAdOpened(notice.adInfo);
        case Kind::Clicked: return RewardedVideoAdClicked({.placementName = lastRewardedPlacementName}, notice.adInfo);
        case Kind::Rewarded: return RewardedVideoAdRewarded(notice.placement, notice.adInfo);
        case Kind::Closed: return RewardedVideoAdClosed(notice.adInfo);
        default: return;
    }
}

// Raises at most one failure for each pending load: if Unavailable is followed by LoadFailed, the
// second finds the flag cleared. Clearing it first also lets a handler request a new load at once.
void VerdelAdProvider::FailPendingRewardedLoad(const AdProviderError& error) {
    if (std::exchange(isRewardedLoadPending, false)) RewardedVideoAdLoadFailed(error);
}

}  // namespace Telvane
