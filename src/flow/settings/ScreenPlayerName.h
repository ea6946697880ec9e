#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Vessa {

class PlayerNameEditor;
class UIButton;

/// A window that asks for the player's name alone, and opens its field by itself.
class ScreenPlayerName final : public UIWindow {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    using UIWindow::Hide;
    void Hide(bool instant) override;

    void SetActions(Engine::Action<const std::string&> onNameChanged, Engine::Action<> onContinue);
    void SetPlayerName(std::string_view player1Name);
    void OnButtonContinue();

private:
    Engine::Action<const std::string&> OnNameChanged;
    Engine::Action<> OnContinue;
    Engine::Ref<UIButton> buttonContinue;
    Engine::Ref<Engine::Text> labelTitle;
    Engine::Ref<Engine::Text> labelContinue;
    Engine::Ref<PlayerNameEditor> playerName;
    /// The field opens a moment after the window.
    Engine::Tween tween;
};

}  // namespace Vessa
