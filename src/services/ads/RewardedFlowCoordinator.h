#pragma once

#include "services/ads/AdViewInfo.h"
#include "services/ads/FullScreenAdFlow.h"
#include "services/ads/RewardedAnomaly.h"

namespace Telvane {

/// What a rewarded video's flow asks of the game.
class RewardedFlowCallbacks : public FullScreenFlowCallbacks {
public:
    virtual void ReturnFromRewardedSession() {}
    virtual void ShowProcessingOverlay() {}
    virtual void ScheduleRewardedPreload(float /*seconds*/, std::string_view /*reason*/) {}
    virtual void ScheduleRewardedPreloadAfterFailure(std::string_view reason) {
        ScheduleRewardedPreload(reloadAfterFailureSeconds, reason);
    }
    virtual void ResetRewardedPreloadBackoff() {}
    virtual void ResetRewardedTimestamp() {}
    /// With `whenActive`, listeners are to hear of it only once the game is in the foreground again.
    virtual void DispatchResult(AdResult /*result*/, const std::string& /*location*/, AdFailReason /*failReason*/,
                                bool /*whenActive*/) {}
    virtual void ReportAnomaly(const RewardedAnomaly& /*anomaly*/) {}

protected:
    ~RewardedFlowCallbacks() = default;
};

/// Follows one rewarded video to its single final result. The network's two signals, the reward and the close, may
/// come in either order, late or never.
class RewardedFlowCoordinator final : public FullScreenAdFlow {
public:
    static constexpr float rewardToCloseTimeoutSeconds = 60.0f;
    static constexpr float closeToRewardTimeoutSeconds = 4.0f;

    explicit RewardedFlowCoordinator(RewardedFlowCallbacks& host) : callbacks(host) {}

    bool IsVideoAvailable() const { return adProvider && adProvider->IsRewardedVideoAvailable(); }
    bool ShowRequestInFlight() const { return showRequestInFlight; }
    /// False while another show is in flight.
    bool TryEnterShowFlow();
    /// Gives the request's number.
    int BeginRequest(std::string_view location);
    void ShowVideo(std::string_view placementName);
    /// An empty location means that of the request.
    void HandleResult(AdResult result, std::string location, AdFailReason failReason);
    /// Ends the request: with its reward when that was granted, else as a failure.
    void HandleCloseButtonPressed();

private:
    struct Request {
        std::string requestedLocation;
        std::string resolvedLocation;  // the last one that the network named
        bool didReward = false;
        bool didClose = false;
        bool didFinalize = false;
        AdResult finalizedResult = AdResult::Unknown;
        double finalizedTime = 0.0;  // real time
    };

    void Subscribe(IAdProvider& provider) override;
    void OnTimeout() override;
    void LeaveVideo();
    void AwaitOtherSignal(const std::string& location);
    void Fail(AdFailReason failReason);
    void Resolve(bool whenActive);
    void Finalize(AdResult result);
    void ReportLateReward(const std::string& location);

    RewardedFlowCallbacks& callbacks;
    Request request;
    bool showRequestInFlight = false;
};

}  // namespace Telvane
