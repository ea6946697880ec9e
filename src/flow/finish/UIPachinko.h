#pragma once

#include <array>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "foundation/game/VessaSphereModels.h"
#include "foundation/math/OrientedPoint.h"
#include "progress/economy/PachinkoUserData.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Camera;
class CanvasGroup;
class Image;
class RenderTexture;
class Sprite;
class Text;
}  // namespace Engine

namespace Vessa {

class CoinParticles;
class CoinsDisplay;
class PachinkoBehaviour;
class TicketsDisplay;
class UIButton;
class UIConfettiParticles;
class UIPachinkoPiggy;
class UIPachinkoPrize;

/// The pachinko game's screen: the board and the piggy bank in 3D, drawn by a camera of its own into pictures that the
/// screen lays out with the targets' values, the two prizes, the piggy's coins, the game's progress, the Drop button
/// and, when the tenth ball lands, the break panel with its rewards. It holds no rules: its owner calls it and hears
/// its two buttons.
class UIPachinko final : public UIItem {
public:
    static constexpr float showSeconds = 0.6f;
    static constexpr float breakShowSeconds = 1.8f;
    static constexpr float backgroundAlpha = 0.85f;
    static constexpr float breakBackgroundAlpha = 0.9f;
    static constexpr float hammerSwingGame = 0.666f;
    static constexpr float hammerSwingBreak = 0.4f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIItem::Hide;
    void Hide(bool instant) override;

    void SetActions(Engine::Action<> onDrop, Engine::Action<> onClaimBreak);
    void SetPiggy(Engine::Ref<UIPachinkoPiggy> value);
    void SetDetails(Engine::Ref<PachinkoBehaviour> board, bool animated);
    void SetTargetsCoins(const std::vector<int>& targetCoins);
    void SetIsPrizeAlive(int index, bool state);
    void SetPrizeDetails(int index, float progress, PachinkoUserData::PrizeType prizeType,
                         const Engine::Asset<Engine::Sprite>& ballSprite, bool animated, bool bothInPiggy);
    void SetPiggyCoins(int amount, int piggyPrizesCount, bool animated, float delay);
    void SetProgress(float progress);
    void ShowButtons(bool showDrop);
    void ShowBreakPiggy(bool state);
    /// The panel grows with each kind of reward in it.
    void SetPiggyBreakRewards(int coins, int tickets, int rvTickets, VessaSphereModels sphere);
    void StartShowBreakRewardsAni(float delay, float duration);
    /// Coins fly from the target's value into the piggy bank.
    void FlyCoinsFromTarget(int index, float seconds);

    [[nodiscard]] Engine::Ref<UIPachinkoPiggy> Piggy() const { return piggy; }
    [[nodiscard]] Engine::Ref<PachinkoBehaviour> Board() const { return pachinko; }
    [[nodiscard]] Engine::Ref<UIButton> ButtonDrop() const { return buttonDrop; }
    [[nodiscard]] Engine::Ref<UIButton> ButtonClaimBreak() const { return buttonClaimBreak; }
    [[nodiscard]] float BreakRewardsHeight() const;
    [[nodiscard]] const Engine::Ref<Engine::Text>& LabelPercent() const { return labelPercent; }
    [[nodiscard]] Engine::Ref<UIPachinkoPrize> Prize(int index) const;

    /// The screen's 3D camera and the one that draws the piggy and the hammer over the break's backdrop.
    Engine::Ref<Engine::Camera> theCamera;
    Engine::Ref<Engine::Camera> frontCamera;
    Engine::Ref<Engine::Camera> copyCamera;

private:
    void LateUpdate() override;
    void OnButtonDrop();
    void OnButtonClaimBreak();
    void ShowPrizes(bool state);
    void ShowEnd();
    void SetBoardTransition(float value);
    void SetBackgroundTransition(float value);
    void SetBreakTransition(float value);
    void SetHammerTransition(float value);
    void SetBreakBackgroundTransition(float value);
    void SetRewardsTransition(float value);
    void BreakPresentationEnd();
    void PlaceOverBoard();
    void StartPictures();
    [[nodiscard]] Vector2 CanvasPointOf(const Vector3& world) const;

    Engine::Action<> onDrop, onClaimBreak;
    Engine::Ref<Engine::Image> boardPicture;
    Engine::Ref<Engine::Image> frontPicture;
    Vector2Int pictureSize{720, 1280};
    Engine::Asset<Engine::RenderTexture> boardTexture;
    Engine::Asset<Engine::RenderTexture> frontTexture;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<UIButton> buttonDrop;
    Engine::Ref<UIButton> buttonClaimBreak;
    Engine::Ref<UIPachinkoPiggy> piggy;
    Engine::Ref<Engine::RectTransform> piggyShadow;
    Engine::Ref<CoinsDisplay> piggyCoins;
    Engine::Ref<Engine::RectTransform> piggyCoinsContainer;
    Engine::Ref<Engine::RectTransform> piggyCoinParticlesTarget;
    Engine::Ref<Engine::Image> piggyBreakBackground;
    Engine::Ref<Engine::CanvasGroup> piggyBreakRewards;
    Engine::Ref<Engine::RectTransform> piggyBreakRewardsRT;
    Engine::Ref<Engine::Image> piggyBreakRewardsSphere;
    Engine::Ref<CoinsDisplay> piggyBreakRewardsCoins;
    Engine::Ref<CoinsDisplay> piggyBreakRewardsRVTickets;
    Engine::Ref<TicketsDisplay> piggyBreakRewardsTickets;
    Engine::Ref<Engine::RectTransform> targetsPrizeContainer;
    std::vector<Engine::Ref<Engine::Text>> targetsPrizeLabels;
    std::vector<Engine::Ref<UIPachinkoPrize>> prizes;
    Engine::Ref<PachinkoBehaviour> pachinko;
    Engine::Ref<Engine::Text> labelPercent;
    Vector3 pachinkoPosition0 = Math::zero;
    Vector3 pachinkoPosition1{0.0f, -2.9f, 14.0f};
    Quaternion pachinkoRotation0 = Math::identity;
    Quaternion pachinkoRotation1 = Math::identity;
    Vector3 pachinkoScale0 = Math::zero;
    Vector3 pachinkoScale1 = Math::one;
    Vector3 piggyPosition0 = Math::zero;
    Vector3 piggyPosition1 = Math::zero;
    Vector2 piggyShadowPosition0 = Math::zero;
    Vector2 piggyShadowPosition1 = Math::zero;
    Engine::Ref<CoinParticles> coinParticles;
    OrientedPoint hammerLocationGame;
    OrientedPoint hammerLocationBreak;
    Vector3 hammerScaleGame = Math::one;
    Vector3 hammerScaleBreak{0.5f};
    Engine::Ref<UIConfettiParticles> confettiParticles;
    Vector3 restingCameraPosition{-100.0f};
    /// Where the prizes wait on the piggy bank, from its middle on the screen.
    Vector2 piggyPrizeOffset{90.0f, 150.0f};
    // The rewards panel's scale once fully shown. The template lays the panel out at the size it is read at (640
    // wide), so it grows to 1; a panel drawn four times too large would set 0.25 here.
    float rewardsPanelScale = 1.0f;
    Engine::Tween showAni;
    Engine::Tween rewardsAni;
    bool showEnded = false;
};

}  // namespace Vessa
