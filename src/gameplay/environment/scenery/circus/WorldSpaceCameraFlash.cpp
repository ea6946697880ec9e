/*
 * Pulses a billboard by writing its material's tint alpha during each late update of a flash. One
 * clock, `elapsed`, serves two purposes: during a flash it measures progress through rise, hold
 * and fade, and otherwise the idle time towards the next one. StartFlash and EndFlash both reset
 * it, so the repeat interval runs from the end of one flash to the start of the next.
 */
#include "gameplay/environment/scenery/circus/WorldSpaceCameraFlash.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/environment/sky/SkyboxManager.h"

namespace Vessa {

REGISTER_COMPONENT(WorldSpaceCameraFlash);

namespace {

// One generator serves all flashes, so the delays each one draws depend on the order in which they
// wake.
Engine::RandomGenerator& Flashes() {
    static Engine::RandomGenerator random(810);
    return random;
}

}  // namespace

void WorldSpaceCameraFlash::Describe(Engine::Fields& fields) {
    fields("flashBillboardRenderer", flashBillboardRenderer)("color", color)("brightness", brightness);
    fields("targetCamera", targetCamera)("autoDetectSkyboxCamera", autoDetectSkyboxCamera)("riseTime", riseTime);
    fields("holdTime", holdTime)("fadeTime", fadeTime)("useUnscaledTime", useUnscaledTime)("repeat", repeat);
    fields("startDelay", startDelay)("randomStartDelay", randomStartDelay);
    fields("randomStartDelayRange", randomStartDelayRange)("repeatInterval", repeatInterval);
    fields("randomRepeatInterval", randomRepeatInterval)("randomRepeatIntervalRange", randomRepeatIntervalRange);
}

void WorldSpaceCameraFlash::Awake() {
    if (flashBillboardRenderer) {
        visual = flashBillboardRenderer->GetTransform();
        visual->SetParent(&GetTransform(), false);
        visual->SetLocalPosition({});
        flashMaterial = flashBillboardRenderer->OwnMaterial();
        flashBillboardRenderer->castShadows = false;
        flashBillboardRenderer->receiveShadows = false;
    }
    isFlashing = false;
    elapsed = 0.0f;
    SetStrength(0.0f);
    // Without `repeat` no random times are drawn, and the first wait is `repeatInterval` as
    // described.
    if (!repeat) return;
    isStarting = true;
    Engine::RandomGenerator& random = Flashes();
    if (randomStartDelay) startDelay = random.Range(randomStartDelayRange.x, randomStartDelayRange.y);
    if (randomRepeatInterval) repeatInterval = random.Range(randomRepeatIntervalRange.x, randomRepeatIntervalRange.y);
}

void WorldSpaceCameraFlash::StartFlash() {
    elapsed = 0.0f;
    isFlashing = true;
}

void WorldSpaceCameraFlash::EndFlash() {
    isFlashing = false;
    elapsed = 0.0f;
    SetStrength(0.0f);
}

// The strength becomes the tint's alpha; the alpha of `color` itself is not used.
void WorldSpaceCameraFlash::SetStrength(float strength) {
    if (flashMaterial) flashMaterial->SetColor("_Tint", {color.r, color.g, color.b, strength});
}

// With the default times, 0.137 s gives 1 - 0.09 / 0.18 = 0.5. A rise time of zero skips the first
// division. Past the end the result is negative, which LateUpdate clamps.
float WorldSpaceCameraFlash::Level() const {
    if (elapsed < riseTime) return elapsed / riseTime;
    if (elapsed < riseTime + holdTime) return 1.0f;
    return 1.0f - (elapsed - riseTime - holdTime) / fadeTime;
}

void WorldSpaceCameraFlash::LateUpdate() {
    if (!visual) return;
    if (autoDetectSkyboxCamera && !targetCamera)
        if (const auto sky = GetTransform().Object().GetComponentInParent<SkyboxManager>())
            targetCamera = sky->SkyboxCamera;
    if (targetCamera) visual->SetRotation(targetCamera->GetTransform().Rotation());
    elapsed += useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();

    if (isFlashing) {
        SetStrength(brightness * std::clamp(Level(), 0.0f, 1.0f));
        if (elapsed >= Seconds()) EndFlash();
        return;
    }
    // `repeat` only adds the first go after the start delay: any flash left idle for `repeatInterval` goes off by
    // itself, so a sky's flashes that its controller leaves alone still pop now and then.
    if (isStarting) {
        if (elapsed >= startDelay) {
            isStarting = false;
            // The light first shows at the next late update, with that frame's time already added:
            // at 60 frames a second that is about 0.017 s, past the default rise.
            StartFlash();
        }
    } else if (elapsed >= repeatInterval) {
        StartFlash();
    }
}

}  // namespace Vessa
