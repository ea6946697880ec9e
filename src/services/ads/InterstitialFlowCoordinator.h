#pragma once

#include "services/ads/AdViewInfo.h"
#include "services/ads/FullScreenAdFlow.h"

namespace Telvane {

/// What an interstitial's flow asks of the game.
class InterstitialFlowCallbacks : public FullScreenFlowCallbacks {
public:
    virtual void ReturnFromInterstitialSession() {}
    virtual void ScheduleInterstitialPreload(float /*seconds*/, std::string_view /*reason*/) {}
    virtual void ScheduleInterstitialPreloadAfterFailure(std::string_view reason) {
        ScheduleInterstitialPreload(reloadAfterFailureSeconds, reason);
    }
    virtual void ResetInterstitialPreloadBackoff() {}
    /// Restarts the clock that paces interstitials.
    virtual void ResetInterstitialTimestamp() {}
    virtual void SetPersistentDataDirty() {}
    virtual void DispatchResult(AdResult /*result*/) {}

protected:
    ~InterstitialFlowCallbacks() = default;
};

/// Follows one interstitial from the request to its end. A view that opens and never closes counts as finished.
class InterstitialFlowCoordinator final : public FullScreenAdFlow {
public:
    static constexpr float openToCloseTimeoutSeconds = 45.0f;

    explicit InterstitialFlowCoordinator(InterstitialFlowCallbacks& host) : callbacks(host) {}

    bool IsReady() const { return adProvider && adProvider->IsInterstitialReady(); }
    /// Gives the request's number.
    int BeginRequest();
    void ShowAd(std::string_view placementName);
    void HandleResult(AdResult result);
    void HandleCloseButtonPressed() { HandleResult(AdResult::Failed); }

private:
    void Subscribe(IAdProvider& provider) override;
    void OnTimeout() override { HandleResult(AdResult::InterstitialFinished); }
    void EndView(AdResult result);

    InterstitialFlowCallbacks& callbacks;
    bool didFinish = false;
};

}  // namespace Telvane
