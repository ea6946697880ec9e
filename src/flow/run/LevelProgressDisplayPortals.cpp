/*
 * Eases a slider towards the share of portals reached, at the same rate as LevelProgressDisplay,
 * without sharing its base class or its compact layout.
 */
#include "flow/run/LevelProgressDisplayPortals.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/core/Time.h"
#include "flow/run/DisplaySmoothing.h"
#include "flow/run/LevelProgressDisplay.h"

namespace Vessa {

REGISTER_COMPONENT(LevelProgressDisplayPortals);

void LevelProgressDisplayPortals::Describe(Engine::Fields& fields) {
    fields("slider", slider)("text", text);
}

void LevelProgressDisplayPortals::SetLabel(std::string_view label, Color color) {
    if (!text) return;
    text->SetText(label);
    text->color = color;
}

void LevelProgressDisplayPortals::ResetProgress() {
    progress = 0.0f;
    // Target and slider are cleared together, so that the bar is empty at once.
    slider->SetValue(0.0f, false);
}

float LevelProgressDisplayPortals::ShownProgress() const {
    return slider->Value();
}

void LevelProgressDisplayPortals::Update() {
    // After three of nine portals the target is 3 / 9 = 0.33, and the bar glides there over
    // several frames rather than jumping.
    slider->SetValue(SmoothTowards(slider->Value(), progress, LevelProgressDisplay::rate, Engine::Time::DeltaTime()),
                     false);
}

}  // namespace Vessa
