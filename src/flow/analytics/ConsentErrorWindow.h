#pragma once

#include "ui/framework/UIWindow.h"

namespace Vessa {

class UIButton;

/// Tells the player that their answer about their data could not be taken; its OK closes it.
class ConsentErrorWindow final : public UIWindow {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void OnOkButton();

private:
    Engine::Ref<UIButton> buttonOk;
};

}  // namespace Vessa
