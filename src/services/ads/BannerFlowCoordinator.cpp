/*
 * Runs the one banner from request to display. LoadBanner sends the request, OnLoaded or
 * OnLoadFailed takes the answer, and Display applies the outcome and records it for crash reports.
 * The wish to show is kept apart from the loading state, so a banner can be wanted before it has
 * loaded. After a failure either the host or this flow's own timer arranges the next attempt.
 */
#include "services/ads/BannerFlowCoordinator.h"

#include "services/crash/CrashReportWrapper.h"

namespace Telvane {

void BannerFlowCoordinator::Subscribe(IAdProvider& provider) {
    const auto breadcrumb = [](const char* text) {
        return [text](const AdProviderAdInfo&) { Vessa::CrashReportWrapper::LogBreadcrumb(text); };
    };
    Listen(provider.BannerAdLoaded, [this](const AdProviderAdInfo&) { OnLoaded(); });
    Listen(provider.BannerAdLoadFailed, [this](const AdProviderError&) { OnLoadFailed(); });
    Listen(provider.BannerAdClicked, breadcrumb("AD/Banner Clicked"));
    Listen(provider.BannerAdScreenPresented, breadcrumb("AD/Banner Screen Presented"));
    Listen(provider.BannerAdScreenDismissed, breadcrumb("AD/Banner Screen Dismissed"));
    Listen(provider.BannerAdLeftApplication, breadcrumb("AD/Banner Left Application"));
}

void BannerFlowCoordinator::Detach() {
    // Attach comes through here as well, so a retry begun for one provider can't end in a load on
    // the next.
    AdFlow::Detach();
    CancelBannerPreload();
}

void BannerFlowCoordinator::ShowBanner(bool /*doShow*/) {
    if (adProvider) {
        // Clearing the wish also covers a load still under way: OnLoaded will then leave the
        // banner hidden.
        bannerShouldDisplay = false;
        Display(false);
        callbacks.NotifyBannerShowChange();
    }
}

void BannerFlowCoordinator::ForceShowBanner() {
    if (!adProvider) return;
    bannerShouldDisplay = true;
    if (bannerDidLoad) {
        Display(true);
    } else if (!bannerIsLoading) {
        // The wish is already set, so OnLoaded can act on it. LoadBanner sends its own change
        // notice once the request is out, and returning here avoids a second one.
        return LoadBanner();
    }
    callbacks.NotifyBannerShowChange();
}

void BannerFlowCoordinator::LoadBanner() {
    CancelBannerPreload();
    if (bannerIsLoading || !adProvider) return;
    if (!callbacks.HasInternetConnection()) {
        callbacks.ScheduleBannerPreloadAfterFailure("Banner preload delayed - no connection");
        return;
    }
    // Both flags are set before the request because the provider may answer inside it. Set
    // afterwards, they would overwrite what OnLoaded had just stored and leave the banner loading
    // for ever.
    bannerIsLoading = true;
    bannerDidLoad = false;
    adProvider->LoadAdaptiveBanner(AdProviderBannerPosition::Bottom, defaultPlacementName);
    callbacks.NotifyBannerShowChange();
}

void BannerFlowCoordinator::OnLoaded() {
    bannerIsLoading = false;
    bannerDidLoad = true;
    callbacks.ResetBannerPreloadBackoff();
    Display(bannerShouldDisplay && !callbacks.ShouldSuppressBanner());
}

void BannerFlowCoordinator::OnLoadFailed() {
    bannerIsLoading = false;
    Vessa::CrashReportWrapper::LogBreadcrumb("AD/Banner failed to load");
    // True means the host has taken over the retry. On false the flow waits five seconds itself,
    // and checks suppression both before and after the wait.
    if (!callbacks.ScheduleBannerPreloadAfterFailure("Banner fetch after failed")) {
        CancelBannerPreload();
        if (!callbacks.ShouldSuppressBanner()) preload = Engine::StartRoutine(*this, LoadLater());
    }
}

void BannerFlowCoordinator::Display(bool visible) {
    if (visible) {
        adProvider->DisplayBanner();
    } else {
        adProvider->HideBanner();
    }
    Vessa::CrashReportWrapper::SetKey(Vessa::CrashReportWrapper::CrashReportKeys::BannerStatus,
                                      visible ? "visible" : "hidden");
}

Engine::Routine BannerFlowCoordinator::LoadLater() {
    co_await Engine::UnscaledSeconds(retrySeconds);
    if (!callbacks.ShouldSuppressBanner()) LoadBanner();
}

}  // namespace Telvane
