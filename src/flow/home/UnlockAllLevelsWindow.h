#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIWindow.h"

namespace Vessa {

class UIButton;

/// Offers every level at once. Unlock answers and leaves the window to its owner; close closes it, then tells.
class UnlockAllLevelsWindow final : public UIWindow {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void SetListeners(Engine::Action<> onUnlock, Engine::Action<> onClose);
    void OnUnlockButton();
    void OnCloseButton();

private:
    Engine::Action<> OnUnlock;
    Engine::Action<> OnClose;
    Engine::Ref<UIButton> buttonUnlock;
    Engine::Ref<UIButton> buttonClose;
};

}  // namespace Vessa
