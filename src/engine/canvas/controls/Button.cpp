/*
 * Raises `onClick` for a click, but only while the control reacts.
 */
#include "engine/canvas/controls/Button.h"

namespace Engine {

REGISTER_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&) {
    if (Reacts()) onClick();
}

}  // namespace Engine
