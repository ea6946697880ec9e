#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Vessa {

class CoinsDisplay;
class UIButton;

/// Offers coins to a player whose coins do not cover what they chose. Its opener grants the coins.
class ScreenNoCoins final : public UIWindow {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void SetActions(Engine::Action<> onClaim, Engine::Action<> onBack);
    /// The reward reads "+12 345".
    void SetDetails(int coinsRewardAmount);
    void ShowButtonBack();
    /// Where the coins offered stand, for the coins that fly from them.
    [[nodiscard]] Engine::Ref<Engine::RectTransform> RewardLabel() const;

    /// Filled by the opener.
    Engine::Ref<CoinsDisplay> coinsDisplayTop;

private:
    Engine::Action<> OnClaim;
    Engine::Action<> OnBack;
    Engine::Ref<Engine::Text> coinsRewardLabel;
    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<UIButton> buttonBack;
};

}  // namespace Vessa
