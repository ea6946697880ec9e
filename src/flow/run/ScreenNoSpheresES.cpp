/*
 * Offers a priced claim button at once, a continue button after a short delay and a resume button
 * only when the owner asks for it. Show resets the last two and starts the delay, while the price
 * and the claim button's state come from SetDetails alone. Presses go to the callbacks kept by
 * SetActions, and an empty one makes its button do nothing.
 */
#include "flow/run/ScreenNoSpheresES.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Layout.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenNoSpheresES);

void ScreenNoSpheresES::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("labelTitle", labelTitle)("labelDetails", labelDetails)("notEnoughCoins", notEnoughCoins);
    fields("buttonClaim", buttonClaim)("buttonClaimCoinsLabel", buttonClaimCoinsLabel);
    fields("buttonContinue", buttonContinue)("buttonResumeGame", buttonResumeGame);
}

void ScreenNoSpheresES::Init() {
    buttonClaim->AddListener(*this, &ScreenNoSpheresES::OnButtonClaim);
    buttonContinue->AddListener(*this, &ScreenNoSpheresES::OnButtonContinue);
    buttonResumeGame->AddListener(*this, &ScreenNoSpheresES::OnButtonResumeGame);
    UIWindow::Init();
}

void ScreenNoSpheresES::Show(bool instant) {
    UIWindow::Show(instant);
    buttonContinue->Hide(true);
    buttonResumeGame->Hide(true);
    tweenShowContinue.Kill();
    tweenShowContinue = Engine::DelayedCall(*this, continueDelay, [this] { ShowButtonContinue(); });
}

void ScreenNoSpheresES::Hide(bool instant) {
    tweenShowContinue.Kill();
    UIWindow::Hide(instant);
}

void ScreenNoSpheresES::SetActions(Engine::Action<> claim, Engine::Action<> cont, Engine::Action<> resumeGame) {
    onClaim = std::move(claim);
    onContinue = std::move(cont);
    onResumeGame = std::move(resumeGame);
}

// With a price of 100 and too few coins, the label reads "100", the claim button cannot be pressed
// and the notEnoughCoins object is shown.
void ScreenNoSpheresES::SetDetails(int coinsPrice, bool hasEnoughCoins) {
    buttonClaimCoinsLabel->SetText(std::to_string(coinsPrice));
    // The price's width moves the coin beside it.
    if (Engine::Transform* row = buttonClaimCoinsLabel->GetTransform().Parent())
        Engine::Layout::RebuildAll(row->Object());
    buttonClaim->SetInteractable(hasEnoughCoins);
    // This object is optional, unlike the label and the claim button above, which must be bound
    // before the call.
    if (notEnoughCoins) notEnoughCoins->Object().SetActive(!hasEnoughCoins);
}

void ScreenNoSpheresES::ShowButtonContinue() {
    buttonContinue->Show(false);
}

void ScreenNoSpheresES::HideButtonContinue() {
    // Without this, a hide within the first 0.3 seconds would be undone when the delayed call
    // shows the button.
    tweenShowContinue.Kill();
    buttonContinue->Hide(false);
}

void ScreenNoSpheresES::ShowButtonResumeGame() {
    buttonResumeGame->Show(false);
}

void ScreenNoSpheresES::OnButtonClaim() {
    if (onClaim) onClaim();
}

void ScreenNoSpheresES::OnButtonContinue() {
    if (onContinue) onContinue();
}

void ScreenNoSpheresES::OnButtonResumeGame() {
    if (onResumeGame) onResumeGame();
}

}  // namespace Vessa
