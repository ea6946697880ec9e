/*
 * Shows a line of text that removes itself after 0.8 s. The caller sets text and colour through
 * SetLabel, then picks one of two showings, which share a single tween and both end in Hide.
 */
#include "flow/run/InGameNotificationLabel.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"

namespace Vessa {

REGISTER_COMPONENT(InGameNotificationLabel);

namespace {
constexpr float outlineWidth = 0.18f;
constexpr float startY = 250.0f;
constexpr float endY = 750.0f;
constexpr float riseSeconds = 0.8f;
}  // namespace

void InGameNotificationLabel::Describe(Engine::Fields& fields) {
    fields("label", label);
}

void InGameNotificationLabel::Show(bool instant) {
    UIItem::Show(instant);
    Engine::RectTransform& rect = Rect();
    rect.SetAnchoredPosition({0.0f, startY});
    GetTransform().SetLocalScale(Vector3(0.3f));
    SetAlpha(1.0f);
    // An earlier showing is dropped here, or its Hide could take this one down before its time.
    animation.Kill();
    animation.Start(*this)
        .Scale(GetTransform(), 1.0f, riseSeconds, Engine::Ease::OutSine)
        .Join()
        .AnchorY(rect, endY, riseSeconds, Engine::Ease::Linear)
        .At(0.5f)
        .Value(1.0f, 0.0f, 0.25f, Engine::Ease::OutSine, [this](float alpha) { SetAlpha(alpha); })
        .At(riseSeconds)
        .Call([this] { Hide(true); });
}

// Goes through Show to bring the item up, then sets place, scale and opacity again for its own
// run: from y 0 to 250, fading between 0.2 s and 0.7 s.
void InGameNotificationLabel::ShowBig() {
    constexpr float bigScale = 5.0f;
    Show(false);
    Engine::RectTransform& rect = Rect();
    rect.SetAnchoredPosition({0.0f, 0.0f});
    GetTransform().SetLocalScale(Vector3(0.3f));
    SetAlpha(1.0f);
    animation.Start(*this)
        .Scale(GetTransform(), bigScale, riseSeconds, Engine::Ease::OutSine)
        .Join()
        .AnchorY(rect, startY, riseSeconds, Engine::Ease::Linear)
        .At(0.2f)
        .Value(1.0f, 0.0f, 0.5f, Engine::Ease::OutSine, [this](float alpha) { SetAlpha(alpha); })
        .At(riseSeconds)
        .Call([this] { Hide(true); });
}

void InGameNotificationLabel::SetLabel(std::string_view text, Color color) {
    label->SetText(text);
    label->color = color;
}

void InGameNotificationLabel::SetAlpha(float value) {
    label->SetAlpha(value);
    // The outline is cut, not faded: 0.95 has the full width and 0.9 has none.
    label->outline = value > 0.9f ? outlineWidth : 0.0f;
}

// A view of the label's text and not a copy, so it shouldn't be kept past the next SetLabel.
std::string_view InGameNotificationLabel::Label() const {
    return label->text;
}

}  // namespace Vessa
