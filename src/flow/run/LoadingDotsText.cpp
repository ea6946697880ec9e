/*
 * Steps a text through none to three dots on unscaled time, starting again from none each time the
 * component is enabled.
 */
#include "flow/run/LoadingDotsText.h"

#include "engine/canvas/Text.h"
#include "engine/core/Time.h"

namespace Vessa {

REGISTER_COMPONENT(LoadingDotsText);

void LoadingDotsText::Describe(Engine::Fields& fields) {
    fields("interval", interval)("prefix", prefix);
}

void LoadingDotsText::Awake() {
    label = GetComponent<Engine::Text>();
}

void LoadingDotsText::OnEnable() {
    lastUpdate = Engine::Time::UnscaledNow();
    dots = 0;
    UpdateLabel();
}

void LoadingDotsText::Update() {
    constexpr int mostDots = 3;
    const float now = Engine::Time::UnscaledNow();
    // At most one step is taken in a frame, and the next interval counts from that frame, so a
    // long frame is not caught up.
    if (!label || now <= lastUpdate + interval) return;
    lastUpdate = now;
    dots = dots >= mostDots ? 0 : dots + 1;
    UpdateLabel();
}

void LoadingDotsText::UpdateLabel() {
    if (!label) return;
    std::string text = prefix;
    // The text without dots still ends in one space.
    if (dots == 0) text += ' ';
    for (int i = 0; i < dots; ++i) text += " .";
    label->SetText(text);
}

}  // namespace Vessa
