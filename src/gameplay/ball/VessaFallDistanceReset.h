#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

namespace Shared {
class VessaTarget;
}

/// Decides that the player's ball has fallen off the course: it has dropped further than an allowance since it left
/// the ground, and no level lies below it. It tells the gameplay hub, which raises its death event.
class VessaFallDistanceReset final : public Engine::Component {
public:
    /// The one watchdog of the game.
    static inline Engine::Ref<VessaFallDistanceReset> instance;

    void Describe(Engine::Fields& fields) override;

    float allowedFallDistance = 17.0f;  // m
    /// Extra drop allowed to a ball that leaves the course at full horizontal speed.
    float maxAllowedFallDistanceAdjust = 8.0f;           // m
    float speedForMaxAllowedFallDistanceAdjust = 20.0f;  // m/s

private:
    void Awake() override;
    void Update() override;

    Engine::Ref<Shared::VessaTarget> vessaTarget;
    float startFallY = 0.0f;
    float fallDistanceAdjust = 0.0f;
    bool startFallYSet = false;
    float _allowedFallDistance = 0.0f;
    /// The level is looked for within this radius, centred as far below the ball.
    float checkSphereRadius = 40.0f;  // m
};

}  // namespace Vessa
