#pragma once

#include "engine/core/Ref.h"
#include "foundation/ball/PhysicsMode.h"
#include "foundation/math/OrientedPoint.h"

namespace Engine {
class SceneObject;
enum class ForceMode;
}  // namespace Engine

namespace Vessa {
class GameInputProcessor;
}

namespace Vessa::Shared {

class IPhysicalSphereEventListener;
struct PhysicalSphereProperties;

/// The player's ball as the gameplay hub drives it.
class IPhysicalSphere {
public:
    using PhysicsMode = Shared::PhysicsMode;

    virtual ~IPhysicalSphere() = default;

    // The tuning values of its `PhysicalSphereProperties`.
    [[nodiscard]] virtual float MaxTopSpeed() const = 0;
    virtual void SetMaxTopSpeed(float value) = 0;
    [[nodiscard]] virtual float TopSpeed() const = 0;
    virtual void SetTopSpeed(float value) = 0;
    [[nodiscard]] virtual float Handling() const = 0;
    virtual void SetHandling(float value) = 0;
    [[nodiscard]] virtual float JumpPower() const = 0;
    virtual void SetJumpPower(float value) = 0;
    [[nodiscard]] virtual float GripNormal() const = 0;
    virtual void SetGripNormal(float value) = 0;
    [[nodiscard]] virtual float GripSlippery() const = 0;
    virtual void SetGripSlippery(float value) = 0;
    [[nodiscard]] virtual bool AllowInput() const = 0;
    virtual void SetAllowInput(bool value) = 0;

    [[nodiscard]] virtual Engine::SceneObject& GetSceneObject() const = 0;
    [[nodiscard]] virtual Engine::Ref<GameInputProcessor> InputProcessor() const = 0;
    virtual void SetInputProcessor(Engine::Ref<GameInputProcessor> processor) = 0;

    /// Switches its physics.
    virtual void SetActive(bool active) = 0;
    /// Switches its actuator.
    virtual void SetInteractable(bool state) = 0;
    [[nodiscard]] virtual bool IsInteractable() const = 0;
    virtual void SetPhysicsMode(PhysicsMode newPhysicsMode) = 0;

    virtual void AddForce(const Vector3& force, Engine::ForceMode mode) = 0;
    virtual void SetToPositionAndOrientation(const OrientedPoint& positionAndOrientation) = 0;
    /// Clears its input and all that belongs to one run.
    virtual void Reset() = 0;

    /// Eases to rest; with `snap`, onto the location.
    virtual void AutoBrake(bool snap, const OrientedPoint& snapLocation) = 0;
    /// Lets go of the ball where the braking has brought it.
    virtual void StopAutoBrake() = 0;
    /// Steers itself towards a direction and a speed; the second form also eases onto a location.
    virtual void AutoPilot(const Vector3& headingDirection, float headingSpeed) = 0;
    virtual void AutoPilot(const Vector3& headingDirection, float headingSpeed, const OrientedPoint& snapLocation) = 0;
    virtual void StopAutoPilot() = 0;

    virtual void AddSphereEventListener(Engine::Ref<IPhysicalSphereEventListener> listener) = 0;
    virtual void RemoveSphereEventListener(Engine::Ref<IPhysicalSphereEventListener> listener) = 0;
    /// Reports the first steering after a reset.
    virtual void CheckSphereFirstTouch(PhysicalSphereProperties& physicalProperties) = 0;
};

}  // namespace Vessa::Shared
