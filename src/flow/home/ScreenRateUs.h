#pragma once

#include <vector>

#include "engine/core/Action.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Vessa {

class UIButton;
class UIButtonToggle;

/// Asks a player who has come far whether they enjoy the game, with a row of stars to tap.
class ScreenRateUs final : public UIWindow {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;

    /// Called with the stars chosen, 0 when none was.
    void SetActions(Engine::Action<int> onSubmit) { OnSubmit = std::move(onSubmit); }
    void SetRatedStars(int count);
    /// `star` counts from 1.
    void OnButtonStar(int star);

    [[nodiscard]] int RatedStars() const { return ratedStars; }

private:
    void Report();

    Engine::Action<int> OnSubmit;
    Engine::Ref<UIButton> buttonClose;
    Engine::Ref<UIButton> buttonSubmit;
    std::vector<Engine::Ref<UIButtonToggle>> buttonStars;
    Engine::Ref<Engine::Text> labelTitle;
    Engine::Ref<Engine::Text> labelDescription;
    Engine::Ref<Engine::Text> labelThankYou;
    Engine::Ref<Engine::Text> labelContinue;
    int ratedStars = 0;
};

}  // namespace Vessa
