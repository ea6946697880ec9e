#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIItem.h"

namespace Vessa {

class ButtonClover;
class UIButton;

/// Out of balls with clover leaves in hand: the leaves fall off the clover, and the player either keeps them by
/// going on with fresh balls, or lets them go and starts the level again.
class ScreenCloverRestart final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    /// Empty actions make the buttons do nothing.
    void SetActions(Engine::Action<> onClaim, Engine::Action<> onExit);
    /// Shows the leaves held falling away.
    void SetDetails(int leavesCount);

    Engine::Ref<ButtonClover> buttonClover;

private:
    void OnButtonCliam();
    void OnButtonExit();

    Engine::Action<> OnClaim;
    Engine::Action<> OnExit;
    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<UIButton> buttonExit;
};

}  // namespace Vessa
