/*
 * Runs the finish window from the reward display to the claim. The owner supplies callbacks and
 * amounts, Show resets the buttons and starts at most one multiplier toy, LateUpdate keeps the
 * claim's figure in step with that toy, and a claim tap ends in onClaim, delayed when the boxes
 * are in use. If both toys are switched on, the arrow wins. Show writes default captions, so
 * SetPlainDetails has to follow it, and SetDetails has to precede ShowRewardIncrease, which counts
 * up from its amount.
 */
#include "flow/finish/ScreenFinish.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/render/RenderTexture.h"
#include "flow/finish/MiniGameBonusBoxes.h"
#include "flow/finish/UIRewardMultiplier.h"
#include "flow/home/LevelIcon.h"
#include "foundation/game/GameConfig.h"
#include "foundation/util/Utils.h"
#include "ui/UIPublicEvents.h"
#include "ui/buttons/UIButton.h"
#include "ui/text/Localization.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenFinish);

void ScreenFinish::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("titleContainer", titleContainer)("titleLabel", titleLabel)("rewardContainer", rewardContainer);
    fields("rewardDescriptionLabel", rewardDescriptionLabel)("rewardLabel", rewardLabel)("rewardIcon", rewardIcon);
    fields("rewardIconAnimator", rewardIconAnimator)("rewardIconSpriteReplacement", rewardIconSpriteReplacement);
    fields("rewardMultiplier", rewardMultiplier)("miniGameBonusBoxes", miniGameBonusBoxes);
    fields("buttonClaim", buttonClaim)("buttonClaimLabel", buttonClaimLabel)("buttonClaimCoins", buttonClaimCoins);
    fields("buttonClaimCoinsLabel", buttonClaimCoinsLabel)("buttonContinue", buttonContinue);
    fields("buttonContinueLabel", buttonContinueLabel)("refillOffer", refillOffer)("starsContainer", starsContainer);
    fields("levelIcon", levelIcon)("bonusBoxesWindow", bonusBoxesWindow);
    fields("isActiveRewardMultiplier", isActiveRewardMultiplier)("isActiveMiniGameBonusBoxes",
                                                                 isActiveMiniGameBonusBoxes);
}

void ScreenFinish::Init() {
    UIWindow::Init();
    buttonClaim->AddListener(*this, &ScreenFinish::OnButtonClaim);
    if (buttonContinue) buttonContinue->AddListener(*this, &ScreenFinish::OnButtonContinue);
    // The resting position is taken once and put back by each Show, so a shift made while the
    // window is up does not carry over to the next run.
    if (rewardContainer) rewardContainerInitPos = {rewardContainer->AnchoredPosition(), 0.0f};
    if (starsContainer) starsContainer->Object().SetActive(false);
    // Kept so that SetReplacementRerwardIcon can bring the first picture back. If the icon has no
    // sprite at this point, that method does nothing.
    if (rewardIcon && rewardIcon->sprite) rewardIconSprite = rewardIcon->sprite;
}

bool ScreenFinish::UsesArrow() const {
    return isActiveRewardMultiplier && rewardMultiplier;
}

// Needs both the switch and the toy itself, so callers may use miniGameBonusBoxes without a null
// check once this returns true.
bool ScreenFinish::UsesBoxes() const {
    return isActiveMiniGameBonusBoxes && miniGameBonusBoxes;
}

