/*
 * Closes the window when its close button is pressed, then tells the owner through the action set
 * by SetListeners.
 */
#include "flow/garage/SelectSphereWindow.h"

#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(SelectSphereWindow);

void SelectSphereWindow::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("buttonClose", buttonClose);
}

void SelectSphereWindow::Init() {
    UIWindow::Init();
    buttonClose->AddListener(*this, &SelectSphereWindow::OnCloseButton);
}

void SelectSphereWindow::SetListeners(Engine::Action<> onClose) {
    OnClose = std::move(onClose);
}

void SelectSphereWindow::OnCloseButton() {
    // Hiding comes first, so the owner's action runs after the close has been asked for and may
    // open something else.
    Hide(false);
    if (OnClose) OnClose();
}

}  // namespace Vessa
