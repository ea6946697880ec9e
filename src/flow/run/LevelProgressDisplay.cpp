/*
 * Keeps a target value and lets Update ease the slider towards it frame by frame, so setting
 * progress never moves the bar at once. Init records the layout as the scene has it, and
 * SetSmaller switches between that and a fixed compact one. The label is optional, the slider is
 * not.
 */
#include "flow/run/LevelProgressDisplay.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/core/Time.h"
#include "flow/run/DisplaySmoothing.h"

namespace Vessa {

REGISTER_COMPONENT(LevelProgressDisplay);

void LevelProgressDisplay::Describe(Engine::Fields& fields) {
    fields("slider", slider)("text", text);
}

void LevelProgressDisplay::Init() {
    UIItem::Init();
    sliderRT = slider->GetComponent<Engine::RectTransform>();
    // Read before SetSmaller can change anything, as these values are the only way back to the
    // full size.
    initSliderPos = sliderRT->AnchoredPosition();
    initSliderSize = sliderRT->Size();
    if (text) {
        textRT = text->GetComponent<Engine::RectTransform>();
        initTextPos = textRT->AnchoredPosition();
    }
}

void LevelProgressDisplay::Show(bool instant) {
    UIItem::Show(instant);
    SetSmaller(false);
}

void LevelProgressDisplay::SetLabel(std::string_view label, Color color) {
    if (!text) return;
    text->SetText(label);
    text->color = color;
}

void LevelProgressDisplay::ResetProgress() {
    progress = 0.0f;
    // The slider is set along with the target; otherwise the bar would slide back to empty instead
    // of starting there.
    slider->SetValue(0.0f, false);
}

void LevelProgressDisplay::SetSmaller(bool state) {
    // Before Init there is no recorded layout to return to, so the call does nothing.
    if (!sliderRT) return;
    sliderRT->SetAnchoredPosition(state ? Vector2{0.0f, -160.0f} : initSliderPos);
    sliderRT->SetSize(state ? Vector2{290.0f, 50.0f} : initSliderSize);
    if (textRT) textRT->SetAnchoredPosition(state ? Vector2{0.0f, -200.0f} : initTextPos);
}

float LevelProgressDisplay::ShownProgress() const {
    return slider->Value();
}

void LevelProgressDisplay::Update() {
    slider->SetValue(SmoothTowards(slider->Value(), progress, rate, Engine::Time::DeltaTime()), false);
}

}  // namespace Vessa
