/*
 * Puts a text at a fixed place, blinks it and hides it again, all on one tween sequence that Show
 * starts. Call SetLabel first, since Show takes the label as it stands.
 */
#include "flow/run/InGameWarningLabel.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"

namespace Vessa {

REGISTER_COMPONENT(InGameWarningLabel);

void InGameWarningLabel::Describe(Engine::Fields& fields) {
    fields("label", label)("scale", scale)("posY", posY)("fadeTo", fadeTo)("durationFadeOut", durationFadeOut);
    fields("durationFadeIn", durationFadeIn)("easeFadeOut", easeFadeOut)("easeFadeIn", easeFadeIn);
}

void InGameWarningLabel::Show(bool instant) {
    // Duration() in the header counts on this number: three blinks and the last fade make four
    // fade-outs and three fade-ins, 4 * 0.5 + 3 * 0.5 = 3.5 s with the defaults. Change both
    // together.
    constexpr int blinks = 3;
    UIItem::Show(instant);
    Rect().SetAnchoredPosition({0.0f, posY});
    GetTransform().SetLocalScale(Vector3(scale));
    SetAlpha(1.0f);
    const auto setAlpha = [this](float alpha) { SetAlpha(alpha); };
    Engine::Tween& blink = seqAlpha.Start(*this);
    for (int i = 0; i < blinks; ++i) {
        blink.Value(1.0f, fadeTo, durationFadeOut, easeFadeOut, setAlpha)
            .Value(fadeTo, 1.0f, durationFadeIn, easeFadeIn, setAlpha);
    }
    blink.Value(1.0f, 0.0f, durationFadeOut, easeFadeOut, setAlpha).Call([this] { Hide(true); });
}

void InGameWarningLabel::SetLabel(std::string_view text, Color color) {
    label->SetText(text);
    label->color = color;
}

void InGameWarningLabel::SetAlpha(float value) {
    label->SetAlpha(value);
    label->outline = 0.0f;
}

}  // namespace Vessa