void ScreenFinish::Show(bool instant) {
    UIWindow::Show(instant);
    lockButtons = false;
    Localization::Localize(rewardDescriptionLabel, &Localization::txtCollected);
    Localization::Localize(buttonContinueLabel, &Localization::txtNoThanks);
    buttonClaim->Show(true);
    if (buttonContinue) buttonContinue->Hide(true);
    // A countdown left from an earlier Show is dropped first, so the continue button's wait starts
    // again in full.
    tweenShowContinue.Kill();
    tweenShowContinue = Engine::DelayedCall(*this, GameConfig::NOTHANKSDELAY, [this] { ShowButtonContinue(); });

    // Both toys are hidden before one is chosen, so a toy shown under other switches does not stay
    // up beside the new one.
    if (rewardMultiplier) rewardMultiplier->Hide(true);
    if (miniGameBonusBoxes) miniGameBonusBoxes->Hide();
    if (bonusBoxesWindow) bonusBoxesWindow->Object().SetActive(UsesBoxes());
    if (UsesArrow()) {
        rewardMultiplier->Show(false);
    } else if (UsesBoxes()) {
        if (bonusBoxesWindow) bonusBoxesWindow->SetTexture(miniGameBonusBoxes->Picture());
        miniGameBonusBoxes->Show();
    }
    // With a toy the claim shows what it would pay; without one, its multiplier in words.
    if (buttonClaimCoins) {
        const bool toy = UsesArrow() || UsesBoxes();
        buttonClaimCoins->Object().SetActive(toy);
        if (buttonClaimLabel) buttonClaimLabel->Object().SetActive(!toy);
    }
    if (rewardContainer) rewardContainer->SetAnchoredPosition(Vector2(rewardContainerInitPos));
}

void ScreenFinish::Hide(bool instant) {
    // Pending callbacks must not run on a closed window. This also cancels a claim still waiting
    // for the ball to drop, in which case onClaim is not called.
    tweenShowContinue.Kill();
    tweenRewardIncrease.Kill();
    tweenClaim.Kill();
    if (UsesBoxes()) miniGameBonusBoxes->Hide();
    UIWindow::Hide(instant);
}

void ScreenFinish::SetActions(Engine::Action<> claim, Engine::Action<> cont, Engine::Action<> claimStart) {
    onClaim = std::move(claim);
    onContinue = std::move(cont);
    onClaimStart = std::move(claimStart);
}

void ScreenFinish::RebuildRowOf(const Engine::Text& label) {
    // A label without a parent has no row, and nothing is rebuilt.
    if (Engine::Transform* row = label.GetTransform().Parent()) Engine::Layout::RebuildAll(row->Object());
}

void ScreenFinish::SetDetails(int /*levelID*/, int items, int multiplier) {
    // This amount is the start of the count-up and also the base that LateUpdate multiplies for
    // the claim's figure.
    rewardItems = items;
    rewardLabel->SetText(std::to_string(items));
    RebuildRowOf(*rewardLabel);
    if (buttonClaimLabel) {
        buttonClaimLabel->SetText(
            fmt::format(fmt::runtime(Localization::Get(&Localization::txtClaimXNo, "CLAIM x{0}")), multiplier));
    }
    if (refillOffer) refillOffer->SetActive(false);
}

void ScreenFinish::SetPlainDetails(std::string_view description, int amount, std::string_view claim,
                                   std::string_view later) {
    rewardItems = amount;
    if (rewardDescriptionLabel) rewardDescriptionLabel->SetText(std::string(description));
    rewardLabel->SetText(std::to_string(amount));
    RebuildRowOf(*rewardLabel);
    if (buttonClaimLabel) buttonClaimLabel->SetText(std::string(claim));
    if (buttonContinueLabel) buttonContinueLabel->SetText(std::string(later));
}

void ScreenFinish::SetReplacementRerwardIcon(bool state) {
    // The swap needs the icon and both pictures; with one of them absent the icon stays as it is,
    // and so does its animator.
    if (!rewardIconSpriteReplacement || !rewardIcon || !rewardIconSprite) return;
    rewardIcon->sprite = state ? rewardIconSpriteReplacement : rewardIconSprite;
    if (rewardIconAnimator) rewardIconAnimator->SetEnabled(!state);
}

