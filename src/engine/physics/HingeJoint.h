#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Rigidbody;
namespace Simulation {
class Hinge;
}

/// Lets the `Rigidbody` on its object only turn about one axis. It hangs on the connected body, or else on the object's
/// parent. Angles are degrees, from the pose that the object had when the joint was enabled.
class HingeJoint final : public Component {
public:
    HingeJoint();
    ~HingeJoint() override;

    void Describe(Fields& fields) override;

    [[nodiscard]] const Ref<Rigidbody>& ConnectedBody() const { return connectedBody; }
    void SetConnectedBody(Ref<Rigidbody> body);

    [[nodiscard]] float Angle() const;

    // In the object's own space.
    Vector3 anchor;
    Vector3 axis = Math::right;

    bool useLimits = false;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;

    bool useMotor = false;
    float motorVelocity = 0.0f;  // degrees per second
    float motorForce = 0.0f;     // the most torque that it gives, N·m

    /// Whether the body collides with the connected one.
    bool enableCollision = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody> connectedBody;
    std::unique_ptr<Simulation::Hinge> hinge;
};

}  // namespace Engine
