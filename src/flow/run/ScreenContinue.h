#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIWindow.h"

namespace Vessa {

class UIButton;

/// A window with one button that leads on; its owner says where.
class ScreenContinue final : public UIWindow {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void SetActions(Engine::Action<> onContinue);
    void OnButtonContinue();

private:
    Engine::Action<> onContinue;
    Engine::Ref<UIButton> buttonContinue;
};

}  // namespace Vessa
