#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Vessa {

/// A chest of coins: its lid flies up, a shine spreads from it and coins burst out. It stands at the end of a hard
/// section and, in the portal modes, on the finish gate.
class CoinChest final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The lid swings up, and a moment later the shine and the coins come out.
    void Open();
    /// Shut at once, with no shine and no coins.
    void Close();
    void StopTween() { sequence.Kill(); }
    [[nodiscard]] bool IsOpen() const { return isOpen; }

    Engine::Ref<Engine::Transform> lid;
    Engine::Ref<Engine::ParticleSystem> shineParticles;
    Engine::Ref<Engine::ParticleSystem> coinParticles;
    float openAngle = 110.0f;  // degrees the lid swings back

private:
    void OnDisable() override { StopTween(); }

    Engine::Tween sequence;
    bool isOpen = false;
};

}  // namespace Vessa