void ScreenFinish::ShowRewardIncrease(int newAmount, float duration) {
    // rewardItems keeps the old amount during and after the count, so the claim's figure does not
    // grow with it and a second call counts from the same start.
    rewardItemsIncreased = newAmount;
    currentDigitsCount = TelvaneX::Utils::DigitsCount(rewardItems);
    soundValue = 0.0f;
    tweenRewardIncrease.Start(*this).Value(0.0f, 1.0f, duration, Engine::Ease::Linear, [this](float v) {
        const float span = static_cast<float>(rewardItemsIncreased - rewardItems);
        // The share is clamped, so the figure stays between the two amounts. From 40 to 80, v =
        // 0.25 shows 50. Halves go to the even number in the default rounding mode: from 40 to 45,
        // v = 0.5 gives 42.5 and shows 42.
        const int shown =
            static_cast<int>(std::nearbyint(static_cast<float>(rewardItems) + std::clamp(v, 0.0f, 1.0f) * span));
        rewardLabel->SetText(std::to_string(shown));
        // The row is laid out again only when the number of digits changes, as from 99 to 100, and
        // not on every step of the count.
        if (const int digits = TelvaneX::Utils::DigitsCount(shown); digits != currentDigitsCount) {
            currentDigitsCount = digits;
            RebuildRowOf(*rewardLabel);
        }
        constexpr float cueStep = 0.1f;
        // The mark moves to v itself, not to the next tenth. With steps of 0.04 the cues fall at
        // 0.12 and 0.24, and one long frame gives a single cue however far it jumps.
        if (v > soundValue + cueStep) {
            UIPublicEvents::FireUICoinsAdded();
            soundValue = v;
        }
    });
}

void ScreenFinish::HideButtons() {
    // Without this the countdown would bring the continue button back after it was hidden.
    tweenShowContinue.Kill();
    if (buttonContinue) buttonContinue->Hide(false);
    buttonClaim->Hide(false);
}

void ScreenFinish::HideButtonContinue(bool instant) {
    tweenShowContinue.Kill();
    if (buttonContinue) buttonContinue->Hide(instant);
}

void ScreenFinish::ShowButtonContinue() {
    if (buttonContinue) buttonContinue->Show(false);
}

int ScreenFinish::ActiveMultiplier() const {
    // The same order as in Show, so the multiplier comes from the toy that is on display.
    if (UsesArrow()) return rewardMultiplier->Multiplier();
    if (UsesBoxes()) return miniGameBonusBoxes->Multiplier();
    return multiplierWithoutToy;
}

Engine::Ref<Engine::RectTransform> ScreenFinish::RewardIcon() const {
    return rewardIcon ? rewardIcon->GetComponent<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>{};
}

void ScreenFinish::LateUpdate() {
    if (!UsesArrow() && !UsesBoxes()) return;
    const int multiplier = ActiveMultiplier();
    constexpr float growthPerStep = 0.05f;
    if (buttonClaimCoinsLabel) buttonClaimCoinsLabel->SetText(std::to_string(rewardItems * multiplier));
    if (buttonClaimCoins) {
        // Full size belongs to x2, and each step up or down changes it by 0.05: x5 gives 1 + 3 *
        // 0.05 = 1.15, x1 gives 0.95.
        buttonClaimCoins->GetTransform().SetLocalScale(1.0f + static_cast<float>(multiplier - 2) * growthPerStep);
    }
}

void ScreenFinish::OnButtonClaim() {
    if (lockButtons) return;
    if (UsesArrow()) {
        rewardMultiplier->StopAnimation();
        if (onClaim) onClaim();
        return;
    }
    if (!UsesBoxes()) {
        if (onClaim) onClaim();
        return;
    }
    miniGameBonusBoxes->Stop();
    // Blocks both buttons while the ball drops, so a second tap can't start another drop or leave
    // by the continue. The next Show lifts it.
    lockButtons = true;
    // Called at the tap, while onClaim follows claimDropSeconds later, so the owner can act at
    // both moments.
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
