#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
}  // namespace Engine

/// The tinted glasses that are a road trip's prize.
class LUTGlasses final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowRims(bool state);
    void SetColors(Color rims, Color lens);

private:
    /// Its materials are the rims' and the lens's.
    Engine::Ref<Engine::Renderer> main;
    Engine::Ref<Engine::Renderer> rimL;
    Engine::Ref<Engine::Renderer> rimR;
};
