/*
 * Shows three words at a target's position and runs two tweens over them: one fades each word in
 * once, the other keeps pulsing its colour and size. Both work through ApplyWave and meet in the
 * stored alphas and waves, so neither undoes the other's part. Show starts them together and Hide
 * kills them.
 */
#include "flow/home/UIHomeCTARenderer.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "foundation/ball/VessaTarget.h"

namespace Vessa {

REGISTER_COMPONENT(UIHomeCTARenderer);

namespace {
constexpr float swell = 0.15f;
}  // namespace

void UIHomeCTARenderer::Describe(Engine::Fields& fields) {
    fields("canvas", canvas)("text0", texts[0])("text1", texts[1])("text2", texts[2]);
    fields("textColorNormal", textColorNormal)("textColorHighlight", textColorHighlight);
    fields("pauseStart", pauseStart)("pauseEnd", pauseEnd)("interval", interval);
    fields("durationOn", durationOn)("durationOff", durationOff);
}

void UIHomeCTARenderer::Show(Engine::Camera& theCamera, const Shared::VessaTarget& target, float pause) {
    // Kept in the field because StartWave reads it too: fade and pulse have to wait equally long
    // to stay in step.
    pauseStart = pause;
    Object().SetActive(true);
    canvas->SetCamera(theCamera);
    canvas->GetTransform().SetPosition(target.position);
    alphas = {};
    // Needs the alphas cleared first, as it writes them into the texts at once; otherwise words
    // from an earlier showing would appear before their fade.
    StartWave();
    // The last word comes first, so that the call reads from the ball outwards.
    aniShow.Start(*this).Wait(pauseStart);
    for (int index = 2; index >= 0; --index) {
        // With a pause of 1.2 and an interval of 0.2, words 2, 1 and 0 start at 1.2, 1.4 and 1.6
        // s.
        aniShow.At(pauseStart + static_cast<float>(2 - index) * interval)
            .Value(0.0f, 1.0f, durationOn, Engine::Ease::InSine, [this, index](float alpha) {
                alphas[static_cast<std::size_t>(index)] = alpha;
                ApplyWave(index, waves[static_cast<std::size_t>(index)]);
            });
    }
}

void UIHomeCTARenderer::Hide() {
    aniShow.Kill();
    ani.Kill();
    Object().SetActive(false);
}

void UIHomeCTARenderer::StartWave() {
    for (int index = 0; index < 3; ++index) ApplyWave(index, 0.0f);
    ani.Start(*this).Wait(pauseStart);
    for (int index = 2; index >= 0; --index) {
        const auto set = [this, index](float wave) { ApplyWave(index, wave); };
        // Each word falls straight after its own rise, while the next one rises.
        const float rise = pauseStart + static_cast<float>(2 - index) * interval;
        ani.At(rise)
            .Value(0.0f, 1.0f, durationOn, Engine::Ease::InSine, set)
            .At(rise + durationOn)
            .Value(1.0f, 0.0f, durationOff, Engine::Ease::OutSine, set);
    }
    ani.Wait(pauseEnd).Loop();
}

void UIHomeCTARenderer::ApplyWave(int index, float wave) {
    const auto at = static_cast<std::size_t>(index);
    waves[at] = std::clamp(wave, 0.0f, 1.0f);
    Engine::Text& text = *texts[at];
    text.color = Math::Lerp(textColorNormal, textColorHighlight, waves[at]);
    // The line above replaced the whole colour, so the fade's alpha goes in after it.
    text.color.a = alphas[at];
    text.outlineColor.a = alphas[at];
    if (text.shadowColor) text.shadowColor->a = alphas[at];
    // Half a wave gives a scale of 1.075, a full one 1.15.
    text.GetTransform().SetLocalScale(1.0f + swell * waves[at]);
}

}  // namespace Vessa
