/*
 * Fills each service slot with its local implementation as the object is built, so a caller finds
 * none of them empty.
 */
#include "services/OutsideServices.h"

#include "engine/runtime/PerRun.h"
#include "services/account/LocalProfile.h"
#include "services/ads/PlaceholderAdSdk.h"
#include "services/crash/LocalCrashReporter.h"
#include "services/notifications/LocalNotificationCenter.h"
#include "services/publisher/LocalPublisher.h"

namespace Vessa {

OutsideServices& OutsideServices::Get() {
    return Engine::PerRun<OutsideServices>();
}

OutsideServices::OutsideServices()
    : publisher(std::make_shared<LocalPublisher>()),
      ads(std::make_shared<Telvane::PlaceholderAdSdk>()),
      crashReporter(std::make_shared<LocalCrashReporter>()),
      notifications(std::make_shared<LocalNotificationCenter>()) {
    // One profile serves as both account and games service, so the two always report the same
    // sign-in state.
    const auto profile = std::make_shared<LocalProfile>();
    account = profile;
    games = profile;
}

}  // namespace Vessa
