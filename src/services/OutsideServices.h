#pragma once

#include <memory>

namespace Telvane {
class AdSdk;
}

namespace Vessa {

class AccountSdk;
class CrashReporter;
class GamesService;
class NotificationCenter;
class PublisherSdk;

/// Everything that the game would reach over a network or through the device. Each starts as a local stand-in that
/// keeps to the data folder; a port or a test replaces one before it is first used.
struct OutsideServices {
    static OutsideServices& Get();

    OutsideServices();

    std::shared_ptr<PublisherSdk> publisher;
    std::shared_ptr<Telvane::AdSdk> ads;
    std::shared_ptr<AccountSdk> account;
    std::shared_ptr<GamesService> games;
    std::shared_ptr<CrashReporter> crashReporter;
    std::shared_ptr<NotificationCenter> notifications;
};

}  // namespace Vessa
