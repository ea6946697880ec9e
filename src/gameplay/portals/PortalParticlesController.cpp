/*
 * Animates two planes by tweening an inner radius and a fade width for each, which Update copies
 * to their materials once a frame. Activate sets resting values at once; the two animations set
 * starting values and then let tweens write the same fields over the next seconds. The isActive
 * flag, changed only by Activate, decides whether an animation starts from the open radii or from
 * one too wide to show.
 */
#include "gameplay/portals/PortalParticlesController.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

REGISTER_COMPONENT(PortalParticlesController);

namespace {

using Engine::Ease;

constexpr float inactiveRadius = 2.5f;  // in the shader's units, wider than the planes: nothing shows
constexpr float pulseScale = 1.3f;
constexpr float pulseSeconds = 1.0f;
constexpr float pulseDelay = 3.0f;  // s
constexpr float poolDelay = 0.1f;   // s
constexpr float ringAlphaDelay = 1.0f;
constexpr float closeRingSeconds = 1.5f;
constexpr float closeOpenDelay = 3.2f;
constexpr float closeOpenSeconds = 0.5f;
constexpr float closePoolSeconds = 0.9f;

// Null when the plane is unset or has no renderer; Update then skips that plane, so either may be
// left out.
Engine::Asset<Engine::Material> OwnMaterialOf(const Engine::Ref<Engine::SceneObject>& plane) {
    if (!plane) return nullptr;
    const auto renderer = plane->GetComponent<Engine::Renderer>();
    return renderer ? renderer->OwnMaterial() : nullptr;
}

}  // namespace

void PortalParticlesController::Describe(Engine::Fields& fields) {
    fields("ringParticles", ringParticles)("SwirlPlane", SwirlPlane)("PoolPlane", PoolPlane);
    fields("CenterTransform", CenterTransform);
    fields("ringClosedF", ringClosedF)("ringOpenF", ringOpenF)("ringAlphaOpenF", ringAlphaOpenF);
    fields("ringAlphaClosedF", ringAlphaClosedF)("poolClosedF", poolClosedF)("poolOpenF", poolOpenF);
    fields("poolAlphaClosedF", poolAlphaClosedF)("poolAlphaOpenF", poolAlphaOpenF);
    fields("fillAnimationDuration", fillAnimationDuration)("updateValues", updateValues);
    fields("ringClosedC", ringClosedC)("ringOpenC", ringOpenC)("poolClosedC", poolClosedC)("poolOpenC", poolOpenC);
    fields("poolAlphaClosedC", poolAlphaClosedC)("poolAlphaOpenC", poolAlphaOpenC);
    fields("closeCircleAnimationDuration", closeCircleAnimationDuration);
    fields("closePoolAnimationDuration", closePoolAnimationDuration);
}

void PortalParticlesController::Awake() {
    RingMat = OwnMaterialOf(SwirlPlane);
    PoolMat = OwnMaterialOf(PoolPlane);
    currenRingInnerRadius = ringOpenF;
    currenPoolInnerRadius = poolOpenF;
}

void PortalParticlesController::Update() {
    // Clearing updateValues freezes the materials at what they last got, while the tweens go on
    // changing the fields.
    if (!updateValues) return;
    const Vector3 center = CenterTransform ? CenterTransform->Position() : GetTransform().Position();
    for (const auto& [material, start, width] :
         {std::tuple{RingMat.get(), currenRingInnerRadius, currenRingAlphaRadius},
          std::tuple{PoolMat.get(), currenPoolInnerRadius, currenPoolAlphaRadius}}) {
        if (!material) continue;
        material->SetVector("_CenterPosition", {center, 0.0f});
        material->SetFloat("_AlphaStart", start);
        material->SetFloat("_AlphaWidth", width);
    }
}

// An active ring shows at its open radius, but the pool gets the hidden radius either way and
// first appears when an animation runs.
void PortalParticlesController::Activate(bool active) {
    GetTransform().SetLocalScale(1.0f);
    for (const auto& plane : {SwirlPlane, PoolPlane}) {
        if (plane) plane->SetActive(active);
    }
    isActive = active;
    currenRingInnerRadius = active ? ringOpenF : inactiveRadius;
    if (active) currenRingAlphaRadius = ringAlphaOpenF;
    currenPoolInnerRadius = inactiveRadius;
}

