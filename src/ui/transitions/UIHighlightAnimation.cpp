/*
 * Runs looping highlights: the base class owns the sequence, and subclasses fill it in Build and
 * undo its effect in Reset.
 */
#include "ui/transitions/UIHighlightAnimation.h"

#include "engine/canvas/Image.h"

REGISTER_COMPONENT(UIHButton);
REGISTER_COMPONENT(UIHExclamation);

void UIHighlightAnimation::Play() {
    // A second Play during the loop changes nothing, so the loop does not jump back to its
    // beginning.
    if (!IsPlaying()) Build(animationSequence.Start(*this).Loop());
}

void UIHighlightAnimation::Stop() {
    if (!IsPlaying()) return;
    animationSequence.Kill();
    // Comes after the kill, which could otherwise leave the item halfway through a change.
    Reset();
}

void UIHButton::Describe(Engine::Fields& fields) {
    fields("button", button)("scaleTo", scaleTo);
}

void UIHButton::Awake() {
    if (!button) button = GetTransform();
    if (!initialScale) initialScale = button->LocalScale();
}

void UIHButton::Build(Engine::Tween& sequence) {
    // Play may come before the engine has called Awake, and the steps below need the button and
    // its size. Running it twice is harmless, as it fills in only what is empty.
    Awake();
    sequence.Call([this] { Reset(); })
        .Wait(0.2f)
        .Value(1.0f, 0.0f, 0.5f, Engine::Ease::OutCubic, [this](float value) { SetValue(value); })
        .Wait(0.1f);
}

void UIHButton::SetValue(float value) {
    if (button && initialScale) button->SetLocalScale(Math::Lerp(*initialScale, scaleTo, value));
}

void UIHExclamation::Describe(Engine::Fields& fields) {
    fields("image", image)("delay", delay);
}

// Hidden for 0.6 s, then visible for 0.6 s.
void UIHExclamation::Build(Engine::Tween& sequence) {
    constexpr float halfPeriod = 0.6f;  // s
    if (!image) image = GetComponent<Engine::Image>();
    sequence.Delay(delay)
        .Call([this] { image->SetAlpha(0.0f); })
        .Wait(halfPeriod)
        .Call([this] { Reset(); })
        .Wait(halfPeriod);
}

void UIHExclamation::Reset() {
    if (image) image->SetAlpha(1.0f);
}
