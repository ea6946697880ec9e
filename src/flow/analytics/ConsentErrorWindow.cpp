/*
 * Wires the OK button to hiding the window, after the base window's own Init, and adds that button
 * to the base's described fields.
 */
#include "flow/analytics/ConsentErrorWindow.h"

#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ConsentErrorWindow);

void ConsentErrorWindow::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("buttonOk", buttonOk);
}

void ConsentErrorWindow::Init() {
    UIWindow::Init();
    buttonOk->AddListener(*this, &ConsentErrorWindow::OnOkButton);
}

void ConsentErrorWindow::OnOkButton() {
    Hide(false);
}

}  // namespace Vessa