// Activate(false) switches the planes off, so an animation begun without an active ring must bring
// them back. isActive stays false then, and the radii start from 2.5.
void PortalParticlesController::ShowPlanes() {
    for (const auto& plane : {SwirlPlane, PoolPlane}) {
        if (plane && !plane->IsActiveSelf()) plane->SetActive(true);
    }
}

// With the default fields and an active ring, the ring shrinks from 2.0 to 1.4 in the first
// second, and its fade narrows from 2.0 to 0.5 in the next. The pool shrinks over the same range
// 0.1 s behind the ring.
void PortalParticlesController::StartAddTokensAnimation() {
    ShowPlanes();
    const float ringFrom = isActive ? ringOpenF : inactiveRadius;
    const float poolFrom = isActive ? poolOpenF : inactiveRadius;
    // Set here as well as by the tweens, because some of those wait before their first step and
    // the planes would show old values until then.
    currenRingInnerRadius = ringFrom;
    currenPoolInnerRadius = poolFrom;
    currenRingAlphaRadius = ringAlphaOpenF;
    const float length = fillAnimationDuration;
    ringRadius.Start(*this).Value(ringFrom, ringClosedF, length, Ease::OutBack,
                                  [this](float value) { currenRingInnerRadius = value; });
    poolRadius.Start(*this).Wait(poolDelay).Value(poolFrom, poolClosedF, length, Ease::OutCirc,
                                                  [this](float value) { currenPoolInnerRadius = value; });
    poolAlpha.Start(*this).Wait(poolDelay).Value(poolAlphaOpenF, poolAlphaClosedF, length, Ease::OutCirc,
                                                 [this](float value) { currenPoolAlphaRadius = value; });
    ringAlpha.Start(*this)
        .Wait(ringAlphaDelay)
        .Value(ringAlphaOpenF, ringAlphaClosedF, length, Ease::InOutSine,
               [this](float value) { currenRingAlphaRadius = value; });
    // The swell starts from the size it finds, which a batch added during the last one leaves above 1.
    scale.Start(*this)
        .Wait(pulseDelay)
        .Scale(GetTransform(), pulseScale, pulseSeconds, Engine::Tween::defaultEase)
        .Call([this] { GetTransform().SetLocalScale(1.0f); });
}

// Ring and pool fill in, then move to their closing radii, after which the pool alone opens again.
// With the defaults the second steps run from 1.4 to 1.4 and so only hold the size.
void PortalParticlesController::StartCloseAnimation() {
    ShowPlanes();
    currenPoolAlphaRadius = poolAlphaOpenC;
    const float ringFrom = isActive ? ringOpenF : inactiveRadius;
    const float poolFrom = isActive ? poolOpenC : inactiveRadius;
    currenRingInnerRadius = ringFrom;
    currenPoolInnerRadius = poolFrom;
    currenRingAlphaRadius = ringAlphaOpenF;
    const auto setRing = [this](float value) { currenRingInnerRadius = value; };
    const auto setPool = [this](float value) { currenPoolInnerRadius = value; };
    ringRadius.Start(*this)
        .Value(ringFrom, ringClosedF, 1.0f, Ease::OutBack, setRing)
        .Value(ringClosedF, ringClosedC, closeRingSeconds, Ease::OutBack, setRing);
    // The steps before the reopening take 0.1 + 0.9 + 1.5 = 2.5 s, so they are done by 3.2 s. The
    // last call sets the fade width again, because a poolAlpha tween of an earlier batch is not
    // restarted here and may have written it meanwhile.
    poolRadius.Start(*this)
        .Wait(poolDelay)
        .Value(poolFrom, poolClosedF, closePoolSeconds, Ease::InOutSine, setPool)
        .Value(poolClosedF, poolClosedC, closeRingSeconds, Ease::InOutSine, setPool)
        .At(closeOpenDelay)
        .Value(poolClosedC, poolOpenC, closeOpenSeconds, Ease::OutCirc, setPool)
        .Call([this] { currenPoolAlphaRadius = poolAlphaOpenC; });
    ringAlpha.Start(*this)
        .Wait(ringAlphaDelay)
        .Value(ringAlphaOpenF, ringAlphaClosedF, closePoolAnimationDuration, Ease::InOutSine,
               [this](float value) { currenRingAlphaRadius = value; });
}

void PortalParticlesController::StartRingParticles() {
    ringParticlesOn = true;
    if (ringParticles) ringParticles->Play();
}
