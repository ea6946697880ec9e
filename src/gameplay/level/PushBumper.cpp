/*
 * Kicks a body away from the bumper at a set speed and makes the bumper swell for a moment.
 * OnTrigger turns the body's position into a direction in the bumper's own space, takes that
 * direction to world space and changes the velocity along it. The round and the square form share
 * all of this and differ in the direction and in which child objects are shown.
 */
#include "gameplay/level/PushBumper.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "foundation/device/HapticFeedback.h"
#include "foundation/game/Layers.h"
#include "gameplay/environment/LevelTheme.h"
#include "gameplay/sound/SoundEmitter.h"

namespace Vessa {
namespace {

constexpr float swell = 1.666f;  // m, added to the body's width at the height of a kick
constexpr float swellSeconds = 0.1f;
constexpr float settleSeconds = 0.2f;

// Zero counts as positive, so a square bumper's kick has a direction even when the offset is zero.
float SignOf(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

}  // namespace

REGISTER_COMPONENT(PushBumper);
REGISTER_COMPONENT(PushBumperTrigger);

void PushBumper::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("containerTrigger", containerTrigger)("containerBody", containerBody)(
        "containerMiddleUp", containerMiddleUp)("containerMiddleDown", containerMiddleDown);
    fields("rendererBodyRound", rendererBodyRound)("rendererBodySquare", rendererBodySquare)(
        "rendererBaseTopRound", rendererBaseTopRound)("rendererBaseTopSquare", rendererBaseTopSquare)(
        "rendererBaseBottomRound", rendererBaseBottomRound)("rendererBaseBottomSquare", rendererBaseBottomSquare);
    fields("soundEmitter", soundEmitter)("force", force)("isRound", isRound)("colliders", colliders);
}

void PushBumper::OnLevelThemeChanged(const LevelTheme& theme) {
    const auto& set = theme.pushBumper;
    if (!set) return;
    // Both forms get the materials, the hidden one too, so SetRound can switch between them
    // without applying the theme again.
    for (const auto& body : {rendererBodyRound, rendererBodySquare}) {
        if (body) body->SetSharedMaterials({set->bumperFront, set->bumperLineLight, set->bumperLineDark});
    }
    for (const auto& top : {rendererBaseTopRound, rendererBaseTopSquare}) {
        if (top) top->SetSharedMaterials({set->baseBody, set->baseNut});
    }
    for (const auto& bottom : {rendererBaseBottomRound, rendererBaseBottomSquare}) {
        if (bottom) bottom->SetSharedMaterials({set->baseBody});
    }
}

void PushBumper::OnLevelEnablePhysics(bool state) {
    for (const auto& collider : colliders) {
        if (collider) collider->SetEnabled(state);
    }
}

void PushBumper::SetRound(bool round) {
    isRound = round;
    for (const auto& container : {containerTrigger, containerBody, containerMiddleUp, containerMiddleDown}) {
        if (!container) continue;
        for (int i = 0; i < std::min(container->ChildCount(), 2); ++i) {
            // In each container child 0 is the round form and child 1 the square one; further
            // children are left alone.
            container->Child(i).Object().SetActive((i == 0) == round);
        }
    }
}

// Depth along z is ignored, so the kick stays in the bumper's local xy plane. For a local position
// of (0.5, -2, 3) a square bumper gives (0, -1, 0); on an exact diagonal the vertical side wins.
Vector3 PushBumper::LocalKickDirection(const Vector3& localPosition) const {
    const Vector3 flat = Math::Normalized(Vector3(localPosition.x, localPosition.y, 0.0f));
    if (isRound) return flat;
    // A square one kicks square off the side that faces the body.
    return std::abs(flat.x) > std::abs(flat.y) ? Math::right * SignOf(flat.x) : Math::up * SignOf(flat.y);
}

void PushBumper::OnTrigger(Engine::Rigidbody* actor) {
    if (!actor) return;
    const Vector3 local = GetTransform().InverseTransformPoint(actor->Position());
    const Vector3 direction = Math::Normalized(GetTransform().TransformDirection(LocalKickDirection(local)));
    const Vector3 velocity = actor->Velocity();
    // Replaces the speed along the kick with force and keeps the sideways part. A velocity of (3,
    // -4, 0) kicked along (0, 1, 0) with a force of 10 becomes (3, 10, 0), however fast the body
    // came in. A kinematic body keeps its velocity but still sets off the sound and the swelling.
    if (!actor->IsKinematic())
        actor->SetVelocity(velocity - direction * glm::dot(velocity, direction) + direction * force);
    if (actor->Object().Layer() == Layers::VessaSphere) {
        HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactHeavy);
    }
    if (soundEmitter) soundEmitter->HandleTrigger();
    animation.Start(*this)
        .Progress(swellSeconds, Engine::Ease::InSine, [this](float value) { SetTransition(value); })
        .Progress(settleSeconds, Engine::Ease::OutSine, [this](float value) { SetTransition(1.0f - value); });
}

void PushBumper::SetTransition(float value) {
    if (!containerBody) return;
    // The resting scale is taken once, before the first change. Taking it again during a kick
    // would make the bumper grow for good. From a scale of (2, 2, 1), a value of 0.5 adds 0.833
    // and gives (2.833, 2.833, 1).
    if (!initScale) initScale = containerBody->LocalScale();
    const float grown = swell * Math::Clamp(value, 0.0f, 1.0f);
    containerBody->SetLocalScale({initScale->x + grown, initScale->y + grown, initScale->z});
}

}  // namespace Vessa
