/*
 * Shows the leaves held, plays their loss, and hands the player's choice to one of two actions.
 * The handlers read the actions at press time, so SetActions can replace them while the screen is
 * up.
 */
#include "flow/rewards/ScreenCloverRestart.h"

#include "flow/rewards/ButtonClover.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenCloverRestart);

namespace {
constexpr float loseDelay = 0.666f;  // s after the screen opens
}  // namespace

void ScreenCloverRestart::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("buttonClaim", buttonClaim)("buttonExit", buttonExit)("buttonClover", buttonClover);
}

void ScreenCloverRestart::Init() {
    if (buttonExit) buttonExit->AddListener(*this, &ScreenCloverRestart::OnButtonExit);
    if (buttonClaim) buttonClaim->AddListener(*this, &ScreenCloverRestart::OnButtonCliam);
    UIItem::Init();
}

void ScreenCloverRestart::SetActions(Engine::Action<> onClaim, Engine::Action<> onExit) {
    OnClaim = std::move(onClaim);
    OnExit = std::move(onExit);
}

void ScreenCloverRestart::SetDetails(int leavesCount) {
    if (!buttonClover) return;
    buttonClover->Show(false);
    buttonClover->SetActiveLeavesCount(leavesCount);
    // The count is set first so that the loss starts from the leaves held: with 3, the clover
    // stands with 3 for 0.666 s and then begins to lose them.
    buttonClover->AnimateLoseClover(loseDelay, true);
}

void ScreenCloverRestart::OnButtonCliam() {
    if (OnClaim) OnClaim();
}

void ScreenCloverRestart::OnButtonExit() {
    if (OnExit) OnExit();
}

}  // namespace Vessa
