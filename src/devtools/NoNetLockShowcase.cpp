/*
 * Drives a real NoNetManager by writing the device's reachability by hand. Start subscribes to the
 * buttons, the lock events and the interface, then starts the interface loading; OnLoaded builds
 * the shared data and only then switches the lock on. The buttons change nothing but the
 * reachability and its label, and the counts move when the manager raises its events.
 */
#include "devtools/NoNetLockShowcase.h"

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/device/Application.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/run/NoNetManager.h"
#include "foundation/device/InternetConnection.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(NoNetLockShowcase);

NoNetLockShowcase::NoNetLockShowcase() = default;
// Defined here, where SharedData is complete: the header only declares it, and the unique_ptr
// needs the full type to delete it.
NoNetLockShowcase::~NoNetLockShowcase() = default;

void NoNetLockShowcase::Describe(Engine::Fields& fields) {
    fields("takeAway", takeAway)("giveBack", giveBack)("connection", connection)("events", events);
}

void NoNetLockShowcase::Start() {
    // The checker's first answer is "offline" until it has looked once; asking now has it look while the
    // interface loads, so that the lock does not come and go as soon as it is switched on.
    (void)Telvane::InternetConnection::IsInternetReachable();
    takeAway->AddListener(*this, [this] { SetConnection(false); });
    giveBack->AddListener(*this, [this] { SetConnection(true); });
    NoNetManager::OnScreenLocked.Add(*this, [this] {
        ++locks;
        Report();
    });
    NoNetManager::OnScreenUnlocked.Add(*this, [this] {
        ++unlocks;
        Report();
    });
    ui = Object().GetComponentInChildren<UI>();
    // Subscribed before Init, so that a load finishing within that call is still heard.
    ui->OnLoaded.Add(*this, &NoNetLockShowcase::OnLoaded);
    ui->Init();
}

void NoNetLockShowcase::OnLoaded() {
    shared = std::make_unique<SharedData>();
    shared->ui = ui;
    NoNetManager::Init(*shared);
    NoNetManager::SetActive(true);
    connection->SetText("ONLINE");
    Report();
}

void NoNetLockShowcase::SetConnection(bool reachable) {
    using Reachability = Engine::Application::Reachability;
    Engine::Application::Current().reachability = reachable ? Reachability::LocalNetwork : Reachability::NotReachable;
    connection->SetText(reachable ? "CONNECTION BACK" : "CONNECTION GONE");
}

void NoNetLockShowcase::Update() {
    // Spawnpoints are polled, as the two lock events alone need not coincide with their change.
    // Report stores the new value, which stops the repeats.
    if (NoNetManager::SpawnpointsActive() != spawnpointsShown) Report();
}

void NoNetLockShowcase::Report() {
    spawnpointsShown = NoNetManager::SpawnpointsActive();
    events->SetText(
        fmt::format("LOCKED {}  UNLOCKED {}  SPAWNPOINTS {}", locks, unlocks, spawnpointsShown ? "ON" : "OFF"));
}

}  // namespace Vessa
