#pragma once

#include "gameplay/obstacles/turners/TurningObject.h"

namespace Engine {
class Renderer;
}

namespace Vessa {

/// A hub with blades spread evenly round it that turns about its axis, sweeping the road. The level keeps one blade;
/// the others are copied from it when the level is put together.
class Propeller final : public TurningObject {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    Engine::Ref<Engine::SceneObject> hub;
    Engine::Ref<Engine::SceneObject> blade0;
    /// Below 1 it counts as 1.
    int bladeCount = 1;
    std::vector<Engine::Ref<Engine::SceneObject>> blades;
    Engine::Ref<Engine::Renderer> rendererHub;
    std::vector<Engine::Ref<Engine::Renderer>> renderersBlades;

private:
    void Init() override;
};

}  // namespace Vessa
