/*
 * Turns a hinge joint into a Bullet constraint that is built anew for each step with something to
 * solve. The constructor records the joint's pose relative to its base, and both the constraint's
 * frames and the measured angle are derived from that rest pose. Bodies are looked up at each use
 * and count only while they are in the world; without a connected one the hinge is held by the
 * ground body.
 */
#include "engine/physics/simulation/Hinge.h"

#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/World.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine::Simulation {
namespace {

btTransform PoseOf(const Transform& transform) {
    return ToBullet(transform.Position(), transform.Rotation());
}

Body* InWorld(const Ref<Rigidbody>& rigidbody) {
    return rigidbody && rigidbody->Simulated().IsInWorld() ? &rigidbody->Simulated() : nullptr;
}

btTransform FromCenterOfMass(Body* body, const btTransform& fromOrigin) {
    // Bullet measures constraint frames from the centre of mass, while ours start at the body's
    // origin. An anchor at y = 1 with the centre at y = 0.25 becomes 0.75.
    return body ? btTransform(fromOrigin.getBasis(), fromOrigin.getOrigin() - body->CenterOfMass()) : fromOrigin;
}

}  // namespace

Hinge::Hinge(HingeJoint& hingeJoint) : joint(hingeJoint), connected(hingeJoint.ConnectedBody()) {
    // Without a connected body the parent transform serves as base; without either, the rest pose
    // stays fixed in the world.
    base = connected ? &connected->GetTransform() : joint.GetTransform().Parent();
    restInWorld = PoseOf(joint.GetTransform());
    restOnBase = base ? PoseOf(*base).inverseTimes(restInWorld) : restInWorld;
    World::Instance().Add(*this);
}

Hinge::~Hinge() {
    World::Instance().Remove(*this);
    if (Body* body = OwnBody()) body->Wake();
}

Body* Hinge::OwnBody() const {
    return InWorld(joint.Object().GetComponent<Rigidbody>());
}

Body* Hinge::ConnectedBody() const {
    return InWorld(connected);
}

/// Where the body would be at angle 0.
btTransform Hinge::RestPose() const {
    if (const Body* other = ConnectedBody()) return other->Pose() * restOnBase;
    return base ? PoseOf(*base) * restOnBase : restInWorld;
}

bool Hinge::Separates(const Body& first, const Body& second) const {
    if (!connected || joint.enableCollision) return false;
    return (OwnBody() == &first && ConnectedBody() == &second) || (OwnBody() == &second && ConnectedBody() == &first);
}

bool Hinge::ShareRest() {
    Body* body = OwnBody();
    Body* other = ConnectedBody();
    if (!body) return false;
    if (joint.useMotor) body->Wake();
    if (other && !other->IsKinematic()) return body->ShareRest(*other);
    const btTransform rest = RestPose();
    // Nothing else here would tell a sleeping body that its base has moved, so the last rest pose
    // seen is kept for comparison.
    if (!(rest == restInWorld)) {
        restInWorld = rest;
        body->Wake();
    }
    return false;
}

btTypedConstraint* Hinge::Prepare(btRigidBody& ground, float dt) {
    Body* body = OwnBody();
    Body* other = ConnectedBody();
    if (!body || !(body->IsAwakeDynamic() || (other && other->IsAwakeDynamic()))) return nullptr;
    // Bullet hinges turn about their frames' z.
    const btQuaternion toAxis = shortestArcQuat(btVector3(0, 0, 1), Axis());
    const btTransform onBody(toAxis, ToBullet(joint.anchor * joint.GetTransform().LossyScale()));
    // At angle 0 the body sits at its rest pose, so its own hinge frame carried through that pose
    // gives the matching frame on the other side.
    const btTransform onOther = (other ? restOnBase : RestPose()) * onBody;
    // This destroys the previous constraint, so a pointer from an earlier `Prepare` must no longer
    // be in use.
    constraint.emplace(body->Rigid(), other ? other->Rigid() : ground, FromCenterOfMass(body, onBody),
                       FromCenterOfMass(other, onOther));
    if (joint.useLimits) {
        constexpr float softness = 0.9f;
        constexpr float stiffness = 0.3f;
        constraint->setLimit(btRadians(joint.minAngle), btRadians(joint.maxAngle), softness, stiffness,
                             /*bounce=*/0.0f);
    }
    // Bullet takes the motor's limit as an impulse per step: a force of 50 at a dt of 0.02 allows
    // 1.
    constraint->enableAngularMotor(joint.useMotor, btRadians(joint.motorVelocity), joint.motorForce * dt);
    return &*constraint;
}

btVector3 Hinge::Axis() const {
    return ToBullet(joint.axis).safeNormalize();
}

float Hinge::AngleInRadians() const {
    Body* body = OwnBody();
    if (!body) return 0.0f;
    body->AdoptTransform();
    const btQuaternion turn = RestPose().inverseTimes(body->Pose()).getRotation();
    // The part along the axis is sin(angle/2) and w is cos(angle/2). A quarter turn gives 0.707
    // for both, so atan2 yields 45° and doubling it 90°. The negated quaternion yields -270°,
    // which normalizing brings back to 90°.
    return btNormalizeAngle(2.0f * std::atan2(Axis().dot({turn.x(), turn.y(), turn.z()}), turn.w()));
}

}  // namespace Engine::Simulation
