/*
 * Watches a pin's local pose at each physics step and raises OnActivated, with the pin's
 * checkpoint, once it has shifted or tilted too far from its recorded standing pose. isActivated
 * then holds back further reports until StandAt clears it and records a new standing pose through
 * ResetRigidbody.
 */
#include "gameplay/level/ends/BowlingPin.h"

#include "engine/physics/Rigidbody.h"

namespace Vessa {

constexpr float lostHeight = -1000.0f;   // m
constexpr float knockedDistance = 1.0f;  // m
constexpr float knockedAngle = 20.0f;    // °

REGISTER_COMPONENT(BowlingPin);

void BowlingPin::Awake() {
    initialPose = {GetTransform().LocalPosition(), GetTransform().LocalRotation()};
}

Engine::Rigidbody& BowlingPin::TheRigidbody() {
    if (!rigidbody) rigidbody = GetComponent<Engine::Rigidbody>();
    return *rigidbody;
}

void BowlingPin::ResetRigidbody() {
    const OrientedPoint pose(GetTransform());
    initialPose = {GetTransform().LocalPosition(), GetTransform().LocalRotation()};
    Engine::Rigidbody& body = TheRigidbody();
    body.SetKinematic(false);
    body.SetVelocity(Math::zero);
    body.SetAngularVelocity(Math::zero);
    body.SetPosition(pose.position);
    body.SetRotation(pose.rotation);
}

void BowlingPin::StandAt(const OrientedPoint& pose) {
    GetTransform().SetLocalPosition(pose.position);
    GetTransform().SetLocalRotation(pose.rotation);
    isActivated = false;
    ResetRigidbody();
}

void BowlingPin::FixedUpdate() {
    Engine::Rigidbody& body = TheRigidbody();
    // A pin that has dropped out of the level turns kinematic and stops falling; ResetRigidbody
    // makes it dynamic again.
    if (!body.IsKinematic() && body.Position().y < lostHeight) body.SetKinematic(true);
    if (isActivated) return;
    // Either limit is enough, and both are strict: a pin shifted 0.2 m but tilted 25° counts, one
    // tilted exactly 20° on its spot does not.
    isActivated = Math::distance(GetTransform().LocalPosition(), initialPose.position) > knockedDistance ||
                  Math::Angle(GetTransform().LocalRotation(), initialPose.rotation) > knockedAngle;
    if (isActivated) OnActivated(checkpoint);
}

}  // namespace Vessa
