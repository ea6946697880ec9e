/*
 * Shows a coin amount and passes a press of the claim button to an action that the owner sets and
 * may replace at any time. The button is wired once in Init, to a method and not to the action, so
 * a later SetAction needs no new listener.
 */
#include "flow/run/InGameCoinPotPopup.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Layout.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(InGameCoinPotPopup);

void InGameCoinPotPopup::Describe(Engine::Fields& fields) {
    fields("coinsLabel", coinsLabel)("buttonClaim", buttonClaim)("buttonClaimLabel", buttonClaimLabel);
}

void InGameCoinPotPopup::Init() {
    UIItem::Init();
    buttonClaim->AddListener(*this, &InGameCoinPotPopup::OnButtonClaim);
}

void InGameCoinPotPopup::SetDetails(int coinsAmount) {
    coinsLabel->SetText(fmt::format("+{}", coinsAmount));
    // The amount's width moves the coin beside it.
    if (Engine::Transform* row = coinsLabel->GetTransform().Parent()) Engine::Layout::RebuildAll(row->Object());
}

Engine::Ref<Engine::RectTransform> InGameCoinPotPopup::CoinsLabelRect() const {
    // Null without a label, so a caller has to test it before it starts anything from there.
    return coinsLabel ? coinsLabel->GetComponent<Engine::RectTransform>() : nullptr;
}

void InGameCoinPotPopup::SetAction(Engine::Action<> claim) {
    onClaim = std::move(claim);
}

void InGameCoinPotPopup::OnButtonClaim() {
    // With no action set, a press does nothing.
    if (onClaim) onClaim();
}

}  // namespace Vessa
