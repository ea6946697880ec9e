#pragma once

#include "ui/framework/UIItem.h"
#include "ui/framework/WindowType.h"

namespace Vessa {

class UIButton;

/// An item that sounds as it opens and closes, and may have a close button. A registered one joins the window stack,
/// which dims and blocks what lies behind it.
class UIWindow : public UIItem {
public:
    using WindowType = Vessa::WindowType;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIItem::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;

    /// As the player closes it: hides it and raises `OnWindowClose`.
    void CloseWindow();

    Engine::Event<> OnWindowClose;
    Engine::Event<> OnWindowShown;

    WindowType type = WindowType::Unknown;
    bool registeredWindow = false;
    bool closeWithClickOutside = false;
    Engine::Ref<UIButton> closeButton;

protected:
    void OnDisable() override;

private:
    void JoinStack();
    void LeaveStack();
};

}  // namespace Vessa
