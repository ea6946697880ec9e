#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class Rigidbody;
class SphereCollider;
}  // namespace Engine

namespace Vessa::Shared {

/// A ball's tuning and the state of its current physics step, as its actuators receive them.
struct PhysicalSphereProperties {
    /// The speed, in m/s, at which the handling reaches `handling`.
    float maxTopSpeed = 25.5f;
    /// The speed at which the forward push of steering has faded to nothing.
    float topSpeed = 11.0f;
    float handling = 1.25f;
    /// The share of the ground force that pushes; the rest becomes spin.
    float gripNormal = 0.9f;
    float gripSlippery = 0.1f;
    float jumpPower = 5.0f;
    float forceLimitAir = 68.0f;  // N
    /// The forward push fades by the speed over the moving body underneath, not by the speed in the world.
    bool attenuateByRelativeSpeed = false;

    bool allowInput = true;
    bool autoBraking = false;
    bool isOnGround = false;
    bool isOnSlippery = false;
    /// Off the ground for longer than a bump.
    bool isInAir = false;

    Vector3 heading = Math::forward;
    int headingDirection = 1;
    float velocityMagnitude = 0.0f;
    Vector3 velocity;
    Vector3 angularVelocity;
    Vector3 relativeVelocity;
    float relativeVelocityMagnitude = 0.0f;
    /// The last one; kept in the air.
    Vector3 groundNormal = Math::up;
    /// No steering since the last reset.
    bool sphereNotTouched = true;

    Engine::Ref<Engine::Rigidbody> rigidBody;
    Engine::Ref<Engine::SphereCollider> theCollider;

    // D-pad steering: the push forward, and how fast the velocity and the spin turn, in degrees a second.
    float groundAccelerationMin = 80.0f, groundAccelerationMax = 120.0f;
    float groundSteeringMin = 100.0f, groundSteeringMax = 150.0f;
    float groundSteeringAngularMin = 120.0f, groundSteeringAngularMax = 200.0f;
    float slipperyAccelerationMin = 80.0f, slipperyAccelerationMax = 120.0f;
    float slipperySteeringMin = 8.0f, slipperySteeringMax = 12.0f;
    float slipperySteeringAngularMin = 200.0f, slipperySteeringAngularMax = 200.0f;
    float airAccelerationMin = 10.0f, airAccelerationMax = 20.0f;
    float airSteeringMin = 20.0f, airSteeringMax = 40.0f;
    float airSteeringAngularMin = 25.0f, airSteeringAngularMax = 50.0f;
};

}  // namespace Vessa::Shared
