/*
 * Turns the transition value into the alpha of a canvas group, which Init adds if needed.
 */
#include "ui/transitions/UISHTAlpha.h"

#include "engine/canvas/CanvasGroup.h"

REGISTER_COMPONENT(UISHTAlpha);

void UISHTAlpha::Init() {
    group = Object().GetOrAddComponent<Engine::CanvasGroup>();
}

void UISHTAlpha::Apply(float value) {
    // The value arrives unclamped, so it is limited here.
    group->alpha = Math::Clamp01(value);
}
