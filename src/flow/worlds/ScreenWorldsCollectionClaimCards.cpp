/*
 * Plays the claim of a wildcard's cards on a copy of the world's item, while the original stays in
 * place, made transparent. SetDetails must come first: it builds the copy, records where it starts
 * and puts the wildcard, background and label in their opening state. ShowAni then lays out one
 * sequence over that state, and its last step, Finish, shows the original again, destroys the copy
 * and the wildcard, and calls OnContinue. Disabling the screen midway also removes the copy and
 * restores the original, but doesn't call OnContinue.
 */
#include "flow/worlds/ScreenWorldsCollectionClaimCards.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "flow/worlds/ScreenWorldsCollectionItem.h"
#include "flow/worlds/WorldsCard.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenWorldsCollectionClaimCards);

namespace {

constexpr Vector3 itemEndPos{0.0f, -72.0f, 0.0f};
constexpr float itemEndScale = 1.7f;
constexpr Vector3 wildcardStartPos{0.0f, 0.7f, 5.0f};
constexpr float wildcardStartScale = 0.3f;
constexpr Vector3 wildcardEndPos{0.0f, -0.215f, 5.0f};
constexpr float wildcardEndScale = 0.05f;
constexpr Vector2 amountStartPos{0.0f, -95.0f};
constexpr Vector2 amountEndPos{0.0f, 200.0f};
constexpr float bgAlpha = 0.9f;

void SetAlpha(const Engine::Ref<ScreenWorldsCollectionItem>& item, float alpha) {
    if (item && item->canvasGroup) item->canvasGroup->alpha = alpha;
}

}  // namespace

void ScreenWorldsCollectionClaimCards::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("amountLabel", amountLabel);
}

void ScreenWorldsCollectionClaimCards::OnDisable() {
    // The sequence goes first, since its steps move the copy that is destroyed next.
    sequence.Kill();
    if (clonedItem) Engine::Destroy(clonedItem->Object());
    clonedItem = nullptr;
    SetAlpha(originalItem, 1.0f);
    UIItem::OnDisable();
}

void ScreenWorldsCollectionClaimCards::SetDetails(int cardsCount, int maxCardsCount, int addedCards,
                                                  const Engine::Ref<ScreenWorldsCollectionItem>& original,
                                                  const Engine::Ref<WorldsCard>& card,
                                                  const Engine::Ref<Engine::Image>& background) {
    // A sequence still running from an earlier claim would otherwise move the new copy or reach
    // Finish with the new data.
    sequence.Kill();
    cards = cardsCount;
    maxCards = maxCardsCount;
    cardsAdded = addedCards;
    originalItem = original;
    wildcard = card;
    screenBg = background;
    // Decided from the counts before the claim: 3 cards plus 2 out of 5 unlock the world, 3 plus 1
    // do not.
    willUnlock = cards + cardsAdded >= maxCards;
    if (clonedItem) Engine::Destroy(clonedItem->Object());
    clonedItem = nullptr;
    if (originalItem) {
        Engine::SceneObject& copy = Engine::Instantiate(originalItem->Object(), &GetTransform());
        // The copy has a new parent, so it takes the original's world position to cover it
        // exactly. The local position and scale read below are then the place it comes back to.
        copy.GetTransform().SetPosition(originalItem->GetTransform().Position());
        clonedItem = copy.GetComponent<ScreenWorldsCollectionItem>();
        // Without a pending claim the copy shows its lock and no claim button, and its second bar
        // follows the cards alone.
        clonedItem->SetClaimCards(0, 0, true, false);
        clonedItem->SetProgress(cards, maxCards, true, true);
        // The copy loads a picture of its own, because an item destroys the picture it holds when
        // it is disabled.
        clonedItem->SetWorld(originalItem->World());
        itemStartPos = copy.GetTransform().LocalPosition();
        itemStartScale = copy.GetTransform().LocalScale();
        SetAlpha(originalItem, 0.0f);
    }
    if (wildcard) {
        Engine::Transform& transform = wildcard->GetTransform();
        transform.SetLocalPosition(wildcardStartPos);
        transform.SetLocalScale(0.0f);
        transform.SetLocalRotation(Math::Euler(0.0f, 180.0f, 0.0f));
        wildcard->Object().SetActive(true);
    }
    if (screenBg) screenBg->color.a = 0.0f;
    if (amountLabel) {
        amountLabel->text = fmt::format("+{}", cardsAdded);
        Engine::RectTransform::Of(amountLabel->Object()).SetAnchoredPosition(amountStartPos);
        amountLabel->color.a = 0.0f;
        // Drawn last among its siblings, so the copy just added under this screen doesn't cover
        // it.
        amountLabel->GetTransform().SetAsLastSibling();
    }
}

