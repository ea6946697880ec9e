#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Text;
}

namespace Vessa {

class UIButton;

/// The first step of the out-of-balls dialog built around lives boosts: buy the balls back with coins, or, a moment
/// later, go on to the boost on offer.
class ScreenNoSpheresES final : public UIWindow {
public:
    static constexpr float continueDelay = 0.3f;  // s

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;

    void SetActions(Engine::Action<> onClaim, Engine::Action<> onContinue, Engine::Action<> onResumeGame);
    /// The price on the claim button, which can be pressed only when the player has the coins.
    void SetDetails(int coinsPrice, bool hasEnoughCoins);
    void ShowButtonContinue();
    void HideButtonContinue();
    void ShowButtonResumeGame();
    void OnButtonClaim();
    void OnButtonContinue();
    void OnButtonResumeGame();

private:
    Engine::Action<> onClaim, onContinue, onResumeGame;
    Engine::Ref<Engine::Text> labelTitle;
    Engine::Ref<Engine::Text> labelDetails;
    Engine::Ref<Engine::RectTransform> notEnoughCoins;
    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<Engine::Text> buttonClaimCoinsLabel;
    Engine::Ref<UIButton> buttonContinue;
    Engine::Ref<UIButton> buttonResumeGame;
    Engine::Tween tweenShowContinue;
};

}  // namespace Vessa
