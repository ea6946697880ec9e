/*
 * Swings the arrow between its resting x and an offset for as long as the component is enabled.
 */
#include "ui/widgets/HelpArrow.h"

#include "engine/canvas/RectTransform.h"

REGISTER_COMPONENT(HelpArrow);

void HelpArrow::Describe(Engine::Fields& fields) {
    fields("offset", offset)("duration", duration)("ease", ease)("arrow", arrow);
}

void HelpArrow::Awake() {
    if (GetTransform().ChildCount() > 0) arrow = Engine::RectTransform::Of(GetTransform().Child(0).Object());
    restX = arrow->AnchoredPosition().x;
}

void HelpArrow::OnEnable() {
    // Starting from the stored restX keeps the arrow from drifting when it was stopped midway.
    tween.Start(*this).AnchorX(arrow, restX + offset, duration, ease).From(restX).Yoyo();
}
