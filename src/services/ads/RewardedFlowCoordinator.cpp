/*
 * Follows one rewarded video from request to final result by turning the provider's events into
 * state changes and dispatched results. The caller takes the single in-flight flag, begins a
 * request, which clears the old request's state, and shows the video. Event handlers then feed
 * HandleResult, where reward and close each mark the request and either resolve it or start a wait
 * for the other. Timeouts, failures and the close button end in the same Finalize, which frees the
 * flag for the next show.
 */
#include "services/ads/RewardedFlowCoordinator.h"

#include <utility>

#include "engine/core/Enum.h"
#include "engine/core/Time.h"

namespace Telvane {

// The exchange tests and sets in one step: the first caller gets true, and later ones get false
// until Finalize clears the flag.
bool RewardedFlowCoordinator::TryEnterShowFlow() {
    return !std::exchange(showRequestInFlight, true);
}

int RewardedFlowCoordinator::BeginRequest(std::string_view location) {
    // Clears the flags of the previous request. A didFinalize left over from it would make this
    // video's close be ignored and its reward count as late.
    request = {};
    request.requestedLocation = request.resolvedLocation = location;
    return NextRequest();
}

void RewardedFlowCoordinator::ShowVideo(std::string_view placementName) {
    if (adProvider) adProvider->ShowRewardedVideo(placementName);
}

// Three small factories build the handlers. The one for failures takes any arguments, because the
// load and show failure events carry different ones and only the fixed reason matters here.
void RewardedFlowCoordinator::Subscribe(IAdProvider& provider) {
    const auto failure = [this](AdFailReason reason) {
        return [this, reason](const auto&...) { HandleResult(AdResult::Failed, {}, reason); };
    };
    const auto traced = [this](AdResult result, const char* breadcrumb) {
        return [this, result, breadcrumb](const AdProviderAdInfo& adInfo) {
            LeaveTrace(breadcrumb, adInfo);
            HandleResult(result, {}, AdFailReason::Unknown);
        };
    };
    const auto placed = [this](AdResult result) {
        return [this, result](const AdProviderPlacement& placement, const AdProviderAdInfo&) {
            HandleResult(result, placement.placementName, AdFailReason::Unknown);
        };
    };
    // Fetched changes no request state in HandleResult: it is only passed on to the listeners,
    // after the backoff has been reset.
    Listen(provider.RewardedVideoAdReady, [this](const AdProviderAdInfo&) {
        callbacks.ResetRewardedPreloadBackoff();
        HandleResult(AdResult::Fetched, {}, AdFailReason::Unknown);
    });
    Listen(provider.RewardedVideoAdLoadFailed, failure(AdFailReason::Unknown));
    Listen(provider.RewardedVideoAdOpened, traced(AdResult::Opened, "AD/RV Opened"));
    Listen(provider.RewardedVideoAdClosed, traced(AdResult::RewardedClosed, "AD/RV Closed"));
    Listen(provider.RewardedVideoAdShowFailed, failure(AdFailReason::SDKCallbackError));
    Listen(provider.RewardedVideoAdRewarded, placed(AdResult::RewardedReceivedReward));
    Listen(provider.RewardedVideoAdClicked, placed(AdResult::Clicked));
}

// A case that returns swallows the signal, while one that breaks lets it reach the listeners at
// the end.
void RewardedFlowCoordinator::HandleResult(AdResult result, std::string location, AdFailReason failReason) {
    if (location.empty()) location = request.requestedLocation;
    switch (result) {
        case AdResult::Failed:
            // A request refused because an ad is playing is not that ad's failure.
            if (failReason != AdFailReason::CurrentlyShowingAd) Fail(failReason);
            break;
        case AdResult::Opened:
            // An Opened that arrives after the close, or with no show in flight, must not turn the
            // ad sound state on, since no later close would turn it off again.
            if (request.didClose || !showRequestInFlight) return;
            callbacks.AdSoundPlaying(true);
            break;
        case AdResult::RewardedClosed:
            if (request.didFinalize) return;
            LeaveVideo();
            AwaitOtherSignal(location);
            break;
        case AdResult::RewardedReceivedReward:
        case AdResult::RewardedFinished_GiveReward:
            // The request has already ended, so the reward is neither granted nor dispatched, only
            // reported.
            if (request.didFinalize) return ReportLateReward(location);
            request.didReward = true;
            AwaitOtherSignal(location);
            break;
        case AdResult::RewardedFinished_NoReward:
            if (request.didFinalize) return;
            break;
        default: break;
    }
    // When a close or reward completes the pair, Resolve has already dispatched the final result
    // by now, and the signal itself follows it.
    callbacks.DispatchResult(result, location, failReason, false);
}

void RewardedFlowCoordinator::HandleCloseButtonPressed() {
    if (!request.didReward) {
        HandleResult(AdResult::Failed, request.resolvedLocation, AdFailReason::NoSDKCallback);
    } else if (!request.didFinalize) {
        // The button ends the video as a close would: without this the session stayed in the video's status and
        // the game's sound stayed muted after a reward that no close followed.
        LeaveVideo();
        // LeaveVideo has just set didClose, so this reward signal finds both flags set and
        // resolves at once instead of starting another 60-second wait.
        HandleResult(AdResult::RewardedFinished_GiveReward, request.resolvedLocation, AdFailReason::None);
    }
}

// Ends a wait for the second signal: a reward with no close still gives the reward, a close with
// no reward gives RewardedFinished_NoReward.
void RewardedFlowCoordinator::OnTimeout() {
    // A reward that no close followed: the video is left as at a close, session status included, or the session
    // would stay in the video's status for good.
    if (!request.didClose) LeaveVideo();
    Resolve(false);
}

void RewardedFlowCoordinator::LeaveVideo() {
    request.didClose = true;
    callbacks.ReturnFromRewardedSession();
    callbacks.AdSoundPlaying(false);
}

// The first signal shows the overlay and starts the wait, the second resolves. For example, a
// close at second 10 waits 4 seconds: a reward at 12 resolves with the reward, while silence until
// 14 leads to OnTimeout and no reward. The wait after a reward is 60 seconds.
void RewardedFlowCoordinator::AwaitOtherSignal(const std::string& location) {
    request.resolvedLocation = location;
    callbacks.ShowProcessingOverlay();
    if (request.didReward && request.didClose) {
        Resolve(true);
    } else {
        RestartTimeout(request.didReward ? rewardToCloseTimeoutSeconds : closeToRewardTimeoutSeconds, callbacks);
    }
}

// Only ends the request and plans the next load; the Failed result itself is dispatched by
// HandleResult afterwards. A capped placement plans no load.
void RewardedFlowCoordinator::Fail(AdFailReason failReason) {
    LeaveVideo();
    Finalize(AdResult::Failed);
    if (failReason != AdFailReason::PlacementCapped) {
        callbacks.ScheduleRewardedPreloadAfterFailure("RV fetch after failed");
    }
}

void RewardedFlowCoordinator::Resolve(bool whenActive) {
    const AdResult result =
        request.didReward ? AdResult::RewardedFinished_GiveReward : AdResult::RewardedFinished_NoReward;
    // Comes before the dispatch, so that a listener reacting to the result already finds no show
    // in flight.
    Finalize(result);
    if (request.didReward) callbacks.ResetRewardedTimestamp();
    callbacks.DispatchResult(result, request.resolvedLocation, AdFailReason::None, whenActive);
    callbacks.ScheduleRewardedPreload(RewardedFlowCallbacks::reloadSeconds, "RV fetch after resolved");
}

void RewardedFlowCoordinator::Finalize(AdResult result) {
    // A failure with no show in flight, such as that of a load, is the result of no request.
    if (!request.didFinalize && (showRequestInFlight || result != AdResult::Failed)) {
        // Only the first result is recorded, so a later failure cannot overwrite it or move the
        // time from which a late reward is measured.
        request.finalizedResult = result;
        request.finalizedTime = Engine::Time::RealtimeSinceStartup();
    }
    request.didFinalize = true;
    showRequestInFlight = false;
    CancelTimeout();
    callbacks.HideProcessingOverlay();
    callbacks.SetIsCurrentlyShowingAd(false);
}

// Reports only when the request ended without its reward; a repeated reward after a granted one
// stays silent. If the wait ran out at second 14 and the reward comes at 20, the report says 6
// seconds.
void RewardedFlowCoordinator::ReportLateReward(const std::string& location) {
    if (request.finalizedResult == AdResult::RewardedFinished_NoReward || request.finalizedResult == AdResult::Failed) {
        callbacks.ReportAnomaly(
            {.type = "late_reward",
             .placement = location,
             .context = Engine::EnumName(request.finalizedResult),
             .requestVersion = RequestVersion(),
             .seconds = static_cast<float>(Engine::Time::RealtimeSinceStartup() - request.finalizedTime)});
    }
}

}  // namespace Telvane
