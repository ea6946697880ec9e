/*
 * Does the work that the standing and the travelling bumper share: choosing round or square parts,
 * sizing, materials, colliders and the kick. Kick takes the touching body's place into the owner's
 * frame, picks a direction there, replaces the speed along it and starts the swell. The swell
 * scales the body container from the size found at its first run, which is kept for the later
 * ones.
 */
#include "gameplay/obstacles/bumpers/BumperParts.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "foundation/device/HapticFeedback.h"
#include "foundation/game/Layers.h"
#include "gameplay/level/LevelPart.h"
#include "gameplay/sound/SoundEmitter.h"

namespace Vessa {
namespace {

constexpr float swell = 1.666f;  // m, added to the body's width at the height of a kick
constexpr float swellSeconds = 0.1f;
constexpr float settleSeconds = 0.2f;
constexpr float capHeight = 0.3f;  // m of the height that the base and the cap take
constexpr float baseHeight = 0.25f;

}  // namespace

void BumperParts::DescribeParts(Engine::Fields& fields) {
    fields("containerTrigger", containerTrigger)("containerBody", containerBody)(
        "containerMiddleUp", containerMiddleUp)("containerMiddleDown", containerMiddleDown);
    fields("rendererBodyRound", rendererBodyRound)("rendererBodySquare", rendererBodySquare)(
        "rendererBaseTopRound", rendererBaseTopRound)("rendererBaseTopSquare", rendererBaseTopSquare)(
        "rendererBaseBottomRound", rendererBaseBottomRound)("rendererBaseBottomSquare", rendererBaseBottomSquare);
    fields("soundEmitter", soundEmitter)("force", force)("isRound", isRound)("colliders", colliders);
}

void BumperParts::Dress(const Material& front, const Material& lineLight, const Material& lineDark,
                        const Material& base, const Material& nut) {
    for (const auto& body : {rendererBodyRound, rendererBodySquare}) {
        if (body) body->SetSharedMaterials({front, lineLight, lineDark});
    }
    for (const auto& top : {rendererBaseTopRound, rendererBaseTopSquare}) {
        if (top) top->SetSharedMaterials({base, nut});
    }
    for (const auto& bottom : {rendererBaseBottomRound, rendererBaseBottomSquare}) {
        if (bottom) bottom->SetSharedMaterials({base});
    }
}

void BumperParts::EnableColliders(bool state) {
    SwitchColliders(colliders, state);
}

void BumperParts::TakeTriggers() {
    // Emptied first, so that taking the triggers again does not list them twice.
    colliders.clear();
    // Only the first two children are looked at, and without a container the loop ends at once.
    for (int i = 0; containerTrigger && i < std::min(containerTrigger->ChildCount(), 2); ++i) {
        if (const auto collider = containerTrigger->Child(i).Object().GetComponent<Engine::Collider>()) {
            collider->SetEnabled(false);
            colliders.emplace_back(collider);
        }
    }
}

void BumperParts::SetRound(bool round) {
    isRound = round;
    for (const auto& container : {containerTrigger, containerBody, containerMiddleUp, containerMiddleDown}) {
        if (!container) continue;
        for (int i = 0; i < std::min(container->ChildCount(), 2); ++i) {
            // Child 0 is active when `round` is true and child 1 when it is false; further
            // children are left as they are.
            container->Child(i).Object().SetActive((i == 0) == round);
        }
    }
}

void BumperParts::Resize(float width, float height) {
    const float bodyHeight = height - capHeight;
    for (const auto& container : {containerTrigger, containerBody}) {
        if (!container) continue;
        container->SetLocalScale({width, width, bodyHeight});
        // The position is that of the middle. At height 2 the body is 1.7 tall and centred at 0.85
        // + 0.25 = 1.1, so a part one unit tall about its middle spans 0.25 to 1.95.
        container->SetLocalPosition({0.0f, 0.0f, bodyHeight * 0.5f + baseHeight});
    }
    if (containerMiddleUp) {
        // Unlike the body, the upper part is not stretched with the size; it only moves, to 1
        // below the full height.
        containerMiddleUp->SetLocalScale(Math::one);
        containerMiddleUp->SetLocalPosition({0.0f, 0.0f, height - 1.0f});
    }
}

// Height plays no part. For a body at (3, -1, 5) a round one kicks along about (0.95, -0.32, 0),
// and a square one along (1, 0, 0) because x outweighs y; a tie goes to y.
Vector3 BumperParts::LocalKickDirection(const Vector3& localPosition) const {
    const Vector3 flat = Math::Normalized(Vector3(localPosition.x, localPosition.y, 0.0f));
    if (isRound) return flat;
    // A square one kicks square off the side that faces the body.
    return std::abs(flat.x) > std::abs(flat.y) ? Math::right * Math::Sign(flat.x) : Math::up * Math::Sign(flat.y);
}

void BumperParts::Kick(Engine::Component& owner, Engine::Rigidbody* actor) {
    // An accepted collider may have no body; then there is no kick, sound or swell.
    if (!actor) return;
    const Engine::Transform& self = owner.GetTransform();
    const Vector3 local = self.InverseTransformPoint(actor->Position());
    const Vector3 direction = Math::Normalized(self.TransformDirection(LocalKickDirection(local)));
    // With a velocity of (-4, 3, 0), a direction of (1, 0, 0) and a force of 10 the body leaves at
    // (10, 3, 0): its speed across the kick is kept, and how fast it came in makes no difference.
    const Vector3 velocity = actor->Velocity();
    if (!actor->IsKinematic())
        actor->SetVelocity(velocity - direction * glm::dot(velocity, direction) + direction * force);
    if (actor->Object().Layer() == Layers::VessaSphere) {
        HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactHeavy);
    }
    if (soundEmitter) soundEmitter->HandleTrigger();
    // The second stage passes 1 - value, so the size runs back to where the swell began.
    animation.Start(owner)
        .Progress(swellSeconds, Engine::Ease::InSine, [this](float value) { SetTransition(value); })
        .Progress(settleSeconds, Engine::Ease::OutSine, [this](float value) { SetTransition(1.0f - value); });
}

void BumperParts::SetTransition(float value) {
    if (!containerBody) return;
    // Read once, before the first change, so that kicks in quick succession cannot pile one swell
    // on another. A Resize has to come before this, as the size is not read again.
    if (!initScale) initScale = containerBody->LocalScale();
    const float grown = swell * Math::Clamp(value, 0.0f, 1.0f);
    containerBody->SetLocalScale({initScale->x + grown, initScale->y + grown, initScale->z});
}

}  // namespace Vessa
