#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "progress/economy/LivesRewardType.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Vessa {

class UIButton;
class UILifeBoostRenderer;

/// The second step of the out-of-balls dialog built around lives boosts: a timed boost with its picture, and how far
/// along the level the ball had come.
class ScreenNoSpheresStep2ES final : public UIWindow {
public:
    static constexpr float boostScale = 1.4f;
    static constexpr float greatestIncline = 12.0f;  // degrees

    /// The boost's own name: "TURBO TIMER", "DOUBLE BALLS", "10 MAX BALLS", "INFINITE BALLS".
    [[nodiscard]] static std::string GetTitle(LivesRewardType rewardType);
    /// "GET INFINITE BALLS FOR 1 MIN 30 SEC", "TURBO TIMER 1 MIN": whole hours are not told.
    [[nodiscard]] static std::string RewardTitle(LivesRewardType rewardType, int secondsDuration);

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;

    void SetActions(Engine::Action<> onClaim, Engine::Action<> onContinue, Engine::Action<> onResumeGame);
    /// Only the percentage is kept.
    void SetDetails(int levelPercent, int levelID, std::string_view sphereSprite);
    void SetSlider(float value);
    /// Tips the progress bar by up to twelve degrees.
    void SetProgressIncline(float value);
    /// The bar back upright, at the ball's place along the level.
    void ResetProgressAni();
    void SetRewardDetails(LivesRewardType rewardType, int secondsDuration);
    void ShowButtonContinue();
    void HideButtonContinue();
    void ShowButtonResumeGame();
    void OnButtonClaim();
    void OnButtonContinue();
    void OnButtonResumeGame();

private:
    Engine::Action<> onClaim, onContinue, onResumeGame;
    Engine::Ref<UILifeBoostRenderer> lifeBoostRenderer;
    Engine::Ref<Engine::RectTransform> lifeBoostPosition;
    Engine::Ref<Engine::RectTransform> progressContainer;
    Engine::Ref<Engine::Slider> progressSlider;
    Engine::Ref<Engine::Text> labelTitle;
    Engine::Ref<Engine::Text> labelDetails;
    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<UIButton> buttonContinue;
    Engine::Ref<UIButton> buttonResumeGame;
    Engine::Tween tweenShowContinue;
    Engine::Tween aniProgress;
    int levelPercent = 0;
};

}  // namespace Vessa
