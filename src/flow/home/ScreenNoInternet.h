#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIWindow.h"

namespace Vessa {

class UIButton;

/// Tells a player who came back without a connection that what needs one cannot go on.
class ScreenNoInternet final : public UIWindow {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void SetActions(Engine::Action<> onContinue) { OnContinue = std::move(onContinue); }
    /// Hides the window, then tells the opener.
    void OnButtonContinue();

    Engine::Action<> OnContinue;

private:
    Engine::Ref<UIButton> buttonContinue;
};

}  // namespace Vessa
