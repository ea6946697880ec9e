/*
 * Lights the children in turn on unscaled time, so the dots keep moving when game time is slowed
 * or stopped.
 */
#include "ui/displays/LoadingDots.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"

REGISTER_COMPONENT(LoadingDots);

void LoadingDots::Describe(Engine::Fields& fields) {
    fields("colorOff", colorOff)("colorOn", colorOn)("sizeOff", sizeOff)("sizeOn", sizeOn);
    fields("interval", interval)("allOff", allOff);
}

void LoadingDots::OnEnable() {
    dotOn = none;
    lastTime.reset();
}

void LoadingDots::Update() {
    const float now = Engine::Time::UnscaledNow();
    // An empty lastTime lets the first update after enabling step at once, from none to dot 0.
    if (lastTime && now - *lastTime <= interval) return;
    lastTime = now;
    // With three dots and allOff the round is 0, 1, 2, none; without it, 0, 1, 2, 0.
    if (++dotOn >= GetTransform().ChildCount()) dotOn = allOff ? none : 0;

    for (int index = 0; const Engine::Transform* dot : GetTransform().Children()) {
        const bool isOn = index++ == dotOn;
        dot->Object().GetComponent<Engine::Image>()->color = isOn ? colorOn : colorOff;
        Engine::RectTransform::Of(dot->Object()).SetSize(Vector2(isOn ? sizeOn : sizeOff));
    }
}
