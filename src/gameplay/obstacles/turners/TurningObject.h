#pragma once

#include "gameplay/obstacles/movers/MovingObject.h"

namespace Engine {
class Rigidbody;
}

namespace Vessa {

/// Base of the obstacles that swing or turn about a fixed axis through their origin, by `rotationAngle` either way
/// of their start rotation: hammers, rollers and propellers.
class TurningObject : public MovingObject {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Rigidbody> rigidbody;
    /// Half the sweep: a forward move goes from +angle to -angle.
    float rotationAngle = 45.0f;  // degrees
    std::vector<Engine::Ref<Engine::Collider>> colliders;

    /// The angle, in degrees, at a move's progress.
    float AngleAt(float currentT, int currentDirection) const;
    /// Whether it is moving away from its middle, so that the middle is about to be clear for a while.
    bool IsTurningAway() const;

protected:
    /// Takes the rotation to turn from. It runs once, from whichever hook comes first.
    virtual void Init();
    virtual Vector3 Axis() const { return Math::up; }

    void OnLevelInit() override { EnsureInit(); }
    void OnLevelEnablePhysics(bool state) override;
    void OnLevelReset() override;
    void UpdateObject(float currentT, int currentDirection) override;

    void EnsureInit();

    Quaternion initialRotation;
    bool initialized = false;
};

}  // namespace Vessa
