/*
 * Keeps a simulated hinge alive while the joint is enabled, so a null hinge also means that the
 * joint is off and its angle reads 0.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/simulation/Hinge.h"

namespace Engine {

REGISTER_COMPONENT(HingeJoint);

HingeJoint::HingeJoint() = default;
HingeJoint::~HingeJoint() = default;

void HingeJoint::Describe(Fields& fields) {
    fields("connectedBody", connectedBody)("anchor", anchor)("axis", axis)("enableCollision", enableCollision);
    fields("useLimits", useLimits)("minAngle", minAngle)("maxAngle", maxAngle);
    fields("useMotor", useMotor)("motorVelocity", motorVelocity)("motorForce", motorForce);
}

void HingeJoint::SetConnectedBody(Ref<Rigidbody> body) {
    connectedBody = body;
    // Only an enabled joint needs rebuilding; a disabled one reads the new body in OnEnable.
    if (hinge) OnEnable();
}

float HingeJoint::Angle() const {
    return hinge ? hinge->AngleInRadians() * Math::radToDeg : 0.0f;
}

void HingeJoint::OnEnable() {
    hinge = std::make_unique<Simulation::Hinge>(*this);
}

void HingeJoint::OnDisable() {
    hinge.reset();
}

}  // namespace Engine
