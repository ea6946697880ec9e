/*
 * Holds an on/off state and shows one of two optional objects to match, at waking and after each
 * change.
 */
#include "engine/canvas/controls/Toggle.h"

namespace Engine {

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("isOn", isOn)("whenOn", whenOn)("whenOff", whenOff);
}

void Toggle::SetIsOn(bool value, bool notify) {
    // Setting the present state again ends here, so listeners hear only of real changes.
    if (std::exchange(isOn, value) == value) return;
    Show();
    if (notify) onValueChanged(value);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (Reacts()) SetIsOn(!isOn);
}

void Toggle::Awake() {
    Control::Awake();
    Show();
}

void Toggle::Show() const {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace Engine
