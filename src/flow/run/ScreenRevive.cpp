/*
 * Gives the player a limited time to revive, drawn as a draining fill on the revive button. Show
 * starts a tween that feeds SetFill, and its end calls OnButtonContinue, the same path as a press
 * on skip. Reviving or hiding the screen kills that tween, so the timed skip no longer comes.
 */
#include "flow/run/ScreenRevive.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/buttons/UIButton.h"
#include "ui/text/Localization.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenRevive);

void ScreenRevive::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("buttonRevive", buttonRevive)("buttonReviveFill", buttonReviveFill);
    fields("buttonReviveFillColorEnabled", buttonReviveFillColorEnabled);
    fields("buttonReviveFillColorDisabled", buttonReviveFillColorDisabled)("buttonReviveLabel", buttonReviveLabel);
    fields("buttonContinue", buttonContinue)("buttonContinueLabel", buttonContinueLabel);
}

void ScreenRevive::Init() {
    buttonRevive->AddListener(*this, &ScreenRevive::OnButtonRevive);
    buttonContinue->AddListener(*this, &ScreenRevive::OnButtonContinue);
    UIWindow::Init();
}

// The fill falls evenly from 1 to 0 over fillSeconds, so two seconds in it stands at 0.6.
void ScreenRevive::Show(bool instant) {
    UIWindow::Show(instant);
    Localization::Localize(buttonReviveLabel, &Localization::txtRevive);
    Localization::Localize(buttonContinueLabel, &Localization::txtSkip);
    // The countdown runs on real time, so a paused run still times out.
    tweenFillButton.Start(*this)
        .Value(1.0f, 0.0f, fillSeconds, Engine::Ease::Linear, [this](float value) { SetFill(value); })
        .Call([this] { OnButtonContinue(); });
}

void ScreenRevive::Hide(bool instant) {
    tweenShowButton.Kill();
    // Keeps a screen that is already closed from calling onContinue when the time would have run
    // out.
    tweenFillButton.Kill();
    UIWindow::Hide(instant);
}

void ScreenRevive::SetActions(Engine::Action<> revive, Engine::Action<> cont) {
    onRevive = std::move(revive);
    onContinue = std::move(cont);
}

void ScreenRevive::OnButtonRevive() {
    // Stopped before the callback, so the countdown cannot also skip while the owner is still
    // handling the revive.
    StopFill();
    if (onRevive) onRevive();
}

void ScreenRevive::OnButtonContinue() {
    if (onContinue) onContinue();
}

void ScreenRevive::StopFill() {
    tweenFillButton.Kill();
}

void ScreenRevive::ShowButton() {
    buttonContinue->Show(false);
}

void ScreenRevive::SetFill(float value) {
    buttonReviveFill->fillAmount = value;
}

float ScreenRevive::Fill() const {
    return buttonReviveFill->fillAmount;
}

// Reads the button's state afresh on each update, so the fill's colour follows whoever enables or
// disables the button without being told.
void ScreenRevive::Update() {
    buttonReviveFill->color =
        buttonRevive->IsInteractable() ? buttonReviveFillColorEnabled : buttonReviveFillColorDisabled;
}

}  // namespace Vessa
