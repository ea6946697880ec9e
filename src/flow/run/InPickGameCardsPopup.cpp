/*
 * Passes the clicks of two buttons on to actions that the owner supplies; Init wires the buttons
 * once, and SetAction swaps what they do.
 */
#include "flow/run/InPickGameCardsPopup.h"

#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(InPickGameCardsPopup);

void InPickGameCardsPopup::Describe(Engine::Fields& fields) {
    fields("buttonClaim", buttonClaim)("buttonClaimFree", buttonClaimFree);
}

void InPickGameCardsPopup::Init() {
    UIItem::Init();
    buttonClaim->AddListener(*this, &InPickGameCardsPopup::OnButtonClaim);
    buttonClaimFree->AddListener(*this, &InPickGameCardsPopup::OnButtonClaimFree);
}

void InPickGameCardsPopup::SetAction(Engine::Action<> claim, Engine::Action<> claimFree) {
    onClaim = std::move(claim);
    onClaimFree = std::move(claimFree);
    // The members are tested, not the parameters, which have been moved from by now.
    buttonClaim->Object().SetActive(static_cast<bool>(onClaim));
    buttonClaimFree->Object().SetActive(static_cast<bool>(onClaimFree));
}

void InPickGameCardsPopup::OnButtonClaim() {
    // The method is public, so it can be called while no action is set; then it does nothing.
    if (onClaim) onClaim();
}

void InPickGameCardsPopup::OnButtonClaimFree() {
    if (onClaimFree) onClaimFree();
}

}  // namespace Vessa
