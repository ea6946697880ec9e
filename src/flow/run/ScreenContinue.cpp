/*
 * Passes each press of its button to the action its owner set; with no action set a press does
 * nothing, and a new SetActions replaces the old action.
 */
#include "flow/run/ScreenContinue.h"

#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenContinue);

void ScreenContinue::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("buttonContinue", buttonContinue);
}

void ScreenContinue::Init() {
    buttonContinue->AddListener(*this, &ScreenContinue::OnButtonContinue);
    UIWindow::Init();
}

void ScreenContinue::SetActions(Engine::Action<> cont) {
    onContinue = std::move(cont);
}

void ScreenContinue::OnButtonContinue() {
    if (onContinue) onContinue();
}

}  // namespace Vessa
