/*
 * Adds a slide to the fade. Init notes the resting place, and Apply works out the position from it
 * and the subclass's offset, so a changed resting place takes effect from the next value on.
 */
#include "ui/transitions/UISHTSlideWithAlpha.h"

#include "engine/canvas/RectTransform.h"

REGISTER_COMPONENT(UISHTSlideHorizontalWithAlpha);
REGISTER_COMPONENT(UISHTSlideVerticalWithAlpha);

void UISHTSlideWithAlpha::ChangeAnchoredPosition(float x, float y) {
    ChangeInitialAnchoredPosition(x, y);
    Engine::RectTransform::Of(Object()).SetAnchoredPosition({x, y});
}

void UISHTSlideWithAlpha::ChangeInitialAnchoredPosition(float x, float y) {
    // Must come first, or a later Init would replace the new place with the object's current one.
    EnsureInitialized();
    initialAnchoredPosition = {x, y};
}

void UISHTSlideWithAlpha::Init() {
    UISHTAlpha::Init();
    initialAnchoredPosition = Engine::RectTransform::Of(Object()).AnchoredPosition();
}

void UISHTSlideWithAlpha::Apply(float value) {
    UISHTAlpha::Apply(value);
    const Vector2 hidden = initialAnchoredPosition + Offset();
    // With a rest at x = 0 and an offset of 100, a value of 0.25 puts the object at x = 75, and 1
    // puts it at 0.
    Engine::RectTransform::Of(Object()).SetAnchoredPosition(Math::Lerp(hidden, initialAnchoredPosition, value));
}

void UISHTSlideHorizontalWithAlpha::Describe(Engine::Fields& fields) {
    UISHTSlideWithAlpha::Describe(fields);
    fields("xOffset", xOffset);
}

void UISHTSlideVerticalWithAlpha::Describe(Engine::Fields& fields) {
    UISHTSlideWithAlpha::Describe(fields);
    fields("yOffset", yOffset);
}
