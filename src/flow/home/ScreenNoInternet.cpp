/*
 * Shows one button that hides the window and then calls the opener's action.
 */
#include "flow/home/ScreenNoInternet.h"

#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenNoInternet);

void ScreenNoInternet::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("buttonContinue", buttonContinue);
}

void ScreenNoInternet::Init() {
    buttonContinue->AddListener(*this, &ScreenNoInternet::OnButtonContinue);
    UIWindow::Init();
}

void ScreenNoInternet::OnButtonContinue() {
    // Hidden first, so an action that shows the window again is not undone here.
    Hide(false);
    OnContinue();
}

}  // namespace Vessa
