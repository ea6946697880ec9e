#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "engine/core/Color.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Vessa {

class UIButton;

/// After a fall in a game mode: revive and go on, or skip. The revive button's fill runs down over five seconds,
/// and when it is empty the screen skips by itself.
class ScreenRevive final : public UIWindow {
public:
    static constexpr float fillSeconds = 5.0f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;

    void SetActions(Engine::Action<> onRevive, Engine::Action<> onContinue);
    void OnButtonRevive();
    /// As if the player had skipped; the fill runs on until the owner hides the screen.
    void OnButtonContinue();
    void StopFill();
    void ShowButton();
    void SetFill(float value);
    [[nodiscard]] float Fill() const;

private:
    void Update() override;

    Engine::Action<> onRevive, onContinue;
    Engine::Ref<UIButton> buttonRevive;
    Engine::Ref<Engine::Image> buttonReviveFill;
    Color buttonReviveFillColorEnabled = Color::white;
    Color buttonReviveFillColorDisabled = Color::Hex(0xAAAAAA);
    Engine::Ref<Engine::Text> buttonReviveLabel;
    Engine::Ref<UIButton> buttonContinue;
    Engine::Ref<Engine::Text> buttonContinueLabel;
    Engine::Tween tweenShowButton;
    Engine::Tween tweenFillButton;
};

}  // namespace Vessa
