/*
 * Swaps the picture for the state passed in; a click changes nothing here by itself, so the owner
 * calls SetToggle().
 */
#include "ui/buttons/UIButtonToggle.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"

namespace Vessa {

REGISTER_COMPONENT(UIButtonToggle);

void UIButtonToggle::Describe(Engine::Fields& fields) {
    UIButton::Describe(fields);
    fields("image", image)("spriteOn", spriteOn)("spriteOff", spriteOff);
}

void UIButtonToggle::SetToggle(bool isOn) {
    image->sprite = isOn ? spriteOn : spriteOff;
}

}  // namespace Vessa
