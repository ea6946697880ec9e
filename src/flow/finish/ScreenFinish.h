#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Vessa {

class MiniGameBonusBoxes;
class UIButton;

/// The "LEVEL COMPLETE" window: the level's reward, and on a bonus level the boxes that multiply it. Its owner hands
/// it the actions and the amounts; the claim waits for the ball to drop into its box.
class ScreenFinish final : public UIWindow {
public:
    static constexpr float claimDropSeconds = 1.6f;  // from the claim tap to the claim

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;

    void SetActions(Engine::Action<> onClaim, Engine::Action<> onContinue, Engine::Action<> onClaimStart);
    void SetDetails(int levelID, int items, int multiplier);
    void ShowRewardIncrease(int newAmount, float seconds);
    void HideButtons();
    void HideButtonContinue();
    [[nodiscard]] int ActiveMultiplier() const;
    [[nodiscard]] Engine::Ref<Engine::RectTransform> RewardIcon() const { return rewardIcon; }

    bool isActiveMiniGameBonusBoxes = false;
    /// The interface's one bonus-boxes toy, which this window shows through `bonusBoxesWindow`.
    Engine::Ref<MiniGameBonusBoxes> bonusBoxes;

private:
    void Update() override;
    void OnButtonClaim();
    void OnButtonContinue();

    Engine::Action<> onClaim, onContinue, onClaimStart;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> rewardLabel;
    Engine::Ref<Engine::RectTransform> rewardIcon;
    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<Engine::Text> buttonClaimLabel;
    Engine::Ref<UIButton> buttonContinue;
    Engine::Ref<Engine::Image> bonusBoxesWindow;
    Engine::Tween tweenShowContinue;
    Engine::Tween tweenRewardIncrease;
    Engine::Tween tweenClaim;
    int rewardItems = 0;
    bool lockButtons = false;
};

}  // namespace Vessa
