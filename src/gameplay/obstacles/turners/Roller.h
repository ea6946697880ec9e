#pragma once

#include "gameplay/obstacles/turners/TurningObject.h"

namespace Engine {
class Renderer;
}

namespace Vessa {

/// A cylinder that turns about its own axis, carrying whatever rolls over it.
class Roller final : public TurningObject {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    Engine::Ref<Engine::Renderer> theRenderer;
};

}  // namespace Vessa
