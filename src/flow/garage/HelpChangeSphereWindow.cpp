/*
 * Passes a press of the OK button on to the action its owner has set, and leaves the window as it
 * is.
 */
#include "flow/garage/HelpChangeSphereWindow.h"

#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(HelpChangeSphereWindow);

void HelpChangeSphereWindow::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("buttonOk", buttonOk);
}

void HelpChangeSphereWindow::Init() {
    UIWindow::Init();
    // The button is used without a check, so it must be bound before Init.
    buttonOk->AddListener(*this, &HelpChangeSphereWindow::OnOkButton);
}

void HelpChangeSphereWindow::SetListeners(Engine::Action<> onOk) {
    OnOk = std::move(onOk);
}

void HelpChangeSphereWindow::OnOkButton() {
    if (OnOk) OnOk();
}

}  // namespace Vessa
