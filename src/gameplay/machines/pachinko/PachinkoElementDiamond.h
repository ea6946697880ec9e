#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Material.h"
#include "gameplay/machines/pachinko/PachinkoElement.h"

namespace Engine {
class Renderer;
}

namespace Vessa {

/// A gem on the pachinko board that flashes when a ball strikes it and fades back in a quarter of a second.
class PachinkoElementDiamond final : public PachinkoElement {
public:
    static constexpr float flashSeconds = 0.25f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnHit() override;
    void SetColorTransition(float value);

private:
    void OnDisable() override { StopAni(); }
    void StopAni() { ani.Kill(); }

    Engine::Ref<Engine::Renderer> theRenderer;
    int maerialIndex = 0;
    Color colorOff = Color::white;
    Color colorOn = Color::white;
    Engine::Asset<Engine::Material> material;
    Engine::Tween ani;
};

}  // namespace Vessa
