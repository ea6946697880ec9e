#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIWindow.h"

namespace Vessa {

class UIButton;

/// A window of balls to pick from, each a `SphereDisplay`; its close button closes it and then tells the owner.
class SelectSphereWindow final : public UIWindow {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void SetListeners(Engine::Action<> onClose);
    void OnCloseButton();

private:
    Engine::Action<> OnClose;
    Engine::Ref<UIButton> buttonClose;
};

}  // namespace Vessa
