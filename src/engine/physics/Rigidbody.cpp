/*
 * Offers game code a body's settings, pose, velocities and pushes, and hands the work to the
 * simulated body that it owns. That body exists from construction on, so setters work while the
 * component is disabled. Pose calls go through Current, which first takes in what was done to the
 * transform. Setters that affect mass or colliders only mark them stale, to be worked out later.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/World.h"

namespace Engine {

using Simulation::FromBullet;
using Simulation::ToBullet;

REGISTER_COMPONENT(Rigidbody);

Rigidbody::Rigidbody() : body(std::make_unique<Simulation::Body>(*this)) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::Describe(Fields& fields) {
    fields("mass", mass)("centerOfMass", centerOfMass)("isKinematic", isKinematic)("detectCollisions",
                                                                                   detectCollisions);
    fields("useGravity", useGravity)("linearDamping", linearDamping)("angularDamping", angularDamping);
    fields("maxAngularVelocity", maxAngularVelocity)("moveAxes", moveAxes)("turnAxes", turnAxes)("interpolate",
                                                                                                 interpolate);
}

void Rigidbody::OnEnable() {
    body->EnterWorld();
    // Colliders that were there before the body are invalidated, so that they can be settled on
    // it. The body must be in the world by then.
    for (const Ref<Collider>& collider : Object().GetComponentsInChildren<Collider>()) collider->Invalidate();
}

void Rigidbody::OnDisable() {
    body->LeaveWorld();
}

Simulation::Body& Rigidbody::Current() const {
    body->AdoptTransform();
    return *body;
}

void Rigidbody::SetMass(float kilograms) {
    if (std::exchange(mass, kilograms) != kilograms) body->InvalidateMass();
}

Vector3 Rigidbody::CenterOfMass() const {
    // Colliders still waiting to be attached would be left out of the middle, so they are synced
    // first.
    Simulation::World::Instance().Sync();
    return FromBullet(body->CenterOfMass());
}

void Rigidbody::SetCenterOfMass(const Vector3& value) {
    centerOfMass = value;
    body->InvalidateMass();
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    return Position() + Rotation() * CenterOfMass();
}

void Rigidbody::SetKinematic(bool value) {
    // Setting the same value again must not bring a moving body to rest.
    if (std::exchange(isKinematic, value) == value) return;
    // Also drops pushes and a pending move, which belong to the former way of moving.
    body->Stop();
    body->InvalidateAll();
}

void Rigidbody::SetDetectCollisions(bool value) {
    if (std::exchange(detectCollisions, value) != value) body->InvalidateAll();
}

Vector3 Rigidbody::Position() const {
    return FromBullet(Current().Pose().getOrigin());
}

Quaternion Rigidbody::Rotation() const {
    return FromBullet(Current().Pose().getRotation());
}

void Rigidbody::SetPosition(const Vector3& position) {
    // Keeps the true rotation, not the one that the transform shows between steps.
    body->Teleport(btTransform(Current().Pose().getBasis(), ToBullet(position)));
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    body->Teleport(ToBullet(Position(), glm::normalize(rotation)));
}

void Rigidbody::MovePosition(const Vector3& position) {
    // Starts from the destination, not the pose, so that MovePosition and MoveRotation before one
    // step add up instead of the second undoing the first.
    body->MoveTo(btTransform(Current().Destination().getBasis(), ToBullet(position)));
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    body->MoveTo(btTransform(ToBullet(glm::normalize(rotation)), Current().Destination().getOrigin()));
}

Vector3 Rigidbody::Velocity() const {
    return FromBullet(body->Rigid().getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    // A kinematic body's velocity is worked out from its move in BeginStep, so a value from
    // outside is ignored.
    if (isKinematic) return;
    body->Rigid().setLinearVelocity(ToBullet(velocity));
    body->Wake();
}

Vector3 Rigidbody::AngularVelocity() const {
    return FromBullet(body->Rigid().getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (isKinematic) return;
    body->Rigid().setAngularVelocity(ToBullet(velocity));
    body->Wake();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    body->Push(ToBullet(force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    body->Twist(ToBullet(torque), mode);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& origin, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vector3 offset = WorldCenterOfMass() - origin;
    const float strength = 1.0f - Math::InverseLerp(0.0f, radius, Math::length(offset));
    // The modifier bends the direction but not the strength. Force 100 and radius 10, with an
    // offset of 3 along x and a modifier of 4, give strength 0.7 and direction (0.6, 0.8, 0), so a
    // push of (42, 56, 0).
    AddForce(Math::Normalized(offset + Math::up * upwardsModifier) * force * strength, mode);
}

bool Rigidbody::IsSleeping() const {
    return body->IsAsleep();
}

void Rigidbody::WakeUp() {
    body->Wake();
}

}  // namespace Engine
