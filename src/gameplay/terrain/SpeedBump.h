#pragma once

#include "gameplay/level/LevelPart.h"

namespace Engine {
class Renderer;
}

namespace Vessa {

/// A low hump across the road that the ball rolls over. It only wears its theme; the level keeps its collider with
/// the road's.
class SpeedBump final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    Engine::Ref<Engine::Renderer> theRenderer;
};

}  // namespace Vessa
