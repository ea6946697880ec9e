/*
 * Keeps a control's pressed state and shows it on the target graphic, with `SetPressed` as the one
 * place that changes both.
 */
#include "engine/canvas/controls/Control.h"

#include "engine/canvas/CanvasGroup.h"

namespace Engine {

void Control::Describe(Fields& fields) {
    fields("interactable", interactable)("targetGraphic", targetGraphic)("tintsTarget", tintsTarget);
}

void Control::SetInteractable(bool value) {
    // Set before `SetPressed`, which reads it for the grey tint. Switching off also drops a press
    // under way.
    interactable = value;
    SetPressed(isPressed && value);
}

bool Control::Reacts() const {
    // Starts at the control's own object, so a group there counts too. One enabled group that is
    // switched off is enough to block.
    for (const Transform* above = &GetTransform(); above; above = above->Parent()) {
        const CanvasGroup* const group = FindEnabled<CanvasGroup>(above->Object());
        if (group && !group->interactable) return false;
    }
    return interactable && IsActiveAndEnabled();
}

void Control::OnPointerDown(const PointerEvent&) {
    SetPressed(Reacts());
}

void Control::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Control::SetPressed(bool pressed) {
    constexpr float pressedBrightness = 0.9f;
    isPressed = pressed;
    if (!targetGraphic || !tintsTarget) return;
    targetGraphic->brightness = pressed ? pressedBrightness : 1.0f;
    targetGraphic->greyed = !interactable;
}

}  // namespace Engine
