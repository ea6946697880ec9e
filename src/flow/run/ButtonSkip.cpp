/*
 * Shows the skip button as paid, free or covered by a card, and runs the card's looping wobble.
 * SetFree stops the old wobble before choosing the look.
 */
#include "flow/run/ButtonSkip.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "ui/rewards/RewardedAdButton.h"
#include "ui/text/Localization.h"

namespace Vessa {

REGISTER_COMPONENT(ButtonSkip);

void ButtonSkip::Describe(Engine::Fields& fields) {
    UIButtonShine::Describe(fields);
    fields("iconPlay", iconPlay)("iconFree", iconFree)("iconFreeCard", iconFreeCard)("label", label)("angle", angle);
}

void ButtonSkip::Show(bool instant) {
    UIButtonShine::Show(instant);
    Localization::Localize(label, &Localization::txtSkip);
}

void ButtonSkip::SetFree(bool isFree, bool freeCard) {
    StopCardIdle();
    // A free skip outranks the card: with both true the free icon shows and the card stays hidden.
    // With the card alone, the play icon stays beside it.
    const bool cardShown = freeCard && !isFree;
    if (iconFree) iconFree->SetActive(isFree && !cardShown);
    if (iconPlay) iconPlay->SetActive(!isFree || cardShown);
    if (iconFreeCard) iconFreeCard->Object().SetActive(cardShown);
    if (cardShown) StartCardIdle();
    if (const auto ad = GetComponent<RewardedAdButton>()) ad->forceAvailable = isFree || cardShown;
}

// The card tips to and fro, ever less, and swells a little while it does; then it rests.
void ButtonSkip::StartCardIdle() {
    using Engine::Ease;
    if (!iconFreeCard) return;
    constexpr float step = 0.1f;  // s per tip
    constexpr float swell = 0.39f;
    Engine::Transform& card = iconFreeCard->GetTransform();
    card.SetLocalRotation(Math::Euler(0.0f, 0.0f, angle));
    card.SetLocalScale(Vector3(cardScale, cardScale, 1.0f));
    Engine::Tween& idle = tweenIdle.Start(*this).Wait(0.3f);
    // From a tilt of 16 the card goes to 24, 8, 22, 10, 20 and back to 16 degrees, 0.6 s in all,
    // while the swell below runs alongside.
    for (const float tip : {8.0f, -8.0f, 6.0f, -6.0f, 4.0f, 0.0f})
        idle.RotateZ(card, angle + tip, step, Ease::InOutSine);
    idle.Wait(1.2f)
        .At(0.3f)
        .Scale(card, Vector3(swell, swell, 1.0f), 0.3f, Ease::Linear)
        .At(0.6f)
        .Scale(card, Vector3(cardScale, cardScale, 1.0f), 0.3f, Ease::Linear)
        .Loop();
}

void ButtonSkip::StopCardIdle() {
    // An active tween also proves the card exists, since StartCardIdle returns early without one.
    // Killing it can leave the card mid-tip, hence the reset.
    if (!tweenIdle.IsActive()) return;
    tweenIdle.Kill();
    Engine::Transform& card = iconFreeCard->GetTransform();
    card.SetLocalRotation(Math::Euler(0.0f, 0.0f, angle));
    card.SetLocalScale(Vector3(cardScale, cardScale, 1.0f));
}

}  // namespace Vessa
