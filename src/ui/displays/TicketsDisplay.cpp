/*
 * Writes the ticket count and fits the label's width to it; an animated change runs through the
 * same SetValue for each amount.
 */
#include "ui/displays/TicketsDisplay.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/text/Utf8.h"

namespace Vessa {

REGISTER_COMPONENT(TicketsDisplay);

void TicketsDisplay::SetValue(int value, int maxValue) {
    // A new maximum is written too, though the count stays: the display would otherwise show the old one.
    if (std::exchange(currentMaxValue, maxValue) == maxValue && value == currentValue) return;
    const bool hasMaximum = maxValue >= 1;
    // With a maximum the prefix is left out.
    Write(value, hasMaximum ? fmt::format("{}/{}", value, maxValue) : prefix + std::to_string(value));

    constexpr float characterWidth = 26.0f;
    Engine::RectTransform& label = Engine::RectTransform::Of(text->Object());
    // Taken before the first SetWidth below, so that a text with a maximum can return to the width
    // the label began with.
    if (!initTextWidth) initTextWidth = label.Width();
    const auto characters = static_cast<float>(Engine::Utf8::Length(text->text));
    // Half a character is added as margin: three characters give 26 * 3.5 = 91.
    label.SetWidth(hasMaximum ? *initTextWidth : characterWidth * (characters + 0.5f));
}

void TicketsDisplay::SetValueAnimated(int value, int maxValue, float delay) {
    animation.CountTo(value, delay, AmountAnimation::Steps::AlwaysAll,
                      [this, maxValue](int amount) { SetValue(amount, maxValue); });
}

}  // namespace Vessa
