/*
 * Translates the provider's interstitial events into results and passes them through HandleResult,
 * as the time-out and the close button do. HandleResult drops late news, keeps the time-out, ends
 * the view when needed and tells the host last. BeginRequest must come before each new view,
 * because it clears the finished mark that would otherwise block its opening and close.
 */
#include "services/ads/InterstitialFlowCoordinator.h"

namespace Telvane {

int InterstitialFlowCoordinator::BeginRequest() {
    didFinish = false;
    return NextRequest();
}

void InterstitialFlowCoordinator::ShowAd(std::string_view placementName) {
    if (adProvider) adProvider->ShowInterstitial(placementName);
}

void InterstitialFlowCoordinator::Subscribe(IAdProvider& provider) {
    const auto signal = [this](AdResult result) { return [this, result](const auto&...) { HandleResult(result); }; };
    Listen(provider.InterstitialAdReady, [this](const AdProviderAdInfo&) {
        callbacks.ResetInterstitialPreloadBackoff();
        HandleResult(AdResult::Fetched);
    });
    Listen(provider.InterstitialAdLoadFailed, signal(AdResult::Failed));
    Listen(provider.InterstitialAdOpened, [this](const AdProviderAdInfo& adInfo) {
        HandleResult(AdResult::Opened);
        LeaveTrace("AD/INT Opened", adInfo);
    });
    Listen(provider.InterstitialAdClicked, signal(AdResult::Clicked));
    Listen(provider.InterstitialAdShowSucceeded, signal(AdResult::WillOpen));
    Listen(provider.InterstitialAdShowFailed, signal(AdResult::Failed));
    Listen(provider.InterstitialAdClosed, [this](const AdProviderAdInfo& adInfo) {
        HandleResult(AdResult::InterstitialFinished);
        LeaveTrace("AD/INT Closed", adInfo);
    });
}

void InterstitialFlowCoordinator::HandleResult(AdResult result) {
    const bool opens = result == AdResult::WillOpen || result == AdResult::Opened;
    const bool finishes = result == AdResult::InterstitialFinished;
    // Fetched is let through even after the finish, since the load of the next ad may report
    // before the next BeginRequest.
    if (didFinish && (opens || finishes)) {
        // Late news of a view that is over and counted: a close after the time-out ended it would run the end
        // steps again and tell the listeners of a second finished view, so it is dropped as a late open is.
        return;
    }
    didFinish = didFinish || finishes;

    if (opens) {
        callbacks.AdSoundPlaying(true);
        callbacks.SetPersistentDataDirty();
        // WillOpen and Opened each restart the wait, so it runs from the later one: reports at 0
        // and 2 seconds put the time-out at 47.
        RestartTimeout(openToCloseTimeoutSeconds, callbacks);
    } else if (finishes || result == AdResult::Failed) {
        EndView(result);
    }
    // The pacing clock restarts at the opening and again at the finish, so the time spent watching
    // doesn't count towards the next ad. A failure leaves it alone.
    if (finishes || result == AdResult::Opened) callbacks.ResetInterstitialTimestamp();
    callbacks.DispatchResult(result);
}

void InterstitialFlowCoordinator::EndView(AdResult result) {
    CancelTimeout();
    callbacks.ReturnFromInterstitialSession();
    callbacks.HideProcessingOverlay();
    callbacks.AdSoundPlaying(false);
    // Unless the host overrides it, a failure waits five seconds before the next load, against one
    // second after a finished view.
    if (result == AdResult::Failed) {
        callbacks.ScheduleInterstitialPreloadAfterFailure("Int failed");
    } else {
        callbacks.ScheduleInterstitialPreload(InterstitialFlowCallbacks::reloadSeconds, "Int finished");
    }
    callbacks.SetIsCurrentlyShowingAd(false);
}

}  // namespace Telvane
