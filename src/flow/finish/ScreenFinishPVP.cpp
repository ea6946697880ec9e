/*
 * Shows the result of a match and passes taps on to the owner's callbacks. SetDetails picks the
 * win or the loss layout and stores the coins, from which ShowRewardIncrease later counts up, so
 * it has to be called first. SetShownReward writes the figure for both, which keeps ShownReward
 * equal to the number last put on the label. Hide stops the countdown and the count-up.
 */
#include "flow/finish/ScreenFinishPVP.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Layout.h"
#include "foundation/game/GameConfig.h"
#include "foundation/util/Utils.h"
#include "ui/UIPublicEvents.h"
#include "ui/buttons/UIButton.h"
#include "ui/text/Localization.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenFinishPVP);

void ScreenFinishPVP::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("titleWin", titleWin)("titleWinLabel", titleWinLabel)("titleLose", titleLose);
    fields("titleLoseLabel", titleLoseLabel)("reward", reward)("rewardDescriptionLabel", rewardDescriptionLabel);
    fields("rewardLabel", rewardLabel)("rewardCoin", rewardCoin)("rewardIconSpriteReplacement",
                                                                 rewardIconSpriteReplacement);
    fields("buttonClaim", buttonClaim)("buttonClaimLabel", buttonClaimLabel);
    fields("buttonContinueSmall", buttonContinueSmall)("labelContinueSmall", labelContinueSmall);
    fields("buttonContinueBig", buttonContinueBig)("labelContinueBig", labelContinueBig);
}

void ScreenFinishPVP::Init() {
    UIWindow::Init();
    buttonClaim->AddListener(*this, &ScreenFinishPVP::OnButtonClaim);
    buttonContinueBig->AddListener(*this, &ScreenFinishPVP::OnButtonContinue);
    buttonContinueSmall->AddListener(*this, &ScreenFinishPVP::OnButtonContinue);
    if (rewardCoin && rewardCoin->sprite) rewardIconSprite = rewardCoin->sprite;
}

void ScreenFinishPVP::Show(bool instant) {
    UIWindow::Show(instant);
    // Without a Localization instance the labels keep the text they already have.
    if (!Localization::instance) return;
    Localization::Localize(rewardDescriptionLabel.Get(), &Localization::txtReward);
    Localization::Localize(titleWinLabel.Get(), &Localization::txtYouWin);
    Localization::Localize(titleLoseLabel.Get(), &Localization::txtYouLose);
    Localization::Localize(labelContinueBig.Get(), &Localization::txtContinue);
    Localization::Localize(labelContinueSmall.Get(), &Localization::txtNoThanks);
}

void ScreenFinishPVP::Hide(bool instant) {
    tweenShowContinue.Kill();
    tweenRewardIncrease.Kill();
    UIWindow::Hide(instant);
}

void ScreenFinishPVP::SetActions(Engine::Action<> claim, Engine::Action<> cont) {
    onClaim = std::move(claim);
    onContinue = std::move(cont);
}

void ScreenFinishPVP::SetDetails(bool win, int coins, int multiplier) {
    rewardCoins = coins;
    titleWin->Object().SetActive(win);
    titleLose->Object().SetActive(!win);
    // Dropped before the branch, because a loss that follows a win must not have the small
    // continue come up later.
    tweenShowContinue.Kill();
    if (!win) {
        buttonContinueBig->Show(true);
        buttonClaim->Hide(true);
        buttonContinueSmall->Hide(true);
        reward->Object().SetActive(false);
        return;
    }
    buttonContinueBig->Hide(true);
    buttonClaim->Show(true);
    buttonContinueSmall->Hide(true);
    tweenShowContinue = Engine::DelayedCall(*this, GameConfig::NOTHANKSDELAY, [this] { ShowButtonContinueSmall(); });
    reward->Object().SetActive(true);
    SetShownReward(coins);
    // Laid out after the number is written, since the row's width depends on it.
    Engine::Layout::RebuildAll(rewardLabel->GetTransform().Parent()->Object());
    // The pattern is looked up at run time, so fmt can't check it while compiling, and
    // fmt::runtime says so. With the fallback pattern a multiplier of 2 reads "CLAIM x2".
    buttonClaimLabel->text =
        fmt::format(fmt::runtime(Localization::Get(&Localization::txtClaimXNo, "CLAIM x{0}")), multiplier);
}

void ScreenFinishPVP::SetShownReward(int amount) {
    shownReward = amount;
    rewardLabel->text = std::to_string(amount);
}

void ScreenFinishPVP::SetReplacementRerwardIcon(bool state) {
    if (!rewardIconSpriteReplacement || !rewardCoin) return;
    // A second chance to keep the coin's own picture if it had none at Init. It has to come before
    // the swap, or the replacement would be remembered as the original.
    if (!rewardIconSprite) rewardIconSprite = rewardCoin->sprite;
    if (!rewardIconSprite) return;
    rewardCoin->sprite = state ? rewardIconSpriteReplacement : rewardIconSprite;
}

void ScreenFinishPVP::ShowRewardIncrease(int newAmount, float duration) {
    rewardCoinsIncreased = newAmount;
    currentDigitsCount = TelvaneX::Utils::DigitsCount(rewardCoins);
    soundValue = 0.0f;
    tweenRewardIncrease.Start(*this).Progress(duration, Engine::Ease::Linear, [this](float value) {
        // Only the gain is scaled and rounded, then added to the start: from 50 to 100, a value of
        // 0.3 gives 50 + 15 = 65, and a value of 1 gives exactly the new amount.
        const int amount =
            rewardCoins + Math::RoundToInt(static_cast<double>(rewardCoinsIncreased - rewardCoins) * value);
        SetShownReward(amount);
        const int digits = TelvaneX::Utils::DigitsCount(amount);
        // The row's layout is rebuilt only when the digit count changes, as from 99 to 100, which
        // spares a rebuild on each step.
        if (digits != currentDigitsCount) {
            currentDigitsCount = digits;
            Engine::Layout::RebuildAll(rewardLabel->GetTransform().Parent()->Object());
        }
        if (value - soundValue > soundStep) {
            UIPublicEvents::FireUICoinsAdded();
            // The next cue is measured from the value that sounded this one, so a long frame that
            // skips several steps sounds one coin, not a burst.
            soundValue = value;
        }
    });
}

Engine::Ref<Engine::RectTransform> ScreenFinishPVP::RewardIcon() const {
    // Null when no coin image is set, so callers have to check the result.
    return rewardCoin ? rewardCoin->GetComponent<Engine::RectTransform>() : nullptr;
}

void ScreenFinishPVP::ShowButtonContinueSmall() {
    buttonContinueSmall->Show(false);
}

void ScreenFinishPVP::OnButtonClaim() {
    if (onClaim) onClaim();
}

void ScreenFinishPVP::OnButtonContinue() {
    if (onContinue) onContinue();
}

}  // namespace Vessa
