/*
 * Passes the presses of two buttons on to callbacks that the owner hands over through
 * SetListeners; an empty callback is skipped.
 */
#include "flow/home/UnlockAllLevelsWindow.h"

#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(UnlockAllLevelsWindow);

void UnlockAllLevelsWindow::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("buttonUnlock", buttonUnlock)("buttonClose", buttonClose);
}

void UnlockAllLevelsWindow::Init() {
    UIWindow::Init();
    buttonUnlock->AddListener(*this, &UnlockAllLevelsWindow::OnUnlockButton);
    buttonClose->AddListener(*this, &UnlockAllLevelsWindow::OnCloseButton);
}

void UnlockAllLevelsWindow::SetListeners(Engine::Action<> onUnlock, Engine::Action<> onClose) {
    OnUnlock = std::move(onUnlock);
    OnClose = std::move(onClose);
}

void UnlockAllLevelsWindow::OnUnlockButton() {
    if (OnUnlock) OnUnlock();
}

void UnlockAllLevelsWindow::OnCloseButton() {
    // Hides first, so that whatever the owner does in its callback comes after the window's own
    // closing call.
    Hide(false);
    if (OnClose) OnClose();
}

}  // namespace Vessa
