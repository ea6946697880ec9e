#pragma once

#include <optional>

#include "engine/physics/ForceMode.h"
#include "engine/scene/Component.h"

namespace Engine {

namespace Simulation {
class Body;
}

/// Lets physics move an object, with the colliders on and below it; or, when kinematic, lets code move them against
/// other bodies. Bodies that physics moves should not be nested.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    void Describe(Fields& fields) override;

    [[nodiscard]] float Mass() const { return mass; }
    void SetMass(float kilograms);
    /// From its origin, along its axes. Until it is set, it is the middle of its solid colliders.
    [[nodiscard]] Vector3 CenterOfMass() const;
    void SetCenterOfMass(const Vector3& value);
    [[nodiscard]] Vector3 WorldCenterOfMass() const;

    /// Changing it brings the body to rest.
    [[nodiscard]] bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    [[nodiscard]] bool DetectCollisions() const { return detectCollisions; }
    void SetDetectCollisions(bool value);

    /// The true pose. Between steps the transform may trail it.
    [[nodiscard]] Vector3 Position() const;
    [[nodiscard]] Quaternion Rotation() const;
    /// Jumps there, as it does when its transform is set.
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    /// A kinematic body travels there in the next step, carrying and striking what it touches. Any other is there at
    /// once.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    /// A kinematic body's velocities are those of its last move, and can't be set.
    [[nodiscard]] Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    /// In radians per second.
    [[nodiscard]] Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    // Each acts in the next step, and only in that one.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `origin` lowered by `upwardsModifier`, with a force that falls to 0 at `radius` from the
    /// origin.
    void AddExplosionForce(float force, const Vector3& origin, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    /// A body that has lain still for a moment costs nothing until something disturbs it.
    [[nodiscard]] bool IsSleeping() const;
    void WakeUp();

    // For the simulation.
    [[nodiscard]] Simulation::Body& Simulated() const { return *body; }
    [[nodiscard]] const std::optional<Vector3>& FixedCenterOfMass() const { return centerOfMass; }

    bool useGravity = true;
    /// Rates, per second.
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    float maxAngularVelocity = 7.0f;  // rad/s
    /// 1 for each world axis along, or about, which it is free; 0 where it is held.
    Vector3 moveAxes = Math::one;
    Vector3 turnAxes = Math::one;
    /// Off for a body that jumps back and moves on in every step, like a conveyor's belt.
    bool interpolate = true;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The body, once it has caught up with the transform.
    [[nodiscard]] Simulation::Body& Current() const;

    float mass = 1.0f;
    std::optional<Vector3> centerOfMass;
    bool isKinematic = false;
    bool detectCollisions = true;
    std::unique_ptr<Simulation::Body> body;
};

}  // namespace Engine
