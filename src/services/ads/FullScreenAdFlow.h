#pragma once

#include "engine/core/Routine.h"
#include "services/ads/AdFlow.h"

namespace Telvane {

/// The effects that an interstitial and a rewarded video both have on the game. Each does nothing unless overridden.
class FullScreenFlowCallbacks {
public:
    static constexpr float reloadSeconds = 1.0f;
    static constexpr float reloadAfterFailureSeconds = 5.0f;

    virtual bool AppIsInForeground() const { return true; }
    /// The game's sound yields while this is true.
    virtual void AdSoundPlaying(bool /*playing*/) {}
    virtual void HideProcessingOverlay() {}
    virtual void SetIsCurrentlyShowingAd(bool /*showing*/) {}

protected:
    ~FullScreenFlowCallbacks() = default;
};

/// A flow that follows one numbered request at a time, and does not wait for ever on a network that falls silent.
class FullScreenAdFlow : public AdFlow {
public:
    int RequestVersion() const { return requestVersion; }
    void CancelTimeout() { timeout.Stop(); }

protected:
    /// Drops the wait of the request before. Gives the new request's number.
    int NextRequest();
    /// Calls `OnTimeout` after this much real time, but not while the ad keeps the game in the background.
    void RestartTimeout(float seconds, const FullScreenFlowCallbacks& callbacks);
    virtual void OnTimeout() = 0;
    /// Notes a step of a view, and its network, for crash reports.
    static void LeaveTrace(std::string_view breadcrumb, const AdProviderAdInfo& adInfo);

private:
    Engine::Routine AwaitTimeout(float seconds, const FullScreenFlowCallbacks& callbacks);

    Engine::RoutineHandle timeout;
    int requestVersion = 0;
};

}  // namespace Telvane
