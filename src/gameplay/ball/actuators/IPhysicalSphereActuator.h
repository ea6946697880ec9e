#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Vessa {

class GameInputProcessor;

namespace Shared {
class IPhysicalSphere;
class VessaTarget;
struct PhysicalSphereProperties;
}  // namespace Shared

/// Turns the player's steering into forces on the ball, in one way for each physics mode. The ball makes a new one
/// at every switch, and calls it once a physics step while it is interactable.
class IPhysicalSphereActuator {
public:
    virtual ~IPhysicalSphereActuator() = default;

    Engine::Ref<GameInputProcessor> inputProcessor;
    Engine::Ref<Shared::VessaTarget> vessaTarget;
    Engine::Ref<Shared::IPhysicalSphere> physicalSphere;

    virtual void HandleInput(Shared::PhysicalSphereProperties& physicalProperties) = 0;
};

}  // namespace Vessa
