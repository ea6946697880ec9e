/*
 * Numbers full-screen requests and keeps at most one time-out running, since a new request drops
 * the old wait and a restart replaces it.
 */
#include "services/ads/FullScreenAdFlow.h"

#include "services/crash/CrashReportWrapper.h"

namespace Telvane {

int FullScreenAdFlow::NextRequest() {
    CancelTimeout();
    return ++requestVersion;
}

void FullScreenAdFlow::RestartTimeout(float seconds, const FullScreenFlowCallbacks& callbacks) {
    CancelTimeout();
    timeout = Engine::StartRoutine(*this, AwaitTimeout(seconds, callbacks));
}

Engine::Routine FullScreenAdFlow::AwaitTimeout(float seconds, const FullScreenFlowCallbacks& callbacks) {
    constexpr float foregroundPollSeconds = 0.25f;
    co_await Engine::UnscaledSeconds(seconds);
    // A wait that ends in the background is held and checked every 0.25 seconds, so OnTimeout
    // comes only once the app is in front.
    while (!callbacks.AppIsInForeground()) {
        co_await Engine::UnscaledSeconds(foregroundPollSeconds);
    }
    OnTimeout();
}

void FullScreenAdFlow::LeaveTrace(std::string_view breadcrumb, const AdProviderAdInfo& adInfo) {
    Vessa::CrashReportWrapper::LogBreadcrumb(breadcrumb);
    Vessa::CrashReportWrapper::SetKey(Vessa::CrashReportWrapper::CrashReportKeys::LastAdNetwork, adInfo.networkName);
}

}  // namespace Telvane
