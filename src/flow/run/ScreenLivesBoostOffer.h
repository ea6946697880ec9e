#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "progress/economy/LivesRewardType.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Vessa {
class UIButton;
class UILifeBoostRenderer;
}  // namespace Vessa

/// Offers a timed boost of lives: its picture on a background of its own colour, its name and how long it lasts. The
/// way back appears only after a moment to think it over, counted on the clock of the wall, so also while the game
/// stands still.
class ScreenLivesBoostOffer final : public Vessa::UIWindow {
public:
    /// One colour for each boost, grey for any other type.
    [[nodiscard]] static Color GetBgColor(int rewardType);
    /// The boost's name, empty for any other type.
    [[nodiscard]] static std::string GetTitle(int rewardType);
    /// "M:SS": whole hours are not told.
    [[nodiscard]] static std::string DurationText(int secondsDuration);

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;

    void SetActions(Engine::Action<> onClaim, Engine::Action<> onBack);
    /// `rewardType` is one of `Vessa::LivesRewardType`.
    void SetDetails(int rewardType, int secondsDuration);
    void ShowButtonBack();

private:
    void OnButtonClaim();
    void OnButtonBack();

    Engine::Action<> OnClaim;
    Engine::Action<> OnBack;
    Engine::Ref<Vessa::UIButton> buttonClaim;
    Engine::Ref<Vessa::UIButton> buttonBack;
    Engine::Ref<Vessa::UILifeBoostRenderer> lifeBoostRenderer;
    Engine::Ref<Engine::Image> imageBg;
    Engine::Ref<Engine::Text> labelTitle;
    Engine::Ref<Engine::Text> labelDetails;
    Engine::Tween tweenShowBack;
};
