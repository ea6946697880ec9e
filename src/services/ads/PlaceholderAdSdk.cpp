/*
 * Imitates an ad network with timed waits: a load answers after half a second, and a full-screen
 * ad opens at once and ends after three seconds. The chosen behaviour is read at each step, so a
 * change made during a wait alters how it ends.
 */
#include "services/ads/PlaceholderAdSdk.h"

namespace Telvane {

using Kind = AdSdkNotice::Kind;

bool PlaceholderAdSdk::IsReady(AdUnit unit) const {
    return unit == AdUnit::Banner ? isBannerLoaded : behaviour != Behaviour::NoFill;
}

void PlaceholderAdSdk::Load(AdUnit unit, std::string_view /*placementName*/) {
    Engine::StartRoutine(*this, Fetch(unit));
}

void PlaceholderAdSdk::Show(AdUnit unit, std::string_view placementName) {
    if (unit == AdUnit::Banner) {
        // A show before the load has finished isn't remembered; the banner needs another Show
        // afterwards.
        isBannerShown = isBannerLoaded;
    } else if (behaviour == Behaviour::FailsToShow) {
        Report(Kind::ShowFailed, unit);
    } else {
        shownPlacement = placementName;
        Engine::StartRoutine(*this, Play(unit));
    }
}

void PlaceholderAdSdk::Report(Kind kind, AdUnit unit) {
    OnNotice({.kind = kind, .unit = unit, .adInfo = {"Placeholder"}, .placement = {shownPlacement, 1, "reward"}});
}

Engine::Routine PlaceholderAdSdk::Fetch(AdUnit unit) {
    co_await Engine::UnscaledSeconds(loadSeconds);
    const bool filled = behaviour != Behaviour::NoFill;
    if (unit == AdUnit::Banner) isBannerLoaded = filled;
    Report(filled ? Kind::Ready : Kind::LoadFailed, unit);
}

Engine::Routine PlaceholderAdSdk::Play(AdUnit unit) {
    Report(Kind::ShowSucceeded, unit);
    Report(Kind::Opened, unit);
    co_await Engine::UnscaledSeconds(playSeconds);
    // The reward is reported before the close, and NeverCloses still pays it.
    if (unit == AdUnit::RewardedVideo && behaviour != Behaviour::ClosesWithoutReward) Report(Kind::Rewarded, unit);
    if (behaviour != Behaviour::NeverCloses) Report(Kind::Closed, unit);
}

}  // namespace Telvane
