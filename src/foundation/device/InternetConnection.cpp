/*
 * Runs a repeating network check on a component that is created on first use. Update starts the
 * Check routine, which pings only when there is a network route, and the static questions return
 * the flags it last stored.
 */
#include "foundation/device/InternetConnection.h"

#include "engine/device/Application.h"
#include "engine/device/Ping.h"
#include "foundation/resources/ResourceHandler.h"

namespace Telvane {
namespace {

constexpr double checkInterval = 10.0;  // s
constexpr float waitingTime = 2.0f;     // s
/// A public name server.
constexpr const char* pingAddress = "9.9.9.9";

}  // namespace

REGISTER_COMPONENT(InternetConnection);

InternetConnection& InternetConnection::Instance() {
    static Engine::Ref<InternetConnection> instance;
    if (!instance) instance = ResourceHandler::CreateComponent<InternetConnection>("Internet Connection Checker");
    return *instance;
}

void InternetConnection::Update() {
    const double now = Engine::Time::RealtimeSinceStartup();
    // A check that is still running is never overlapped by a second one.
    if (now < nextCheckTime || check.IsRunning()) return;
    nextCheckTime = now + checkInterval;
    check = StartRoutine(Check());
}

void InternetConnection::OnApplicationPause(bool /*paused*/) {
    // Makes the next Update due at once, on pausing and on resuming alike.
    nextCheckTime = 0.0;
}

Engine::Routine InternetConnection::Check() {
    internetReachable = Engine::Application::Current().reachability != Engine::Application::Reachability::NotReachable;
    if (internetReachable) {
        online = co_await Engine::Ping(pingAddress, waitingTime);
    } else {
        online = false;
    }
}

void InternetConnection::EndCheck(bool isOnline) {
    // Stopped first, or the ping under way could overwrite the reported result.
    check.Stop();
    online = isOnline;
}

}  // namespace Telvane
