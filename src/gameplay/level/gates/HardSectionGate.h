#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class LineRenderer;
class Renderer;
}  // namespace Engine

/// Pulses the warning lights of a hard section's gate: the body's second material and three beams.
class HardSectionGate final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    /// From 0 to 1.
    void SetLightIntensity(float value);

private:
    void OnEnable() override;
    void OnDisable() override { aniLights.Kill(); }

    Engine::Ref<Engine::Renderer> theRenderer;
    std::vector<Engine::Ref<Engine::LineRenderer>> lights;
    Engine::Tween aniLights;
};
