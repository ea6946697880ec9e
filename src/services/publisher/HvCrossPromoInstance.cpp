/*
 * Keeps the component's own object in a static reference; until Awake has run, IsActive is false
 * and SetActive does nothing.
 */
#include "services/publisher/HvCrossPromoInstance.h"

namespace Vessa {

REGISTER_COMPONENT(HvCrossPromoInstance);

bool HvCrossPromoInstance::IsActive() {
    return widget && widget->IsActiveSelf();
}

void HvCrossPromoInstance::SetActive(bool state) {
    if (widget) widget->SetActive(state);
}

void HvCrossPromoInstance::Awake() {
    widget = Object();
    SetActive(false);
}

}  // namespace Vessa
