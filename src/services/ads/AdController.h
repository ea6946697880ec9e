#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "services/ads/AdStorableData.h"
#include "services/ads/BannerFlowCoordinator.h"
#include "services/ads/HalcynInterstitialTimeManager.h"
#include "services/ads/InterstitialFlowCoordinator.h"
#include "services/ads/RewardedFlowCoordinator.h"

namespace Telvane {

class AdControllerUI;

/// The game's one door to ads. Normal play offers none: every availability is false, and rewarded claims are granted
/// without a video. Only the debug dashboard forces one.
class AdController final : public Engine::Component,
                           private InterstitialFlowCallbacks,
                           private RewardedFlowCallbacks,
                           private BannerFlowCallbacks {
public:
    /// Made on first use.
    static AdController& Instance();
    /// Whether the result ends an interstitial's view.
    static bool InterstitialAdResultClosed(AdResult result);
    /// Whether the result ends a rewarded video's view.
    static bool RewardedAdResultClosed(AdResult result);
    /// Lends the outcome events a listener for as long as `owner` lives: a pay-out is counted only while one listens.
    static void ListenToOutcomes(const Engine::Owner& owner);

    /// Loads the stored record and connects the provider, once.
    void Init();
    bool IsConfigured() const { return adProvider != nullptr; }
    /// Nothing is preloaded while no ad is offered.
    void StartAdPreloadingIfAllowed() {}
    int CurrentLevel() const { return currentLevel; }
    /// Also reads the timing tables anew.
    void SetCurrentLevel(int level);

    bool CanShowInterstitial(AdPlacement /*placement*/, bool /*ignorePlayTime*/ = false) const { return false; }
    bool CanShowRewarded(AdPlacement /*placement*/) const { return false; }
    bool CanShowBanners() const { return false; }
    /// Hides the banner, whatever is asked.
    void ShowBanner(bool /*doShow*/) { bannerCoordinator.ShowBanner(false); }
    // These two fail, as nothing is available.
    void ShowInterstitial(AdPlacement placement, bool ignorePlayTime = false);
    void ShowRewarded(AdPlacement placement);
    void ForceShowInterstitial(AdPlacement placement);
    void ForceShowRewarded(AdPlacement placement);

    /// It expires by itself, in case a flow never ends.
    bool IsShowingAd() const;
    bool BannerIsShown() const { return bannerCoordinator.BannerIsShown(); }
    bool IsBannerLoading() const { return bannerCoordinator.IsBannerLoading(); }
    bool IsBannerLoaded() const { return bannerCoordinator.IsBannerLoaded(); }
    AdPlacement LastRewardedPlacement() const { return lastShowedRewardedPlacement; }
    bool HasInternetConnection() const override;

    // Counts over the install's life; -1 before `Init`.
    int GetIntStarted() const { return IsConfigured() ? persistentAdData.intStarted : -1; }
    int GetRVStarted() const { return IsConfigured() ? persistentAdData.rvStarted : -1; }
    int GetRVCompleted() const { return IsConfigured() ? persistentAdData.rvCompleted : -1; }

    // The pacing, in seconds of play, for the dashboard.
    float PlayTimeSinceInterstitial() const;
    float PlayTimeSinceRewarded() const;
    float PlayTimeToInterstitial(AdPlacement placement) const;
    float PlayTimeToRewarded(AdPlacement placement) const;
    float GetInterstitialIntervalForDebug(AdPlacement placement) const;

    /// A switch of the debug menu, which the reward mediators read.
    static inline bool debugYESADS = false;
    static inline Engine::Event<const RewardedAnomaly&> RewardedAnomalyEvent;

    Engine::Event<const AdViewInfo&> InterstitialResultEvent;
    Engine::Event<const AdViewInfo&> RewardedResultEvent;
    /// True when an ad starts to play sound, false when it stops.
    Engine::Event<bool> AdAudioEvent;
    Engine::Event<> BannerShowChange;

    InterstitialFlowCoordinator interstitialCoordinator{*this};
    RewardedFlowCoordinator rewardedCoordinator{*this};
    BannerFlowCoordinator bannerCoordinator{*this};
    std::optional<Vessa::HalcynInterstitialTimeManager> interstitialTimeManager;  // from `Init` on

private:
    void Update() override;
    void OnApplicationPause(bool paused) override { appInForeground = !paused; }
    void OnDestroy() override;

    // What the flows ask for.
    bool AppIsInForeground() const override { return appInForeground; }
    void AdSoundPlaying(bool playing) override { AdAudioEvent(playing); }
    void ShowProcessingOverlay() override;
    void HideProcessingOverlay() override;
    void SetIsCurrentlyShowingAd(bool showing) override;
    void SetPersistentDataDirty() override { persistentAdData.someValueChanged = true; }
    void ReturnFromInterstitialSession() override;
    void ReturnFromRewardedSession() override;
    void ResetInterstitialTimestamp() override;
    void ResetRewardedTimestamp() override;
    void DispatchResult(AdResult result) override;
    void DispatchResult(AdResult result, const std::string& location, AdFailReason failReason,
                        bool whenActive) override;
    void ReportAnomaly(const RewardedAnomaly& anomaly) override;
    void NotifyBannerShowChange() override { BannerShowChange(); }
    bool ShouldSuppressBanner() const override { return true; }
    bool ScheduleBannerPreloadAfterFailure(std::string_view /*reason*/) override { return true; }

    void BeginForcedShow(AdPlacement placement, Engine::Action<> onCloseButton);
    void OpenOverlay(Engine::Action<> onCloseButton, float closeButtonSeconds);
    Engine::Routine SendWhenActive(AdViewInfo info, int version);
    void SendRewarded(const AdViewInfo& info, int version);
    void CountCompletion(const std::string& location, int version);

    AdStorableData persistentAdData;
    std::unique_ptr<IAdProvider> adProvider;
    Engine::Ref<AdControllerUI> adControllerUI;
    std::optional<double> showingAdSince;  // real time
    AdPlacement lastShowedRewardedPlacement = AdPlacement::None;
    int lastGiveRewardVersion = 0;
    int currentLevel = 0;
    bool appInForeground = true;
};

}  // namespace Telvane
