#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Vessa {

class DailyTrialsPanel;
class UIButton;

/// The cards' tab of home: the side mode in view and its Play button, which bears the price in coins.
class ScreenGameModesHome final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void SetActions(Engine::Action<> onPlay) { OnPlay = std::move(onPlay); }
    /// A price that the player cannot pay reads in red.
    void SetCoinPrice(int coins, bool haveCoins);

    /// The daily trials' bar, filled by the opener.
    Engine::Ref<DailyTrialsPanel> dailyTrialsPanel;

private:
    Engine::Action<> OnPlay;
    Engine::Ref<UIButton> buttonPlay;
    Engine::Ref<Engine::Text> coinsLabel;
};

}  // namespace Vessa
