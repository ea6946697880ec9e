/*
 * Shows a coin reward with a claim button and a back button, and passes each tap on to an action
 * that the opener supplies. The listeners added in Init look the actions up when a tap arrives, so
 * SetActions can run after Init and can replace them later. The back button starts hidden and
 * comes in through ShowButtonBack.
 */
#include "flow/home/ScreenNoCoins.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Layout.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/text/AmountFormat.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenNoCoins);

void ScreenNoCoins::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("coinsDisplayTop", coinsDisplayTop)("coinsRewardLabel", coinsRewardLabel);
    fields("buttonClaim", buttonClaim)("buttonBack", buttonBack);
}

void ScreenNoCoins::Init() {
    buttonClaim->AddListener(*this, [this] { OnClaim(); });
    buttonBack->AddListener(*this, [this] { OnBack(); });
    // The way back waits until the opener is ready to let the player go.
    buttonBack->Hide(true);
    UIWindow::Init();
}

void ScreenNoCoins::SetActions(Engine::Action<> onClaim, Engine::Action<> onBack) {
    OnClaim = std::move(onClaim);
    OnBack = std::move(onBack);
}

void ScreenNoCoins::SetDetails(int coinsRewardAmount) {
    coinsRewardLabel->text = "+" + FormatHighAmount(coinsRewardAmount);
    // A new amount can change the label's width, so the layout around it is rebuilt. A label
    // without a parent skips this.
    if (Engine::Transform* const parent = coinsRewardLabel->GetTransform().Parent())
        Engine::Layout::RebuildAll(parent->Object());
}

// Empty while the label is unbound, so callers have to test the result.
Engine::Ref<Engine::RectTransform> ScreenNoCoins::RewardLabel() const {
    return coinsRewardLabel ? coinsRewardLabel->GetComponent<Engine::RectTransform>()
                            : Engine::Ref<Engine::RectTransform>{};
}

void ScreenNoCoins::ShowButtonBack() {
    buttonBack->Show(false);
}

}  // namespace Vessa
