/*
 * Shows a star as filled, greyed or popping in, with every change of state going through Set,
 * which first stops a running pop.
 */
#include "ui/displays/Star.h"

#include "engine/canvas/Image.h"
#include "ui/UIPublicEvents.h"

REGISTER_COMPONENT(Star);

void Star::Describe(Engine::Fields& fields) {
    fields("image", image);
}

void Star::Show(float amount) {
    Set(0.0f, amount);
}

void Star::Hide() {
    Set(1.0f, 1.0f);
}

void Star::ShowAnimated(float duration, float delay) {
    constexpr float arrivalScale = 3.0f;
    // Greys the star for the length of the delay, and kills the old sequence before a new one
    // starts.
    Hide();
    showSequence.Start(*this)
        .Wait(delay)
        .Call([this] {
            SetHiddenAmount(0.0f);
            Vessa::UIPublicEvents::FireUIStarAppeared();
        })
        .Scale(GetTransform(), 1.0f, duration, Engine::Ease::OutSine)
        .From(arrivalScale);
}

void Star::SetHiddenAmount(float amount) {
    constexpr float hiddenBrightness = 0.6f;
    // Grey switches at the halfway point while brightness slides: 0.5 is still coloured at 0.8,
    // and 1 is grey at 0.6.
    Picture().greyed = amount > 0.5f;
    Picture().brightness = Math::Lerp(1.0f, hiddenBrightness, amount);
}

void Star::SetAlpha(float alpha) {
    Picture().SetAlpha(alpha);
}

Engine::Image& Star::Picture() {
    if (!image) image = GetComponent<Engine::Image>();
    return *image;
}

void Star::Set(float hiddenAmount, float fill) {
    showSequence.Kill();
    Object().SetActive(true);
    // A pop cut short would otherwise leave the star enlarged.
    GetTransform().SetLocalScale(1.0f);
    SetHiddenAmount(hiddenAmount);
    Picture().fillAmount = fill;
}
