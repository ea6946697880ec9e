/*
 * Shows the price on the Play button and forwards its taps to the action given through SetActions.
 */
#include "flow/home/ScreenGameModesHome.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Layout.h"
#include "flow/gamemodes/DailyTrialsPanel.h"
#include "foundation/math/ColorUtils.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenGameModesHome);

void ScreenGameModesHome::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("buttonPlay", buttonPlay)("coinsLabel", coinsLabel)("dailyTrialsPanel", dailyTrialsPanel);
}

void ScreenGameModesHome::Init() {
    UIItem::Init();
    // The lambda looks OnPlay up at the moment of the tap, so SetActions may come after Init and
    // may replace the action later.
    buttonPlay->AddListener(*this, [this] { OnPlay(); });
}

void ScreenGameModesHome::SetCoinPrice(int coins, bool haveCoins) {
    // The colour is parsed on the first call only and then kept.
    static const Color shortOfCoins = TelvaneX::ColorUtils::FromHex("FF3F00");
    buttonPlay->Show(false);
    coinsLabel->text = std::to_string(coins);
    coinsLabel->color = haveCoins ? Color::white : shortOfCoins;
    // The button grows or shrinks with the price.
    if (Engine::Transform* const parent = coinsLabel->GetTransform().Parent())
        Engine::Layout::RebuildAll(parent->Object());
}

}  // namespace Vessa
