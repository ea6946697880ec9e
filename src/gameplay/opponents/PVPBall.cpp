/*
 * Keeps the ball's starting pose, taken when the level is initialised, and brings the ball back to
 * it on a level reset or after a deep enough drop. The two velocities saved by a pause are handed
 * back by the un-pause, which first makes the body dynamic again. Renderer, collider and body are
 * looked up once in OnLevelInit, and a missing one is skipped wherever it is used.
 */
#include "gameplay/opponents/PVPBall.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/level/Level.h"

namespace Vessa {

REGISTER_COMPONENT(PVPBall);

void PVPBall::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
}

void PVPBall::Awake() {
    LevelPart::Awake();
    instance = this;
}

void PVPBall::OnDestroy() {
    // Another ball may have taken the slot in its own Awake, so only the current holder empties
    // it.
    if (instance.Get() == this) instance = nullptr;
    LevelPart::OnDestroy();
}

void PVPBall::OnLevelInit() {
    renderer = GetComponent<Engine::Renderer>();
    collider = GetComponent<Engine::Collider>();
    rigidbody = GetComponent<Engine::Rigidbody>();
    if (rigidbody) {
        rigidbody->linearDamping = damping;
        rigidbody->angularDamping = damping;
    }
    initialPosition = GetTransform().Position();
    initialRotation = GetTransform().Rotation();
}

void PVPBall::ResetAll() {
    GetTransform().SetPositionAndRotation(initialPosition, initialRotation);
    if (renderer) renderer->SetEnabled(true);
    if (collider) collider->SetEnabled(true);
    if (!rigidbody) return;
    rigidbody->SetPosition(initialPosition);
    rigidbody->SetRotation(initialRotation);
    rigidbody->SetKinematic(false);
    rigidbody->SetVelocity(Math::zero);
    rigidbody->SetAngularVelocity(Math::zero);
    rigidbody->SetDetectCollisions(true);
}

void PVPBall::OnLevelReset() {
    ResetAll();
}

void PVPBall::OnLevelEnablePhysics(bool state) {
    if (collider) collider->SetEnabled(state);
    // Held either way: only a reset or an un-pause lets it roll.
    if (rigidbody) rigidbody->SetKinematic(true);
}

void PVPBall::OnLevelPause(bool state) {
    if (!rigidbody) return;
    if (state) {
        // Read before the zeroing below, or the un-pause would hand back a standstill.
        freezedVelocity = rigidbody->Velocity();
        freezedAngularVelocity = rigidbody->AngularVelocity();
        if (!rigidbody->IsKinematic()) {
            rigidbody->SetVelocity(Math::zero);
            rigidbody->SetAngularVelocity(Math::zero);
        }
        rigidbody->SetKinematic(true);
    } else {
        rigidbody->SetKinematic(false);
        rigidbody->SetVelocity(freezedVelocity);
        rigidbody->SetAngularVelocity(freezedAngularVelocity);
    }
}

void PVPBall::LateUpdate() {
    const Vector3 position = GetTransform().Position();
    // With a start height of 2 m, a ball at -8 m has dropped exactly 10 m and stays in play; at
    // -8.1 m it is out.
    if (initialPosition.y - position.y <= outDrop) return;
    // Raised with the ball still where it dropped out; ResetAll moves it only afterwards.
    OnDie(position);
    ResetAll();
}

}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Vessa::Level> LoadPVPLevel() {
    return TryLoadComponent<Vessa::Level>("Prefabs/_PVP/LEVEL", "LEVEL");
}

Engine::Ref<Vessa::PVPBall> LoadPVPTheBall() {
    return TryLoadComponent<Vessa::PVPBall>("Prefabs/_PVP/THEBALL", "PVP_THEBALL");
}

}  // namespace ResourceHandler
