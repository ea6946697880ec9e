#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIItem.h"

namespace Vessa {

class ButtonClover;
class UIButton;

/// The clover held, on a screen of its own: a full one bursts, and otherwise the missing leaves blink in.
class ScreenCloverDetails final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    /// Empty actions make the buttons do nothing.
    void SetActions(Engine::Action<> onInfo, Engine::Action<> onClaim, Engine::Action<> onExit);
    void SetDetails(int leavesCount, bool startAni);
    void HideClaim();

    Engine::Ref<ButtonClover> buttonClover;

private:
    void OnButtonExit();
    void OnButtonClaim();
    void OnButtonInfo();

    Engine::Action<> OnInfo, OnClaim, OnExit;
    Engine::Ref<UIButton> buttonInfo;
    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<UIButton> buttonExit;
};

}  // namespace Vessa
