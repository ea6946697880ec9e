#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Vessa {

class SharedData;
class UI;
class UIButton;

/// Wires the scene "NoNetLock", in which the lock that the game keeps for features that cannot work offline is
/// made and switched on over the game's own interface. Two buttons, drawn over the lock itself, take the device's
/// connection away and give it back; the connection checker notices at its next look, the lock screen comes or goes
/// once, and the page counts the lock's two events and says whether spawnpoints may be used.
class NoNetLockShowcase final : public Engine::Component {
public:
    NoNetLockShowcase();
    ~NoNetLockShowcase() override;

    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;
    void OnLoaded();
    void SetConnection(bool reachable);
    void Report();

    std::unique_ptr<SharedData> shared;
    Engine::Ref<UI> ui;
    Engine::Ref<UIButton> takeAway;
    Engine::Ref<UIButton> giveBack;
    Engine::Ref<Engine::Text> connection;
    Engine::Ref<Engine::Text> events;
    int locks = 0;
    int unlocks = 0;
    bool spawnpointsShown = true;
};

}  // namespace Vessa
