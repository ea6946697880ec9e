#include "flow/run/LevelProgressDisplay.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/core/Time.h"
#include "foundation/math/ColorUtils.h"

namespace Vessa {

REGISTER_COMPONENT(LevelProgressDisplay);

void LevelProgressDisplay::Describe(Engine::Fields& fields) {
    fields("slider", slider)("text", text)("levelNumber", levelNumber)("levelBadge", levelBadge)("sliderBg", sliderBg);
}

void LevelProgressDisplay::SetLabel(std::string_view label, Color color) {
    if (!text) return;
    text->SetText(label);
    text->color = color;
}

void LevelProgressDisplay::SetLevelDetails(int level, Badge badge) {
    // The badge's plate, and the track behind the bar, in the colours of an ordinary, bonus or hard level.
    static constexpr std::string_view badgeColours[] = {"7A52F5", "2F8CF0", "FF5460"};
    static constexpr std::string_view trackColours[] = {"DCBDF8", "9FB2FF", "EE8A7F"};
    const auto index = static_cast<std::size_t>(badge);
    if (levelNumber) levelNumber->SetText(std::to_string(level));
    if (levelBadge) levelBadge->color = TelvaneX::ColorUtils::FromHex(badgeColours[index]);
    if (sliderBg) sliderBg->color = TelvaneX::ColorUtils::FromHex(trackColours[index]);
}

void LevelProgressDisplay::ResetProgress() {
    progress = 0.0f;
    slider->SetValue(0.0f, false);
}

float LevelProgressDisplay::ShownProgress() const {
    return slider->Value();
}

void LevelProgressDisplay::Update() {
    const float shown = slider->Value();
    slider->SetValue(shown + (progress - shown) * std::clamp(Engine::Time::DeltaTime() * rate, 0.0f, 1.0f), false);
}

}  // namespace Vessa
