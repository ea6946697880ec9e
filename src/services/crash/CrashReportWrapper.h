#pragma once

#include <string_view>

namespace Engine {
class Owner;
}

/// The game's door to the crash reporter. What comes before the publisher is ready is dropped, and nothing here fails.
namespace Vessa::CrashReportWrapper {

enum class CrashReportKeys { SessionStatus, LastAdNetwork, LastAdUnit, LastAdInstance, BannerStatus };

void LogBreadcrumb(std::string_view message);
void SetKey(CrashReportKeys key, std::string_view value);
/// Passes on the session's statuses and trips to the background, while `owner` lives.
void FollowSession(const Engine::Owner& owner);

}  // namespace Vessa::CrashReportWrapper
