/*
 * Toggles the object's graphic whenever the interval has passed, and begins visible each time it
 * is enabled.
 */
#include "ui/widgets/Blink.h"

#include "engine/canvas/Graphic.h"

REGISTER_COMPONENT(BlinkImage);
REGISTER_COMPONENT(BlinkText);

void Blink::Describe(Engine::Fields& fields) {
    fields("blinkInterval", blinkInterval);
}

void Blink::Update() {
    // With an interval of 0, as in BlinkImage, this toggles on each Update.
    if (Engine::Time::UnscaledNow() - lastBlinkTime >= blinkInterval) SetShown(!isShown);
}

void Blink::SetShown(bool shown) {
    isShown = shown;
    lastBlinkTime = Engine::Time::UnscaledNow();
    GetComponent<Engine::Graphic>()->SetEnabled(shown);
}
