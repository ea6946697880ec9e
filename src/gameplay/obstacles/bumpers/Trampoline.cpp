/*
 * Throws a body that touches the mat along the trampoline's forward axis. OnTrigger replaces the
 * body's speed along that axis, sets off the sound and starts the dip of the mat; for the ball it
 * also triggers the haptics and fires the jump event, before the new speed is set.
 */
#include "gameplay/obstacles/bumpers/Trampoline.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "foundation/device/HapticFeedback.h"
#include "foundation/game/Layers.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/sound/SoundEmitter.h"
#include "progress/GameEvents.h"

namespace Vessa {
namespace {

constexpr float dip = 0.4f;          // how far the mat gives, in its parent's frame
constexpr float dipSeconds = 0.08f;  // each way

}  // namespace

REGISTER_COMPONENT(Trampoline);
REGISTER_COMPONENT(TrampolineTrigger);

void Trampoline::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("triggerCollider", triggerCollider)("trampoline", trampoline)("soundEmitter", soundEmitter)(
        "renderer1", renderer1)("renderer2", renderer2)("force", force);
}

void Trampoline::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(renderer1, theme.trampoline);
    Dress(renderer2, theme.trampoline);
}

void Trampoline::OnLevelEnablePhysics(bool state) {
    if (triggerCollider) triggerCollider->SetEnabled(state);
}

void Trampoline::OnTrigger(Engine::Rigidbody* actor) {
    if (!actor) return;
    const Vector3 direction = Math::Normalized(GetTransform().Forward());
    // Only the speed along the throw is replaced; the rest carries on.
    const Vector3 velocity = actor->Velocity();
    // A body landing at (2, -6, 0) on a mat that throws straight up with a force of 15 has a
    // remainder of (2, 0, 0) and leaves at (2, 15, 0).
    const Vector3 remainder = velocity - direction * glm::dot(velocity, direction);
    if (actor->Object().Layer() == Layers::VessaSphere) {
        HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactHeavy);
        GameEvents::Fire_OnTrampolineJump(*this);
    }
    // A kinematic body is not thrown, but the sound and the dip still follow.
    if (!actor->IsKinematic()) actor->SetVelocity(remainder + direction * force);
    if (soundEmitter) soundEmitter->HandleTrigger();
    Bounce();
}

void Trampoline::Bounce() {
    if (!trampoline) return;
    // Read once and kept, since a hit in the middle of a dip would otherwise take the displaced
    // mat for its rest height, and quick hits would make it creep away.
    if (!trampolineInitialY) trampolineInitialY = trampoline->LocalPosition().y;
    animation.Start(*this)
        .MoveY(trampoline, *trampolineInitialY + dip, dipSeconds, Engine::Ease::Linear)
        .MoveY(trampoline, *trampolineInitialY, dipSeconds, Engine::Ease::Linear);
}

}  // namespace Vessa
