/*
 * Breadcrumbs and keys, whether from direct calls or from the session's events, all pass through
 * Report, which drops them until the publisher is ready and logs a reporter's exception instead of
 * letting it reach the caller.
 */
#include "services/crash/CrashReportWrapper.h"

#include "foundation/session/SessionManager.h"
#include "services/OutsideServices.h"
#include "services/crash/CrashReporter.h"
#include "services/publisher/HalcynController.h"

namespace Vessa::CrashReportWrapper {
namespace {

template <class Call>
void Report(std::string_view operation, Call call) {
    if (!HalcynController::IsReady()) return;
    try {
        call(*OutsideServices::Get().crashReporter);
    } catch (const std::exception& failure) {
        Engine::Log::Error("Failed to {}: {}", operation, failure.what());
    }
}

}  // namespace

void LogBreadcrumb(std::string_view message) {
    Report("LogBreadcrumb", [&](CrashReporter& reporter) { reporter.Log(message); });
}

void SetKey(CrashReportKeys key, std::string_view value) {
    Report("SetKey", [&](CrashReporter& reporter) { reporter.SetCustomKey(Engine::EnumName(key), value); });
}

// The subscriptions may be made before the publisher is ready; Report tests readiness at each
// event, so early ones are dropped, not queued.
void FollowSession(const Engine::Owner& owner) {
    Telvane::SessionManager::OnBreadcrumb.Add(owner, LogBreadcrumb);
    Telvane::SessionManager::OnStatusTrailChanged.Add(
        owner, [](std::string_view trail) { SetKey(CrashReportKeys::SessionStatus, trail); });
}

}  // namespace Vessa::CrashReportWrapper
