/*
 * Watches the connection through a single instance and turns its changes into a lock screen and
 * events. The static calls go through that instance and cope with there being none. LateUpdate
 * refreshes isOnline, which SpawnpointsActive then reads, so the answer is as fresh as the last
 * LateUpdate.
 */
#include "flow/run/NoNetManager.h"

#include "engine/runtime/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "flow/home/ScreenNoInternetLock.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/run/InGameWarningLabel.h"
#include "foundation/device/InternetConnection.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/spawnpoints/SpawnpointNoNet.h"

namespace Vessa {
namespace {

struct Single {
    Engine::Ref<NoNetManager> instance;
};

Engine::Ref<NoNetManager>& Held() {
    return Engine::PerRun<Single>().instance;
}

}  // namespace

NoNetManager& NoNetManager::Init(SharedData& shared) {
    // The old object goes before Held() is pointed at the new manager, so that two never watch the
    // connection side by side.
    if (const NoNetManager* old = Held().Get()) Engine::Destroy(old->Object());
    Engine::SceneObject& object = Engine::SceneObject::Create("NoNetManager");
    NoNetManager& manager = object.AddComponent<NoNetManager>();
    manager.shared = &shared;
    Held() = &manager;
    return manager;
}

NoNetManager* NoNetManager::Instance() {
    return Held().Get();
}

void NoNetManager::SetActive(bool state) {
    if (NoNetManager* manager = Instance()) manager->isActive = state;
}

bool NoNetManager::SpawnpointsActive() {
    const NoNetManager* manager = Instance();
    // Spawnpoints are barred only if a manager exists, is switched on and has not found the device
    // online. isOnline starts false, so the answer is false from switching on until the first
    // LateUpdate.
    return !manager || !manager->isActive || manager->isOnline;
}

void NoNetManager::SetCurrentLevel(Level* level) {
    NoNetManager* manager = Instance();
    if (!manager) return;
    // Naming the same level again must not release the markers it is using.
    if (manager->currentLevel.Get() != level) {
        manager->spawnpointsLocked = false;
        ResourceHandler::ReleaseAllSpawnpointNoNetObjects();
    }
    manager->currentLevel = level;
}

void NoNetManager::ShowSpawnpointWarning(SharedData& shared) {
    if (!shared.ui || !shared.ui->inGameWarningLabel) return;
    InGameWarningLabel& warning = *shared.ui->inGameWarningLabel;
    warning.SetLabel("NO INTERNET\nCONNECTION", Color{1.0f, 0.0f, 0.0f, 1.0f});
    warning.Show(false);
}

void NoNetManager::LateUpdate() {
    if (!isActive) return;
    isOnline = Telvane::InternetConnection::IsInternetReachable();
    // Acts only when the state changes, so the screen and the events come once for each loss or
    // return. The flag is set first, so listeners that ask IsScreenLocked get the new state.
    if (isOnline && screenLocked) {
        screenLocked = false;
        ShowLockScreen(false);
        OnScreenUnlocked();
    } else if (!isOnline && !screenLocked) {
        screenLocked = true;
        ShowLockScreen(true);
        OnScreenLocked();
    }
}

void NoNetManager::ShowLockScreen(bool state) {
    // Without a screen to show, the lock state still changes and the events still go out.
    if (!shared || !shared->ui || !shared->ui->screenNoInternetLock) return;
    ScreenNoInternetLock& screen = *shared->ui->screenNoInternetLock;
    state ? screen.Show(false) : screen.Hide(false);
}

}  // namespace Vessa
