#pragma once

#include "engine/scene/Component.h"
#include "foundation/ball/PhysicsMode.h"

namespace Vessa {

/// Writes tuning values into the running player's ball.
class PropertySetter final : public Engine::Component {
public:
    void SetJumpPower(float value);
    void SetGrip(float value);
    /// The ball's sound follows the new top speed.
    void SetTopSpeed(float value);
    void SetHandling(float value);
    void SetPhysicsMode(Shared::PhysicsMode mode);
};

}  // namespace Vessa
