/*
 * Pushes bodies along the fan's forward axis while they stay in its trigger, and turns the
 * propeller. FanTrigger passes each body to OnActorStay, which measures its height in the fan's
 * frame and applies what ForceAt returns. The propeller's turning is for show and has no part in
 * the force.
 */
#include "gameplay/obstacles/hazards/Fan.h"

#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/sound/SoundEmitter.h"

namespace Vessa {
namespace {

constexpr float turnsPerSecond = 1.0f;

}  // namespace

REGISTER_COMPONENT(Fan);
REGISTER_COMPONENT(FanTrigger);

void Fan::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("triggerCollider", triggerCollider)("fanBase", fanBase)("fanPropeller", fanPropeller)(
        "soundEmitter", soundEmitter)("rendererBase", rendererBase)("rendererPropeller", rendererPropeller);
    fields("force", force)("forceMode", forceMode);
}

void Fan::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(rendererBase, theme.fan);
    if (rendererPropeller && theme.fan) rendererPropeller->SetSharedMaterials({theme.fan->main});
}

void Fan::OnLevelEnablePhysics(bool state) {
    if (triggerCollider) triggerCollider->SetEnabled(state);
}

void Fan::Update() {
    if (fanPropeller) fanPropeller->Rotate({0.0f, 360.0f * turnsPerSecond * Engine::Time::DeltaTime(), 0.0f});
}

// The boost falls in a straight line over the collider's height less its radius. With force 10,
// height 6 and radius 1 the reach is 5: a body at 0 gets 20, at 2.5 gets 15, and from 5 on gets
// 10. Heights below 0 are held at the full boost; with no reach the force stays plain.
float Fan::ForceAt(float height) const {
    const float reach = triggerCollider ? triggerCollider->Height() - triggerCollider->Radius() : 0.0f;
    const float boost = reach > 0.0f ? Math::Clamp(1.0f - height / reach, 0.0f, 1.0f) : 0.0f;
    return force * (1.0f + boost);
}

void Fan::OnActorStay(Engine::Rigidbody* actor) {
    if (!actor) return;
    // Height is taken along the fan's own z, so a tilted fan works the same way.
    const float height = GetTransform().InverseTransformPoint(actor->GetTransform().Position()).z;
    actor->AddForce(GetTransform().Forward() * ForceAt(height), forceMode);
}

}  // namespace Vessa
