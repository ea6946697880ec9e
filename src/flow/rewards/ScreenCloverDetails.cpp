/*
 * Shows the clover with the leaves held and passes presses of three buttons on to actions given
 * from outside. Init ties the buttons to private handlers, which look the action up only when
 * pressed, so SetActions may come before or after Init and may replace the actions later.
 */
#include "flow/rewards/ScreenCloverDetails.h"

#include "flow/rewards/ButtonClover.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenCloverDetails);

namespace {
constexpr float previewDelay = 1.0f;  // s before the missing leaves begin to blink
}  // namespace

void ScreenCloverDetails::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("buttonInfo", buttonInfo)("buttonClaim", buttonClaim)("buttonExit", buttonExit);
    fields("buttonClover", buttonClover);
}

void ScreenCloverDetails::Init() {
    if (buttonExit) buttonExit->AddListener(*this, &ScreenCloverDetails::OnButtonExit);
    if (buttonClaim) buttonClaim->AddListener(*this, &ScreenCloverDetails::OnButtonClaim);
    if (buttonInfo) buttonInfo->AddListener(*this, &ScreenCloverDetails::OnButtonInfo);
    UIItem::Init();
}

void ScreenCloverDetails::SetActions(Engine::Action<> onInfo, Engine::Action<> onClaim, Engine::Action<> onExit) {
    OnInfo = std::move(onInfo);
    OnClaim = std::move(onClaim);
    OnExit = std::move(onExit);
}

void ScreenCloverDetails::SetDetails(int leavesCount, bool startAni) {
    if (!buttonClover) return;
    buttonClover->Show(false);
    buttonClover->SetActiveLeavesCount(leavesCount);
    // Without startAni the clover just stands with the leaves it was given.
    if (!startAni) return;
    // A count above leafCount is treated as full too. The full clover animates with no delay,
    // while a partial one is first seen as it is for previewDelay.
    if (leavesCount >= ButtonClover::leafCount)
        buttonClover->AnimateFull(0.0f, true);
    else
        buttonClover->AnimateCompleteToFull(previewDelay, true);
}

void ScreenCloverDetails::HideClaim() {
    if (buttonClaim) buttonClaim->Hide(true);
}

void ScreenCloverDetails::OnButtonExit() {
    if (OnExit) OnExit();
}

void ScreenCloverDetails::OnButtonClaim() {
    if (OnClaim) OnClaim();
}

void ScreenCloverDetails::OnButtonInfo() {
    if (OnInfo) OnInfo();
}

}  // namespace Vessa
