/*
 * Runs a floating mine through its calm, alarmed and exploded states. The ball entering or leaving
 * the proximity sphere flips proximityTriggered, and Update eases spin and shake towards the
 * matching state each frame. Explode hides the container and stops that motion until a reset shows
 * it again. OnLevelInit has to run first, since Update does nothing before it.
 */
#include "gameplay/obstacles/hazards/ExplosiveMine.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/BallTriggers.h"
#include "gameplay/obstacles/hazards/ExplosiveTrigger.h"

namespace Vessa {
namespace {

constexpr float nearSpin = 5.0f;  // times its calm spin
constexpr float shakeReach = 0.05f;
constexpr float lift = 0.2f;  // m between the road and the mine

}  // namespace

REGISTER_COMPONENT(ExplosiveMine);

void ExplosiveMine::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("container", container)("proximityCollider", proximityCollider)("explosiveTrigger", explosiveTrigger)(
        "mine", mine)("theRenderer", theRenderer)("size", size);
}

void ExplosiveMine::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(theRenderer, theme.explosiveMine);
}

void ExplosiveMine::OnLevelInit() {
    // Each axis draws its own speed and direction, so mines don't turn in step.
    for (int axis = 0; axis < 3; ++axis) {
        const auto degrees = static_cast<float>(Engine::Random::Range(10, 60));
        rotateAxis[axis] = Engine::Random::Range(0, 2) == 0 ? degrees : -degrees;
    }
    if (explosiveTrigger) explosiveTrigger->explosiveLevelPart = Engine::Ref<IExplosiveLevelPart>(*this, *this);
    exploded = false;
    if (container) container->SetActive(true);
    UpdateSize();
    initialized = true;
}

void ExplosiveMine::UpdateSize() {
    if (container) {
        container->GetTransform().SetLocalScale(Vector3(size));
        // Half the size is added to the gap so that the mine grows upwards and not into the road:
        // size 1 puts the container 0.7 up, size 2 puts it 1.2 up.
        container->GetTransform().SetLocalPosition(Math::forward * (size * 0.5f + lift));
    }
    if (proximityCollider) proximityCollider->SetRadius(size);
}

void ExplosiveMine::OnLevelEnablePhysics(bool state) {
    if (explosiveTrigger && explosiveTrigger->triggerCollider) explosiveTrigger->triggerCollider->SetEnabled(state);
    if (proximityCollider) proximityCollider->SetEnabled(state);
}

Vector3 ExplosiveMine::GetExplosionPosition() const {
    return container ? container->GetTransform().Position() : GetTransform().Position();
}

void ExplosiveMine::Explode() {
    // The container is hidden rather than destroyed, because SetOff asks for its position after
    // this call and ResetMine shows it again.
    if (container) container->SetActive(false);
    exploded = true;
    if (debug_ResetAfterExplode) ResetMine(2.0f);
}

void ExplosiveMine::ResetMine() {
    // A delayed reset still waiting is dropped, or it would later revive a mine that had exploded
    // again in the meantime.
    resetTween.Kill();
    // Once this is false, the next Update also zeroes the shake and centres the mine, so neither
    // is done here.
    proximityTriggered = false;
    rotateScale = 1.0f;
    exploded = false;
    if (container) container->SetActive(true);
}

void ExplosiveMine::ResetMine(float delay) {
    resetTween.Start(*this).Wait(delay).Call([this] { ResetMine(); });
}

void ExplosiveMine::OnDestroy() {
    resetTween.Kill();
    LevelPart::OnDestroy();
}

void ExplosiveMine::Update() {
    if (!initialized || exploded || !mine) return;
    const float dt = Engine::Time::DeltaTime();
    if (proximityTriggered) {
        // Each frame closes a share dt of the remaining gap: from 1, a frame of 0.02 s gives 1 + 4
        // * 0.02 = 1.08.
        rotateScale = Math::Lerp(rotateScale, nearSpin, dt);
        shakeScale = Math::Lerp(shakeScale, 1.0f, 2.0f * dt);
        const float reach = shakeReach * shakeScale;
        // The offset is set afresh from the centre, not added to the last one, so the shaking
        // can't make the mine drift.
        mine->SetLocalPosition(Vector3(Engine::Random::Range(-reach, reach), Engine::Random::Range(-reach, reach),
                                       Engine::Random::Range(-reach, reach)));
    } else {
        // The shake stops at once while the spin eases down, and the next approach builds the
        // shake up from nothing.
        shakeScale = 0.0f;
        rotateScale = Math::Lerp(rotateScale, 1.0f, 5.0f * dt);
        mine->SetLocalPosition(Math::zero);
    }
    mine->Rotate(rotateAxis * dt * rotateScale);
}

void ExplosiveMine::OnTriggerEnter(Engine::Collider& other) {
    if (IsBall(other)) proximityTriggered = true;
}

void ExplosiveMine::OnTriggerExit(Engine::Collider& other) {
    if (IsBall(other)) proximityTriggered = false;
}

}  // namespace Vessa
