/*
 * Runs the life of a loose object. Level init records its start and sets its damping, falling too
 * far or exploding makes it dead, and a level reset revives it at the start. Dead means hidden,
 * with colliders off and the body kinematic; the object itself stays, so that the reset can bring
 * it back. Falls, collisions, pauses, resets and physics switches are ignored until init has run.
 */
#include "gameplay/obstacles/PushObject.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "foundation/game/Layers.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/obstacles/hazards/Blast.h"

namespace Vessa {

REGISTER_COMPONENT(PushObject);
REGISTER_COMPONENT(PushBall);
REGISTER_COMPONENT(PushBox);
REGISTER_COMPONENT(PushSmallBox);
REGISTER_COMPONENT(CustomTrafficCone);

void PushObject::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("theRigidbody", theRigidbody)("renderers", renderers)("colliders", colliders)("drag", drag)("angularDrag",
                                                                                                       angularDrag);
    fields("isExplosive", isExplosive)("explosionPower", explosionPower)("explosionRadius", explosionRadius)(
        "explosionUpwardsModifier", explosionUpwardsModifier);
}

Engine::Renderer* PushObject::MainRenderer() const {
    return renderers.empty() ? nullptr : renderers.front().Get();
}

void PushObject::OnLevelInit() {
    if (theRigidbody) {
        theRigidbody->linearDamping = drag;
        theRigidbody->angularDamping = angularDrag;
    }
    initialPosition = GetTransform().Position();
    initialRotation = GetTransform().Rotation();
    initialized = true;
}

void PushObject::LateUpdate() {
    // The drop counts from the recorded start, not from zero: an object that starts at y = 12 dies
    // once it is below -38.
    if (initialized && !dead && GetTransform().Position().y < initialPosition.y - fallDistance) Die();
}

void PushObject::Die() {
    dead = true;
    for (const auto& renderer : renderers) {
        if (renderer) renderer->SetEnabled(false);
    }
    SwitchColliders(colliders, false);
    if (theRigidbody) {
        // This has to come before SetKinematic(true), or the check would find a kinematic body and
        // skip the clearing.
        if (!theRigidbody->IsKinematic()) {
            theRigidbody->SetVelocity(Math::zero);
            theRigidbody->SetAngularVelocity(Math::zero);
        }
        theRigidbody->SetKinematic(true);
    }
}

void PushObject::OnCollisionEnter(const Engine::Collision& collision) {
    // The dead check lets it blow up only once between resets, as Explode goes through Die.
    if (!initialized || dead || !isExplosive || !collision.collider) return;
    if (collision.Object().Layer() == Layers::VessaSphere) Explode();
}

void PushObject::Explode() {
    // Dies first, so its own colliders are off and its body is kinematic by the time the blast is
    // applied.
    Die();
    const Vector3 position = GetTransform().Position();
    Blast(position, explosionPower, explosionRadius, explosionUpwardsModifier);
    OnExplosion(position, explosionRadius);
}

void PushObject::OnLevelReset() {
    if (!initialized) return;
    GetTransform().SetPositionAndRotation(initialPosition, initialRotation);
    for (const auto& renderer : renderers) {
        if (renderer) renderer->SetEnabled(true);
    }
    SwitchColliders(colliders, true);
    if (theRigidbody) {
        theRigidbody->SetPosition(initialPosition);
        theRigidbody->SetRotation(initialRotation);
        // The body is made dynamic before its speeds are set, in the same order as at the end of a
        // pause.
        theRigidbody->SetKinematic(false);
        theRigidbody->SetVelocity(Math::zero);
        theRigidbody->SetAngularVelocity(Math::zero);
        theRigidbody->SetDetectCollisions(true);
    }
    dead = false;
}

void PushObject::OnLevelEnablePhysics(bool state) {
    if (!initialized) return;
    SwitchColliders(colliders, state);
    // Free again only at the reset that follows.
    if (theRigidbody) theRigidbody->SetKinematic(true);
}

void PushObject::OnLevelPause(bool state) {
    // A dead object is left out, or the end of the pause would make its hidden body dynamic again.
    if (!initialized || dead || !theRigidbody) return;
    if (state) {
        // The speeds are read before the body turns kinematic and handed back once it is dynamic;
        // a body that was already kinematic is stored as standing still.
        const bool moving = !theRigidbody->IsKinematic();
        freezedVelocity = moving ? theRigidbody->Velocity() : Math::zero;
        freezedAngularVelocity = moving ? theRigidbody->AngularVelocity() : Math::zero;
        theRigidbody->SetKinematic(true);
    } else {
        theRigidbody->SetKinematic(false);
        theRigidbody->SetVelocity(freezedVelocity);
        theRigidbody->SetAngularVelocity(freezedAngularVelocity);
    }
}

void PushBall::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(MainRenderer(), theme.pushBall);
}

void PushBox::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(MainRenderer(), theme.pushBox);
}

void PushSmallBox::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(MainRenderer(), theme.pushSmallBox);
}

}  // namespace Vessa
