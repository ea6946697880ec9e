#pragma once

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Action.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Vessa {

class UIButton;

/// The end of a goal-ball match: a win with its reward and the claim of twice as much, the small continue a moment
/// later; or a loss with only a continue. It decides nothing; its owner is called back for both.
class ScreenFinishPVP final : public UIWindow {
public:
    /// A count-up sounds a coin each time it has gone this share further.
    static constexpr float soundStep = 0.1f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;

    void SetActions(Engine::Action<> onClaim, Engine::Action<> onContinue);
    void SetDetails(bool win, int coins, int multiplier);
    /// The token's picture in place of the coin's, or the coin's again.
    void SetReplacementRerwardIcon(bool state);
    /// Counts the reward up to `newAmount` over `duration` s.
    void ShowRewardIncrease(int newAmount, float duration);

    void OnButtonClaim();
    void OnButtonContinue();

    [[nodiscard]] int ShownReward() const { return shownReward; }
    /// Where the reward's coins fly from.
    [[nodiscard]] Engine::Ref<Engine::RectTransform> RewardIcon() const;

private:
    void ShowButtonContinueSmall();
    void SetShownReward(int amount);

    Engine::Action<> onClaim, onContinue;
    Engine::Ref<Engine::RectTransform> titleWin;
    Engine::Ref<Engine::Text> titleWinLabel;
    Engine::Ref<Engine::RectTransform> titleLose;
    Engine::Ref<Engine::Text> titleLoseLabel;
    Engine::Ref<Engine::RectTransform> reward;
    Engine::Ref<Engine::Text> rewardDescriptionLabel;
    Engine::Ref<Engine::Text> rewardLabel;
    Engine::Ref<Engine::Image> rewardCoin;
    Engine::Asset<Engine::Sprite> rewardIconSprite;
    Engine::Asset<Engine::Sprite> rewardIconSpriteReplacement;
    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<Engine::Text> buttonClaimLabel;
    Engine::Ref<UIButton> buttonContinueSmall;
    Engine::Ref<Engine::Text> labelContinueSmall;
    Engine::Ref<UIButton> buttonContinueBig;
    Engine::Ref<Engine::Text> labelContinueBig;
    Engine::Tween tweenShowContinue;
    Engine::Tween tweenRewardIncrease;

    int rewardCoins = 0;
    int rewardCoinsIncreased = 0;
    int currentDigitsCount = 0;
    float soundValue = 0.0f;
    int shownReward = 0;
};

}  // namespace Vessa
