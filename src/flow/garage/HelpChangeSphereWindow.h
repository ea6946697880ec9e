#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIWindow.h"

namespace Vessa {

class UIButton;

/// Shows the player where their ball is changed. Its OK answers without closing it.
class HelpChangeSphereWindow final : public UIWindow {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void SetListeners(Engine::Action<> onOk);
    void OnOkButton();

private:
    Engine::Action<> OnOk;
    Engine::Ref<UIButton> buttonOk;
};

}  // namespace Vessa
