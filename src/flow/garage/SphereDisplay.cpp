/*
 * Passes a tap on to the stored action: the button listens to its own event between OnEnable and
 * OnDisable, and a tap before SetActions has given an action does nothing.
 */
#include "flow/garage/SphereDisplay.h"

namespace Vessa {

REGISTER_COMPONENT(SphereDisplay);

void SphereDisplay::Describe(Engine::Fields& fields) {
    UIButton::Describe(fields);
    fields("sphereContainer", sphereContainer);
}

void SphereDisplay::SetActions(Engine::Action<> onSelect) {
    OnSelect = std::move(onSelect);
}

void SphereDisplay::OnEnable() {
    AddListener(*this, &SphereDisplay::OnButton);
}

void SphereDisplay::OnDisable() {
    RemoveListener(*this, &SphereDisplay::OnButton);
    UIButton::OnDisable();
}

void SphereDisplay::OnButton() {
    if (OnSelect) OnSelect();
}

}  // namespace Vessa
