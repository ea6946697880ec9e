#pragma once

#include "engine/animation/Tween.h"
#include "gameplay/level/LevelPart.h"

namespace Engine {
class Collider;
}

namespace Vessa {

/// A skip ticket floating over the road. Taken, it rises out of sight and is gone; the run pays it.
class RVTicket final : public LevelPart {
public:
    static constexpr float riseHeight = 10.0f;  // m
    static constexpr float riseSeconds = 0.2f;

    void Describe(Engine::Fields& fields) override;

    /// Shown at its place with its trigger on, or hidden.
    void SetCollected(bool state);
    void Reset() { SetCollected(false); }
    /// At once, or after its rise.
    void Collect(bool instant);
    void EnablePhysics(bool state);
    void StopTweens() { rise.Kill(); }

    Engine::Ref<Engine::Collider> triggerCollider;
    Engine::Ref<Engine::SceneObject> ticket;
    bool isCollected = false;

private:
    void OnLevelEnablePhysics(bool state) override { EnablePhysics(state); }

    Engine::Tween rise;
};

}  // namespace Vessa

namespace ResourceHandler {
Engine::Ref<Vessa::RVTicket> GetRVTicket();
}
