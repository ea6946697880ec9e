#include "flow/finish/ScreenFinish.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/RenderTexture.h"
#include "flow/finish/MiniGameBonusBoxes.h"
#include "foundation/game/GameConfig.h"
#include "ui/UIPublicEvents.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenFinish);

void ScreenFinish::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("title", title)("rewardLabel", rewardLabel)("rewardIcon", rewardIcon)("buttonClaim", buttonClaim);
    fields("buttonClaimLabel", buttonClaimLabel)("buttonContinue", buttonContinue)("bonusBoxesWindow",
                                                                                   bonusBoxesWindow);
}

void ScreenFinish::Init() {
    buttonClaim->AddListener(*this, &ScreenFinish::OnButtonClaim);
    if (buttonContinue) buttonContinue->AddListener(*this, &ScreenFinish::OnButtonContinue);
    UIWindow::Init();
}

void ScreenFinish::Show(bool instant) {
    UIWindow::Show(instant);
    lockButtons = false;
    buttonClaim->Show(true);
    if (buttonContinue) {
        buttonContinue->Hide(true);
        tweenShowContinue.Kill();
        tweenShowContinue =
            Engine::DelayedCall(*this, GameConfig::NOTHANKSDELAY, [this] { buttonContinue->Show(false); });
    }
    const bool showsToy = isActiveMiniGameBonusBoxes && bonusBoxes;
    if (bonusBoxesWindow) {
        bonusBoxesWindow->Object().SetActive(showsToy);
        if (showsToy) bonusBoxesWindow->SetTexture(bonusBoxes->Picture());
    }
    if (bonusBoxes) showsToy ? bonusBoxes->Show() : bonusBoxes->Hide();
}

void ScreenFinish::Hide(bool instant) {
    tweenShowContinue.Kill();
    tweenRewardIncrease.Kill();
    tweenClaim.Kill();
    if (bonusBoxes && isActiveMiniGameBonusBoxes) bonusBoxes->Hide();
    UIWindow::Hide(instant);
}

void ScreenFinish::SetActions(Engine::Action<> claim, Engine::Action<> cont, Engine::Action<> claimStart) {
    onClaim = std::move(claim);
    onContinue = std::move(cont);
    onClaimStart = std::move(claimStart);
}

void ScreenFinish::SetDetails(int /*levelID*/, int items, int multiplier) {
    rewardItems = items;
    rewardLabel->SetText(fmt::format("+{}", items));
    if (buttonClaimLabel) buttonClaimLabel->SetText(fmt::format("CLAIM x{}", multiplier));
}

void ScreenFinish::ShowRewardIncrease(int newAmount, float seconds) {
    const int from = rewardItems;
    float lastCue = 0.0f;
    tweenRewardIncrease.Kill();
    tweenRewardIncrease = Engine::Tween(*this).Value(
        0.0f, 1.0f, seconds, Engine::Ease::Linear, [this, from, newAmount, lastCue](float v) mutable {
            const float shown =
                Math::Lerp(static_cast<float>(from), static_cast<float>(newAmount), std::clamp(v, 0.0f, 1.0f));
            rewardLabel->SetText(fmt::format("+{}", Math::RoundToInt(shown)));
            if (v > lastCue + 0.1f) {
                UIPublicEvents::FireUICoinsAdded();
                lastCue = v;
            }
        });
}

void ScreenFinish::HideButtons() {
    buttonClaim->Hide(false);
    HideButtonContinue();
}

void ScreenFinish::HideButtonContinue() {
    tweenShowContinue.Kill();
    if (buttonContinue) buttonContinue->Hide(true);
}

int ScreenFinish::ActiveMultiplier() const {
    constexpr int withoutToy = 2;
    return isActiveMiniGameBonusBoxes && bonusBoxes ? bonusBoxes->Multiplier() : withoutToy;
}

void ScreenFinish::Update() {
    if (!isActiveMiniGameBonusBoxes || !bonusBoxes || !buttonClaimLabel || lockButtons) return;
    buttonClaimLabel->SetText(fmt::format("CLAIM {}", rewardItems * bonusBoxes->Multiplier()));
}

void ScreenFinish::OnButtonClaim() {
    if (lockButtons) return;
    if (!isActiveMiniGameBonusBoxes || !bonusBoxes) {
        if (onClaim) onClaim();
        return;
    }
    bonusBoxes->Stop();
    lockButtons = true;
    if (onClaimStart) onClaimStart();
    tweenClaim = Engine::DelayedCall(*this, claimDropSeconds, [this] {
        if (onClaim) onClaim();
    });
}

void ScreenFinish::OnButtonContinue() {
    if (lockButtons) return;
    if (onContinue) onContinue();
}

}  // namespace Vessa