// The item comes forward until 0.5 s, the wildcard makes a full turn until 1.0 s and drops into
// the item until 1.4 s. The cards then count up while the label rises, and the item goes back.
// Steps run on linear time and ease inside, so that position and scale can follow different
// curves.
void ScreenWorldsCollectionClaimCards::ShowAni() {
    const Engine::Ref<Engine::Transform> item = clonedItem ? &clonedItem->GetTransform() : nullptr;
    const Engine::Ref<Engine::Transform> card = wildcard ? &wildcard->GetTransform() : nullptr;
    // An unlock holds the item forward 0.7 s longer, while its lock breaks. With the 0.4 s return
    // the whole run takes 2.5 s, or 3.2 s with an unlock.
    const float outStart = willUnlock ? 2.8f : 2.1f;
    sequence.Start(*this).Progress(0.5f, Engine::Ease::Linear, [this, item, card](float v) {
        if (item) {
            item->SetLocalPosition(Math::Lerp(itemStartPos, itemEndPos, Engine::Eased(Engine::Ease::InOutSine, v)));
            item->SetLocalScale(
                Math::Lerp(itemStartScale, Vector3(itemEndScale), Engine::Eased(Engine::Ease::OutSine, v)));
        }
        if (card) card->SetLocalScale(wildcardStartScale * Engine::Eased(Engine::Ease::InSine, v));
    });
    if (screenBg) sequence.At(0.0f).Fade(screenBg, bgAlpha, 0.2f, Engine::Ease::Linear);
    sequence.At(0.5f).Progress(0.5f, Engine::Ease::Linear, [card](float v) {
        if (card) card->SetLocalEulerAngles({0.0f, 180.0f + 360.0f * Engine::Eased(Engine::Ease::InOutSine, v), 0.0f});
    });
    sequence.At(1.0f).Progress(0.4f, Engine::Ease::Linear, [card](float v) {
        if (!card) return;
        const float e = Engine::Eased(Engine::Ease::OutSine, v);
        card->SetLocalPosition(Math::Lerp(wildcardStartPos, wildcardEndPos, e));
        card->SetLocalScale(Math::Lerp(wildcardStartScale, wildcardEndScale, e));
        // The wildcard disappears just before the drop ends; its object lives on until Finish.
        card->Object().SetActive(v < 0.99f);
    });
    sequence.At(1.4f).Call([this] {
        // False keeps the locked look in place, so AddCards can break the lock before the unlocked
        // look replaces it.
        if (clonedItem) clonedItem->AddCards(cardsAdded, false);
    });
    if (amountLabel) {
        const Engine::Ref<Engine::Text> label = amountLabel;
        sequence.At(1.4f).Progress(0.7f, Engine::Ease::Linear, [label](float v) {
            if (!label) return;
            // Opaque for the first 70% of the rise, then a straight fade: 0.85 gives an alpha of
            // 0.5.
            label->color.a = v < 0.7f ? 1.0f : 1.0f - (v - 0.7f) / 0.3f;
            const float e = Engine::Eased(Engine::Ease::OutSine, v);
            Engine::RectTransform::Of(label->Object()).SetAnchoredPosition(Math::Lerp(amountStartPos, amountEndPos, e));
            label->GetTransform().SetLocalScale(Math::Lerp(1.0f, 2.5f, e));
        });
    }
    sequence.At(outStart).Progress(0.4f, Engine::Ease::Linear, [this, item](float v) {
        if (!item) return;
        item->SetLocalPosition(Math::Lerp(itemEndPos, itemStartPos, Engine::Eased(Engine::Ease::OutSine, v)));
        item->SetLocalScale(Math::Lerp(Vector3(itemEndScale), itemStartScale, Engine::Eased(Engine::Ease::InSine, v)));
    });
    // Starts halfway through the return, so the background is clear just as the item arrives.
    if (screenBg) sequence.At(outStart + 0.2f).Fade(screenBg, 0.0f, 0.2f, Engine::Ease::Linear);
    sequence.At(outStart + 0.4f).Call([this] { Finish(); });
}

void ScreenWorldsCollectionClaimCards::Finish() {
    // The original reappears before the copy goes, and the references are cleared before
    // OnContinue, so the callback can start another claim through SetDetails.
    SetAlpha(originalItem, 1.0f);
    if (wildcard) Engine::Destroy(wildcard->Object());
    wildcard = nullptr;
    if (clonedItem) Engine::Destroy(clonedItem->Object());
    clonedItem = nullptr;
    OnContinue();
}

}  // namespace Vessa
