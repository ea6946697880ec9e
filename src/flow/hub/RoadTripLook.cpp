/*
 * Fades a colour grading component on the camera by tweening its blend amount. SetActive stops a
 * running fade, adds the component when there is none, then jumps or animates to the target; after
 * a fade out the component is destroyed.
 */
#include "flow/hub/RoadTripLook.h"

#include "engine/render/ColorGrading.h"
#include "engine/render/Texture.h"

namespace Vessa {

void RoadTripLook::SetActive(Engine::SceneObject& camera, bool state, int lut, float duration, float delay) {
    StopLutBlendAnimation();
    isActive = state;
    if (state) {
        if (!lutEffect) lutEffect = camera.AddComponent<Engine::ColorGrading>();
        const auto texture = Engine::Assets::TryLoad<Engine::Texture>(fmt::format("Fx/LUT/RoadTrip_{:02}", lut));
        if (!texture) return;
        lutEffect->lookupTexture = texture;
    }
    if (!lutEffect) return;

    const float target = state ? 0.0f : 1.0f;
    const auto finish = [this, target] {
        SetLutBlendAmount(target);
        if (!isActive) DestroyLutEffect();
    };
    if (duration <= 0.0f) return finish();
    // Set at once, so the starting look also holds through the delay: a fade in waits at 1, then
    // runs to 0.
    SetLutBlendAmount(1.0f - target);
    lutBlendAnimation.Start(*this)
        .Delay(delay)
        .To(lutEffect, &Engine::ColorGrading::blendAmount, target, duration, Engine::Ease::OutSine)
        .OnComplete(finish);
}

void RoadTripLook::DestroyLutEffect() {
    if (lutEffect) Engine::DestroyImmediate(*lutEffect);
}

void RoadTripLook::SetLutBlendAmount(float value) {
    if (lutEffect) lutEffect->blendAmount = value;
}

}  // namespace Vessa
