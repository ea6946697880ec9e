/*
 * Runs two screens of the daily trials: one flies a reward card to the middle and then offers the
 * claim button, the other passes showing and hiding on to its panel. For the first, Init must come
 * before ShowAnimated, since it hides the cards and the button that the animation brings in.
 */
#include "flow/gamemodes/ScreenDailyTrialsScreens.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "flow/gamemodes/DailyTrialsPanel.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenDailyTrialsCollect);
REGISTER_COMPONENT(ScreenDailyTrialsFinish);

void ScreenDailyTrialsCollect::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("background", background)("milestones", milestones);
    fields("buttonClaim", buttonClaim)("buttonClaimLabel", buttonClaimLabel);
}

void ScreenDailyTrialsCollect::Init() {
    UIItem::Init();
    buttonClaim->AddListener(*this, [this] {
        if (OnClaim) OnClaim();
    });
    for (const Engine::Ref<Engine::RectTransform>& card : milestones) {
        if (card) card->Object().SetActive(false);
    }
    buttonClaim->Hide(true);
}

// Stops the sequence, so a closed screen doesn't bring in its claim button later.
void ScreenDailyTrialsCollect::OnDisable() {
    showSequence.Kill();
    UIItem::OnDisable();
}

void ScreenDailyTrialsCollect::ShowAnimated(int milestoneIndex, Vector3 milestoneStartPosition) {
    if (background) {
        background->SetEnabled(true);
        background->SetAlpha(0.0f);
    }
    // An unknown milestone flies no card, but the background and the claim button still come, so
    // the screen can be left.
    const bool known = milestoneIndex >= 0 && milestoneIndex < static_cast<int>(milestones.size());
    const Engine::Ref<Engine::RectTransform> card = known ? milestones[static_cast<size_t>(milestoneIndex)] : nullptr;
    showSequence.Start(*this).Wait(flightDelay);
    if (card) {
        card->Object().SetActive(true);
        card->GetTransform().SetLocalPosition(milestoneStartPosition);
        card->GetTransform().SetLocalScale(startScale);
        // Read after the local position is set, so it is the anchored form of the given start. The
        // flight ends at the anchor, at zero.
        const Vector2 from = card->AnchoredPosition();
        showSequence
            .Progress(flightSeconds, Engine::Ease::OutSine,
                      [card](float t) { card->GetTransform().SetLocalScale(Math::Lerp(startScale, 1.0f, t)); })
            .Join()
            .Progress(flightSeconds, Engine::Ease::InSine,
                      [card, from](float t) { card->SetAnchoredPosition(Math::Lerp(from, Vector2{0.0f}, t)); });
    }
    if (background) {
        showSequence.Join().Progress(flightSeconds, Engine::Ease::InSine,
                                     [image = background](float t) { image->SetAlpha(t); });
    }
    // Comes last, so a claim can't be made in mid flight: with a card, 0.5 s of waiting plus 0.5 s
    // of flight.
    showSequence.Call([this] { buttonClaim->Show(false); });
}

void ScreenDailyTrialsFinish::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("dailyTrialsPanel", dailyTrialsPanel);
}

void ScreenDailyTrialsFinish::ShowPanel(bool state, bool instant) {
    if (dailyTrialsPanel) dailyTrialsPanel->Show(state, instant);
}

}  // namespace Vessa
