#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIWindow.h"

namespace Vessa {

class UIButton;

/// Asks the player to agree to the use of their data, with a way to the privacy policy. Its OK answers without closing
/// it: the owner decides what follows.
class ConsentWindow final : public UIWindow {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void SetListeners(Engine::Action<> onOk);
    void OnOkButton();
    /// The maker's privacy policy, in the player's browser.
    void OnButtonPolicy();

private:
    Engine::Action<> OnOk;
    Engine::Ref<UIButton> buttonOk;
    Engine::Ref<UIButton> buttonPolicy;
};

}  // namespace Vessa
