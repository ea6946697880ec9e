/*
 * Shows one prize as an icon, a progress ring and a place between the board and the piggy bank. A
 * single number from 0 to 1 drives both position and scale, whether it comes from the collect
 * tween or from a direct call. The last number is kept, so a refresh can lay the prize out again
 * after its end positions have changed.
 */
#include "flow/finish/UIPachinkoPrize.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"

namespace Vessa {

REGISTER_COMPONENT(UIPachinkoPrize);

void UIPachinkoPrize::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("prizeProgress", prizeProgress)("prizeIconBallImage", prizeIconBallImage)("prizeIconBall", prizeIconBall);
    fields("prizeIconCoins", prizeIconCoins)("prizeIconTickets", prizeIconTickets)("prizeIconRVTickets",
                                                                                   prizeIconRVTickets);
    fields("positionGame", positionGame)("positionPiggy", positionPiggy)("positionPiggyMiddle", positionPiggyMiddle);
    fields("scaleGame", scaleGame)("scalePiggy", scalePiggy);
}

void UIPachinkoPrize::OnDisable() {
    collectAni.Kill();
    UIItem::OnDisable();
}

void UIPachinkoPrize::SetPrizeType(PachinkoUserData::PrizeType prizeType,
                                   const Engine::Asset<Engine::Sprite>& ballSprite) {
    using Type = PachinkoUserData::PrizeType;
    // An empty sprite leaves the ball's earlier picture in place.
    if (prizeIconBallImage && ballSprite) prizeIconBallImage->sprite = ballSprite;
    if (prizeIconBall) prizeIconBall->SetActive(prizeType == Type::Ball);
    if (prizeIconCoins) prizeIconCoins->SetActive(prizeType == Type::Coins);
    if (prizeIconTickets) prizeIconTickets->SetActive(prizeType == Type::Tickets);
    if (prizeIconRVTickets) prizeIconRVTickets->SetActive(prizeType == Type::RVTickets);
}

void UIPachinkoPrize::SetProgress(float progress) {
    if (prizeProgress) prizeProgress->fillAmount = Math::Clamp01(progress);
}

void UIPachinkoPrize::SetCollected(bool state, bool animated, bool middle) {
    // An earlier flight has to stop first, or it would go on moving the prize. `goMiddle` is set
    // before the transition because it picks the end point. The prize then returns to its game
    // place in every case, which is all that an uncollected one needs.
    collectAni.Kill();
    goMiddle = middle;
    SetPositionTransition(0.0f);
    if (!state) return;
    if (!animated) {
        SetPositionTransition(1.0f);
        return;
    }
    collectAni.Start(*this).Value(0.0f, 1.0f, collectSeconds, Engine::Ease::InSine,
                                  [this](float v) { SetPositionTransition(v); });
}

void UIPachinkoPrize::SetPositionTransition(float value) {
    const float v = Math::Clamp01(value);
    transition = v;
    // With the game place at (0, 0), the piggy place at (100, 200) and v at 0.25, the prize stands
    // at (25, 50).
    Rect().SetAnchoredPosition(Math::Lerp(positionGame, goMiddle ? positionPiggyMiddle : positionPiggy, v));
    GetTransform().SetLocalScale(Math::Lerp(scaleGame, scalePiggy, v));
}

}  // namespace Vessa
