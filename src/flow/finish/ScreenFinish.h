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

class LevelIcon;
class MiniGameBonusBoxes;
class UIButton;
class UIRewardMultiplier;

/// The window at the end of a run: the reward, a claim, a "NO THANKS" that comes up after a moment, and at most one
/// toy that picks the reward's multiplier while the player watches: the sweeping arrow, or the ball over the bonus
/// boxes. Its owner hands it the actions and the amounts; with the boxes the claim waits for the ball to drop.
class ScreenFinish : public UIWindow {
public:
    static constexpr float claimDropSeconds = 1.6f;  // from the claim tap to the claim
    static constexpr int multiplierWithoutToy = 2;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;

    void SetActions(Engine::Action<> onClaim, Engine::Action<> onContinue, Engine::Action<> onClaimStart);
    void SetDetails(int levelID, int items, int multiplier);
    /// For a finish that pays nothing, once shown: what the well says and the number it shows, and the words on the
    /// claim and on the button that comes up after it.
    void SetPlainDetails(std::string_view description, int amount, std::string_view claim, std::string_view later);
    /// The replacement picture stands still in place of the animated one.
    void SetReplacementRerwardIcon(bool state);
    /// Counts the amount up from what `SetDetails` gave, with a coin's cue every tenth of the way.
    void ShowRewardIncrease(int newAmount, float duration);
    void HideButtons();
    void HideButtonContinue(bool instant = true);
    void ShowButtonContinue();
    /// What the toy in use stands on, else the plain double.
    [[nodiscard]] int ActiveMultiplier() const;
    [[nodiscard]] Engine::Ref<Engine::RectTransform> RewardIcon() const;

    bool isActiveRewardMultiplier = false;
    bool isActiveMiniGameBonusBoxes = false;
    Engine::Ref<UIRewardMultiplier> rewardMultiplier;
    /// The interface's one bonus-boxes toy, which this window shows through `bonusBoxesWindow`.
    Engine::Ref<MiniGameBonusBoxes> miniGameBonusBoxes;
    Engine::Ref<Engine::Text> titleLabel;
    Engine::Ref<Engine::RectTransform> titleContainer;
    Engine::Ref<Engine::RectTransform> rewardContainer;
    Engine::Ref<Engine::Text> rewardDescriptionLabel;
    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<Engine::Text> buttonClaimLabel;
    Engine::Ref<UIButton> buttonContinue;
    Engine::Ref<LevelIcon> levelIcon;
    Engine::Ref<Engine::RectTransform> starsContainer;
    Engine::Tween tweenShowContinue;

protected:
    /// Rebuilds the layout of the row that holds `label`, whose width has changed.
    static void RebuildRowOf(const Engine::Text& label);

private:
    /// After the frame's animations, so that the claim shows what the toy points at in the frame it is drawn.
    void LateUpdate() override;
    void OnButtonClaim();
    void OnButtonContinue();
    [[nodiscard]] bool UsesArrow() const;
    [[nodiscard]] bool UsesBoxes() const;

    Engine::Action<> onClaim, onContinue, onClaimStart;
    Engine::Ref<Engine::Text> rewardLabel;
    Engine::Ref<Engine::Image> rewardIcon;
    Engine::Ref<Engine::Component> rewardIconAnimator;
    Engine::Asset<Engine::Sprite> rewardIconSpriteReplacement;
    Engine::Asset<Engine::Sprite> rewardIconSprite;
    Engine::Ref<Engine::RectTransform> buttonClaimCoins;
    Engine::Ref<Engine::Text> buttonClaimCoinsLabel;
    Engine::Ref<Engine::Text> buttonContinueLabel;
    Engine::Ref<Engine::SceneObject> refillOffer;
    Engine::Ref<Engine::Image> bonusBoxesWindow;
    Engine::Tween tweenRewardIncrease;
    Engine::Tween tweenClaim;
    int rewardItems = 0;
    int rewardItemsIncreased = 0;
    bool lockButtons = false;
    Vector3 rewardContainerInitPos{};
    int currentDigitsCount = 0;
    float soundValue = 0.0f;
};

}  // namespace Vessa
