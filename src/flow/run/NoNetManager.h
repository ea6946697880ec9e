#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Vessa {

class Level;
class SharedData;

/// Can lock the game while the device is offline: once made and switched on, it watches the connection every frame,
/// puts up the blocking no-internet screen when it goes and takes it down when it comes back, and tells the runs
/// whether spawnpoints may be used. The runs tell it which level is current. The game itself makes none (only the
/// developers' scene NoNetLock does), so without an instance nothing locks and spawnpoints always work.
class NoNetManager final : public Engine::Component {
public:
    static inline Engine::Event<> OnScreenLocked;
    static inline Engine::Event<> OnScreenUnlocked;

    /// Replaces any instance with a new one, switched off.
    static NoNetManager& Init(SharedData& shared);
    static void SetActive(bool state);
    /// False only while a switched-on instance is offline.
    [[nodiscard]] static bool SpawnpointsActive();
    /// A new level frees the offline markers of the one before.
    static void SetCurrentLevel(Level* level);
    static void CheckSpawnpointsLocking() {}
    /// What a run shows at a spawnpoint that it may not use.
    static void ShowSpawnpointWarning(SharedData& shared);
    [[nodiscard]] static NoNetManager* Instance();

    [[nodiscard]] bool IsScreenLocked() const { return screenLocked; }

private:
    void LateUpdate() override;
    void ShowLockScreen(bool state);

    SharedData* shared = nullptr;
    Engine::Ref<Level> currentLevel;
    bool isActive = false;
    bool isOnline = false;
    bool screenLocked = false;
    bool spawnpointsLocked = false;
};

}  // namespace Vessa
