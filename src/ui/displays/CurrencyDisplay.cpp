/*
 * Keeps what the amount displays share: Write() records the value, sets the label and pulses it,
 * and a separate tween flies the multiplier in. The count animation reads `currentValue` through a
 * reference as its starting amount, so the value and the text must change together. Showing
 * cancels a delayed hide, and hiding cancels a count that still waits.
 */
#include "ui/displays/CurrencyDisplay.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"

namespace Vessa {

void CurrencyDisplay::Describe(Engine::Fields& fields) {
    fields("text", text)("icon", icon)("scaleTo", scaleTo)("prefix", prefix)("multiplier", multiplier);
}

void CurrencyDisplay::Init() {
    UIItem::Init();
    // ShowMultiplier() moves the label away and flies it back to this place.
    if (multiplier) multiplierPos = multiplier->GetTransform().LocalPosition();
}

void CurrencyDisplay::Show(bool instant) {
    UIItem::Show(instant);
    tweenDelay.Kill();
    tweenMultiplier.Kill();
}

void CurrencyDisplay::Hide(bool instant) {
    UIItem::Hide(instant);
    HideMultiplier();
    animation.CancelWaitingCount();
    tweenDelay.Kill();
}

void CurrencyDisplay::Hide(float delay, bool instant) {
    constexpr float shortestDelay = 0.0001f;
    // A zero or negative delay hides at once, without a tween.
    if (delay <= shortestDelay) return Hide(instant);
    tweenDelay.Start(*this).Wait(delay).Call([this, instant] { Hide(instant); });
}

void CurrencyDisplay::ShowMultiplier(int value, Color color, const Vector2& screenPos) {
    constexpr float peakScale = 5.0f;
    constexpr float halfSeconds = 0.25f;
    // A display without a multiplier label shows only its count.
    if (!multiplier) return;
    multiplier->Object().SetActive(true);
    multiplier->text = fmt::format("{}x", value);
    multiplier->color = color;
    Engine::Transform& label = multiplier->GetTransform();
    label.SetLocalPosition({Rect().ScreenToLocal(screenPos), 0.0f});
    // The label grows to 5 times its size in 0.25 s, then shrinks and flies home together in
    // another 0.25 s.
    tweenMultiplier.Start(*this)
        .Scale(label, peakScale, halfSeconds, Engine::Ease::OutSine)
        .Scale(label, 1.0f, halfSeconds, Engine::Ease::InSine)
        .Join()
        .Move(label, multiplierPos, halfSeconds, Engine::Ease::InSine);
}

void CurrencyDisplay::HideMultiplier() {
    if (multiplier) multiplier->Object().SetActive(false);
}

void CurrencyDisplay::Write(int value, std::string label) {
    currentValue = value;
    text->text = std::move(label);
    animation.Pulse(text->GetTransform(), scaleTo);
}

}  // namespace Vessa
