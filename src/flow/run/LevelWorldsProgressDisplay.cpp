/*
 * Drives two sliders that Update eases towards their own targets, progressBG and progressFG.
 * SetProgress sets both targets at once, while SetProgressAnimated lets a tween raise them over
 * time, so a shown bar is smoothed twice: by the tween's curve and by the easing.
 */
#include "flow/run/LevelWorldsProgressDisplay.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/core/Time.h"
#include "flow/run/DisplaySmoothing.h"

namespace Vessa {

REGISTER_COMPONENT(LevelWorldsProgressDisplay);

void LevelWorldsProgressDisplay::Describe(Engine::Fields& fields) {
    fields("sliderBG", sliderBG)("sliderFG", sliderFG)("text", text)("tokensTarget", tokensTarget);
}

void LevelWorldsProgressDisplay::SetLabel(std::string_view label, Color color) {
    if (!text) return;
    text->SetText(label);
    text->color = color;
}

void LevelWorldsProgressDisplay::ResetProgress() {
    sliderBG->SetValue(0.0f, false);
    sliderFG->SetValue(0.0f, false);
    progress = progressBG = progressFG = 0.0f;
}

void LevelWorldsProgressDisplay::SetProgress(float value) {
    // The steps of a running animation write these same targets, so call StopAni first if one may
    // be under way.
    progress = progressBG = progressFG = value;
}

void LevelWorldsProgressDisplay::SetProgressAnimated(float value, float delayBG, float durationBG, float delayFG,
                                                     float durationFG, bool roundFG) {
    progress = value;
    // The old sequence has to be gone before the targets are cleared, or its next step could write
    // them again.
    StopAni();
    sliderBG->SetValue(0.0f, false);
    sliderFG->SetValue(0.0f, false);
    progressBG = progressFG = 0.0f;
    Engine::Tween& sequence = ani.Start(*this);
    if (delayBG > 0.0f) sequence.Wait(delayBG);
    // delayFG counts from the start of the sequence, not from the end of the pale bar, so the two
    // fills may overlap. With roundFG, 0.4 gives min(0.4, 0) = 0 and 0.7 gives min(0.7, 1) = 0.7.
    sequence.Value(0.0f, value, durationBG, Engine::Ease::OutCubic, [this](float v) { progressBG = v; })
        .At(delayFG)
        .Value(0.0f, value, durationFG, Engine::Ease::InSine, [this, roundFG](float v) {
            // A rounded bar shows only whole steps, so that less than half of one reads as none.
            progressFG = roundFG ? std::min(v, std::nearbyint(v)) : v;
        });
}

void LevelWorldsProgressDisplay::StopAni() {
    ani.Kill();
    isAnimating = false;
}

float LevelWorldsProgressDisplay::ShownBackground() const {
    return sliderBG->Value();
}

float LevelWorldsProgressDisplay::ShownForeground() const {
    return sliderFG->Value();
}

void LevelWorldsProgressDisplay::Update() {
    const float dt = Engine::Time::DeltaTime();
    sliderBG->SetValue(SmoothTowards(sliderBG->Value(), progressBG, rate, dt), false);
    sliderFG->SetValue(SmoothTowards(sliderFG->Value(), progressFG, rate, dt), false);
    // Taken from the bright bar as shown, not from its target, so the number counts up with it:
    // 0.456 reads as 46%. It replaces whatever text SetLabel put there.
    if (text) text->SetText(fmt::format("{}%", static_cast<int>(std::nearbyint(sliderFG->Value() * 100.0f))));
}

}  // namespace Vessa
