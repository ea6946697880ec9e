#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Text;
}

namespace Vessa {

class UIButton;

/// The dialog of a run that has lost its last ball: refill the balls at once, or, after a moment to think it over,
/// restart the level.
class ScreenNoSpheres final : public UIWindow {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;

    void SetActions(Engine::Action<> onRefill, Engine::Action<> onRestart);

private:
    void OnButtonRefill();
    void OnButtonRestart();

    Engine::Action<> onRefill, onRestart;
    Engine::Ref<Engine::Text> noBallsLabel;
    Engine::Ref<Engine::Text> continueLabel;
    Engine::Ref<UIButton> buttonRefill;
    Engine::Ref<Engine::Text> buttonRefillLabel;
    Engine::Ref<UIButton> buttonRestart;
    Engine::Ref<Engine::Text> buttonRestartLabel;
    Engine::Tween tweenShowRestart;
};

}  // namespace Vessa
