#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIItem.h"

namespace Vessa {

class UIButton;

/// What the lucky clover is: one leaf a level, and four that make every coin count twice.
class ScreenCloverInfo final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void SetActions(Engine::Action<> onExit) { OnExit = std::move(onExit); }

private:
    void OnButtonExit();

    Engine::Action<> OnExit;
    Engine::Ref<UIButton> buttonExit;
};

}  // namespace Vessa
