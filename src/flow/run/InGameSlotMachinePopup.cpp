/*
 * Passes a press of the claim button, wired once in Init, to whatever action the owner has set
 * last.
 */
#include "flow/run/InGameSlotMachinePopup.h"

#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(InGameSlotMachinePopup);

void InGameSlotMachinePopup::Describe(Engine::Fields& fields) {
    fields("buttonClaim", buttonClaim);
}

void InGameSlotMachinePopup::Init() {
    UIItem::Init();
    buttonClaim->AddListener(*this, &InGameSlotMachinePopup::OnButtonClaim);
}

void InGameSlotMachinePopup::SetAction(Engine::Action<> claim) {
    onClaim = std::move(claim);
}

void InGameSlotMachinePopup::OnButtonClaim() {
    // The action is looked up at each press, and without one the press does nothing.
    if (onClaim) onClaim();
}

}  // namespace Vessa
