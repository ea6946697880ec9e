#pragma once

#include "engine/animation/Tween.h"
#include "gameplay/machines/pachinko/PachinkoElement.h"

namespace Engine {
class Renderer;
}

namespace Vessa {

/// One of the two prize pieces of the pachinko board: each strike counts towards its prize, and swells it for a
/// moment.
class PachinkoElementPrize final : public PachinkoElement {
public:
    static constexpr float bounceSeconds = 0.25f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnHit() override;
    void SetTransition(float value);

    int index = 0;

private:
    void OnDisable() override { StopAni(); }
    void StopAni() { ani.Kill(); }

    Engine::Ref<Engine::Renderer> theRenderer;
    Engine::Tween ani;
    Vector3 initScale = Math::one;
};

}  // namespace Vessa
