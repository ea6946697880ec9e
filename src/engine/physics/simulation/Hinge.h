#pragma once

#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include <optional>

#include "engine/core/Ref.h"

namespace Engine {
class HingeJoint;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace Engine::Simulation {

class Body;

/// An enabled hinge joint as the simulation sees it.
class Hinge {
public:
    /// The pose that the joint's object has now counts as angle 0.
    explicit Hinge(HingeJoint& hingeJoint);
    ~Hinge();
    Hinge(const Hinge&) = delete;
    Hinge& operator=(const Hinge&) = delete;

    /// Wakes the body for a motor, and lets joined bodies sleep and wake together. True when that woke one.
    bool ShareRest();
    /// The constraint for this step; null when there is nothing to solve.
    btTypedConstraint* Prepare(btRigidBody& ground, float dt);
    [[nodiscard]] float AngleInRadians() const;
    /// Whether it joins these two and lets them pass through each other.
    [[nodiscard]] bool Separates(const Body& first, const Body& second) const;

private:
    [[nodiscard]] Body* OwnBody() const;
    [[nodiscard]] Body* ConnectedBody() const;
    [[nodiscard]] btTransform RestPose() const;
    [[nodiscard]] btVector3 Axis() const;

    HingeJoint& joint;
    Ref<Rigidbody> connected;
    Ref<Transform> base;  // What the hinge hangs on, so that it moves along when its level is put in place.
    btTransform restOnBase;
    btTransform restInWorld;
    std::optional<btHingeConstraint> constraint;
};

}  // namespace Engine::Simulation
