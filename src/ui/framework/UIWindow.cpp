/*
 * Adds a close button, open and close events and a place in the window stack to an item's showing
 * and hiding. An animated show joins the stack and reports its end through the transition's
 * events, while an instant one does both directly in Show. Hiding or disabling the window takes it
 * off the stack.
 */
#include "ui/framework/UIWindow.h"

#include "ui/UIPublicEvents.h"
#include "ui/buttons/UIButton.h"
#include "ui/framework/UIWindowManager.h"
#include "ui/transitions/UIShowHideTransition.h"

namespace Vessa {

REGISTER_COMPONENT(UIWindow);

void UIWindow::Describe(Engine::Fields& fields) {
    fields("type", type)("registeredWindow", registeredWindow)("closeWithClickOutside", closeWithClickOutside);
    fields("closeButton", closeButton);
}

void UIWindow::Init() {
    UIItem::Init();
    if (closeButton) {
        closeButton->AddListener(*this, &UIWindow::CloseWindow);
        closeButton->AddListener(*this, [] { UIPublicEvents::FireOnUIButtonClicked(); });
    }
    if (const auto transition = Transition()) {
        transition->OnShowStarted.Add(*this, [this] {
            // A first show may have joined already, since the transition is unknown until the
            // object wakes. Joining again leaves one entry, on top.
            JoinStack();
            UIPublicEvents::FireOnUIWindowOpen(type);
        });
        transition->OnHideStarted.Add(*this, [this] { UIPublicEvents::FireOnUIWindowClose(type); });
        transition->OnShowFinished.Add(*this, [this] { OnWindowShown(); });
    }
}

void UIWindow::Show(bool instant) {
    // One without a transition appears at once too, and must not leave what lies behind it open to taps.
    const bool appearsAtOnce = (instant || !Transition()) && !isVisible;
    UIItem::Show(instant);
    if (appearsAtOnce) JoinStack();
    if (instant || !Transition()) OnWindowShown();
}

void UIWindow::Hide(bool instant) {
    // This must come before the base call, which clears isVisible.
    if (isVisible) LeaveStack();
    UIItem::Hide(instant);
}

void UIWindow::CloseWindow() {
    Hide(false);
    OnWindowClose();
}

// A window that goes with its parent must not leave the dimming layer behind.
void UIWindow::OnDisable() {
    UIItem::OnDisable();
    // After a normal Hide the window is already out of the stack, and taking it out again does
    // nothing.
    LeaveStack();
}

void UIWindow::JoinStack() {
    if (!registeredWindow) return;
    if (const auto manager = UIWindowManager::Instance()) manager->RegisterOpenedWindow(*this);
}

void UIWindow::LeaveStack() {
    if (!registeredWindow) return;
    if (const auto manager = UIWindowManager::Instance()) manager->DeregisterOpenedWindow(*this);
}

}  // namespace Vessa
