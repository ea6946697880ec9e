/*
 * Makes a dynamic sphere follow a replayed target: in a physics step it copies the target's
 * velocities, moves the body to the target's position and then works out from a ground check
 * whether it is in the air. Contacts and triggers go the other way, out through events that the
 * ghosts share. Create supplies the target, collider and body on which the rest relies.
 */
#include "gameplay/opponents/PhysicalGhost.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/GameConfig.h"
#include "foundation/game/Layers.h"
#include "foundation/game/Tags.h"

namespace Vessa {

REGISTER_COMPONENT(PhysicalGhost);

PhysicalGhost& PhysicalGhost::Create(Shared::VessaTarget& target, const std::string& name) {
    Engine::SceneObject& object = Engine::SceneObject::Create("[Ghost][PhysicalSphere] " + name);
    object.SetLayer(Layers::VessaSphereGhost);
    PhysicalGhost& ghost = object.AddComponent<PhysicalGhost>();
    ghost.vessaTarget = target;
    target.debugPhysicalGhost = ghost;
    ghost.theCollider = object.AddComponent<Engine::SphereCollider>();
    ghost.theCollider->SetRadius(0.5f);
    ghost.rigidBody = object.AddComponent<Engine::Rigidbody>();
    ghost.rigidBody->useGravity = true;
    ghost.rigidBody->SetKinematic(false);
    ghost.rigidBody->SetMass(GameConfig::BALL_MASS);
    ghost.GetTransform().SetPosition(target.position);
    // Air tracking starts at the target's place, not at the default position, which may lie far
    // away.
    ghost.airborne.inAirPreviousPosition = target.position;
    return ghost;
}

void PhysicalGhost::Respawned() {
    // The flag lasts until a collision begins, which spends it unreported; the ones after that are
    // reported again.
    ignoreNextCollision = true;
    OnGhostRespawned();
}

bool PhysicalGhost::Equals(const Engine::Rigidbody& body) const {
    // Compares addresses, so an equal-looking body of another ghost does not match.
    return rigidBody.Get() == &body;
}

void PhysicalGhost::FixedUpdate() {
    if (!vessaTarget || !rigidBody) return;
    if (!rigidBody->IsKinematic()) {
        rigidBody->SetVelocity(vessaTarget->velocity);
        rigidBody->SetAngularVelocity(vessaTarget->angularVelocity);
    }
    // A physics move, not a jump of the transform, so that what lies at the new place is touched.
    rigidBody->MovePosition(vessaTarget->position);
    UpdateAirState();
}

void PhysicalGhost::UpdateAirState() {
    const Vector3 position = GetTransform().Position();
    // The check reaches 5 % beyond the ball: 0.5 m becomes 0.525 m, so a ball resting on the
    // ground, or 2 cm above it, still counts as grounded.
    isOnGround = Engine::Physics::CheckSphere(position, theCollider->Radius() * 1.05f, Layers::Ground);
    airborne.Step(isOnGround, position, isInAir, vessaTarget->stateAir);
}

void PhysicalGhost::OnCollisionEnter(const Engine::Collision& collision) {
    if (ignoreNextCollision) {
        ignoreNextCollision = false;
        return;
    }
    OnSphereCollision(collision, *rigidBody);
}

void PhysicalGhost::OnCollisionStay(const Engine::Collision& collision) {
    if (vessaTarget) vessaTarget->isOnMovingObject = Layers::MovingObjects.Contains(collision.Object().Layer());
}

void PhysicalGhost::OnTriggerEnter(Engine::Collider& other) {
    if (!vessaTarget) return;
    if (other.CompareTag(Tags::SPAWNPOINT)) {
        OnSpawnpointTriggerEnter(*vessaTarget, other);
    } else if (other.CompareTag(Tags::COLLECTABLE)) {
        OnCollectableTriggerEnter(*vessaTarget, other);
    } else if (other.CompareTag(Tags::EXPLOSIVE)) {
        OnExplosiveTriggerEnter(other);
    }
}

}  // namespace Vessa
