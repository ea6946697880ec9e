/*
 * Plays a pack from its arrival to the landing of its last card, with the pace set from outside.
 * SetDetails takes the pack, cards and landing places, SetClaimActive offers the first tap, and a
 * tap goes out through OnTap; the class calls neither OpenPack nor FlyCards itself. FlyCards
 * records where the cards start and builds one timeline in cardsSequence, whose callbacks move the
 * cards by a progress from 0 to 1, credit the collection items and end with OnComplete. The
 * callbacks share the cards list, whose indices pair with the recorded starts and the card
 * targets.
 */
#include "flow/worlds/ScreenWorldsOpenPack.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "flow/worlds/ScreenWorldsCollectionItem.h"
#include "flow/worlds/WorldsCard.h"
#include "flow/worlds/WorldsCardsPackController.h"
#include "ui/UIPublicEvents.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenWorldsOpenPack);

namespace {

constexpr float raysAlpha = 0.2f;
constexpr float raysFadeSeconds = 0.3f;
constexpr float packGrowSeconds = 0.3f;
constexpr float continueLabelDelay = 0.333f;
constexpr std::array cardDealCues{1.0f, 1.1f, 1.2f, 1.3f};  // s after the tear
constexpr float bgFadeStart = 0.1f;
constexpr float bgFadeSeconds = 0.3f;
constexpr float cardLift = -4.0f;  // towards the camera, at a third of the flight
constexpr float cardLiftPeak = 0.333f;
constexpr float landedScale = 0.44f;
// Linear progress at which a card counts as landed and is hidden: 0.99 s into a flight of 1 s.
constexpr float arrived = 0.99f;
constexpr Vector3 cardTurn{0.0f, 540.0f, 11.0f};
constexpr Vector3 wildcardForwardPos{0.0f, 0.9f, 7.0f};
constexpr float wildcardForwardScale = 0.5f;
constexpr Vector3 wildcardsStartPos{0.0f, 0.5f, 7.0f};

// Clamps the input to the range of the ease, and the result so that a lerp by it cannot run past
// either end.
float Shaped(Engine::Ease ease, float v) {
    return Math::Clamp01(Engine::Eased(ease, Math::Clamp01(v)));
}

}  // namespace

void ScreenWorldsOpenPack::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("screenBg", screenBg)("cardsPackRaysImage", cardsPackRaysImage)("buttonTap", buttonTap);
    fields("buttonTapLabel", buttonTapLabel);
}

void ScreenWorldsOpenPack::Init() {
    if (buttonTap) buttonTap->AddListener(*this, [this] { OnTap(); });
    UIItem::Init();
}

// The screen owns what SetDetails gave it, so pack and cards are destroyed here, along with the
// wildcard copies, which SplitWildcard puts in the same list. The background gets its opacity back
// because FlyCards fades it to 0. Disabling the screen midway kills the timeline, so OnComplete
// does not follow.
void ScreenWorldsOpenPack::OnDisable() {
    UIItem::OnDisable();
    if (screenBg) screenBg->color.a = bgAlpha;
    for (const auto& card : cards) {
        if (card) Engine::Destroy(card->Object());
    }
    cards.clear();
    if (cardsPack) Engine::Destroy(cardsPack->Object());
    cardsPack = nullptr;
    cardsSequence.Kill();
}

void ScreenWorldsOpenPack::SetActions(Engine::Action<> onTap, Engine::Action<> onComplete) {
    OnTap = std::move(onTap);
    OnComplete = std::move(onComplete);
}

// cardTargets[i] and cardItems[i] belong to packCards[i]; a wildcard uses up an index there too,
// though its entry is not read. The item lists are indexed within the bounds of the position
// lists, so they must be at least as long; a null item is passed over. Positions are local to the
// pack's parent, under which FlyCards places the cards.
void ScreenWorldsOpenPack::SetDetails(Engine::Ref<WorldsCardsPackController> pack,
                                      std::vector<Engine::Ref<WorldsCard>> packCards, std::vector<Vector3> cardTargets,
                                      std::vector<Vector3> wildcardTargets,
                                      std::vector<Engine::Ref<ScreenWorldsCollectionItem>> cardItems,
                                      std::vector<Engine::Ref<ScreenWorldsCollectionItem>> wildcardItems) {
    cardsPack = pack;
    cards = std::move(packCards);
    cardsTargetsPos = std::move(cardTargets);
    wildcardTargetsPos = std::move(wildcardTargets);
    cardsTargetsItems = std::move(cardItems);
    wildcardTargetsItems = std::move(wildcardItems);
    // Flags start afresh with each pack, or a place credited for the last one would get nothing
    // from this one.
    cardsArrived.assign(cardsTargetsPos.size(), false);
    wildcardsArrived.assign(wildcardTargetsPos.size(), false);
    if (screenBg) screenBg->color.a = bgAlpha;
    raysAni.Kill();
    if (cardsPackRaysImage) cardsPackRaysImage->color.a = raysAlpha;
    if (cardsPack) {
        cardsPack->SetPlayIdle(true);
        cardsPack->GetTransform().SetLocalScale(0.1f);
        packAni.Start(*this).Scale(cardsPack->Object().GetTransform(), 1.0f, packGrowSeconds, Engine::Ease::OutSine);
    }
    UIPublicEvents::FireOnWorldsPackReveal();
}

void ScreenWorldsOpenPack::SetClaimActive(bool /*state*/) {
    if (buttonTap) buttonTap->Hide(true);
    ShowButtonOpen(0.0f, "TAP TO OPEN");
}

void ScreenWorldsOpenPack::ShowButtonOpen(float delay, std::string_view label) {
    // The callback runs after this call has returned, so it keeps its own string and not the view.
    const std::string text(label);
    buttonAni.Start(*this).Wait(delay).Call([this, text] {
        if (buttonTapLabel) buttonTapLabel->text = text;
        if (buttonTap) buttonTap->Show(false);
    });
}

void ScreenWorldsOpenPack::OpenPack() {
    if (buttonTap) buttonTap->Hide(false);
    if (cardsPackRaysImage) raysAni.Start(*this).Fade(cardsPackRaysImage, 0.0f, raysFadeSeconds);
    if (cardsPack) cardsPack->GoToUnpack();
    ShowButtonOpen(continueLabelDelay, "TAP TO CONTINUE");
    UIPublicEvents::FireOnWorldsPackTear();
    // Four cues go out whatever the number of cards. They are not part of cardsSequence, so
    // StopAni does not cancel them.
    for (const float at : cardDealCues)
        Engine::DelayedCall(*this, at, [] { UIPublicEvents::FireOnWorldsPackCardDeal(); });
}

// On the timeline the cards fly from 0 to 1.0 s while the background fades from 0.1 to 0.4 s. A
// wildcard comes forward until 0.4 s, splits, flies from 0.8 to 1.8 s and rests for 0.8 s. After
// endPause, OnComplete runs at 3.0 s, or at 1.4 s without a wildcard.
void ScreenWorldsOpenPack::FlyCards() {
    originalWildcard = nullptr;
    cardsPosFrom.clear();
    cardsScaleFrom.clear();
    cardsRotFrom.clear();
    Engine::Transform* parent = cardsPack ? cardsPack->GetTransform().Parent() : nullptr;
    for (const auto& card : cards) {
        Engine::Transform& transform = card->GetTransform();
        // The new parent comes first, since the starts recorded below are local and must share a
        // space with the targets. The rotation is likewise set before it is read, so that the
        // flights begin from a half turn about y.
        transform.SetParent(parent, true);
        transform.SetLocalRotation(Math::Euler(0.0f, 180.0f, 0.0f));
        cardsPosFrom.push_back(transform.LocalPosition());
        cardsScaleFrom.push_back(transform.LocalScale());
        cardsRotFrom.push_back(transform.LocalRotation());
        // Of several wildcards the last is kept, and that is the one SplitWildcard copies.
        if (card->isWildcard) originalWildcard = card;
    }
    cardsSequence.Start(*this).Progress(cardsFlightSeconds, Engine::Ease::Linear, [this](float v) { CardsFlight(v); });
    if (screenBg) cardsSequence.At(bgFadeStart).Fade(screenBg, 0.0f, bgFadeSeconds, Engine::Ease::Linear);
    if (originalWildcard) {
        // It splits as soon as it has come forward, not once everything placed so far has played.
        cardsSequence.At(0.0f)
            .Progress(wildcardForwardSeconds, Engine::Ease::Linear, [this](float v) { WildcardForward(v); })
            .At(wildcardForwardSeconds)
            .Call([this] { SplitWildcard(); });
        cardsSequence.At(wildcardsFlightStart)
            .Progress(cardsFlightSeconds, Engine::Ease::Linear, [this](float v) { WildcardsFlight(v); })
            .Wait(wildcardsPause);
    }
    cardsSequence.Wait(endPause).Call([this] { OnComplete(); });
    if (buttonTap) buttonTap->Hide(false);
}

// Moves the ordinary cards. The lift is an offset in z that goes from 0 to -4 at v = 0.333 and
// back to 0 at v = 1, so it changes neither the start nor the landing place. At v = 0.6665 it is
// -4 + 4 * 0.5 = -2.
void ScreenWorldsOpenPack::CardsFlight(float v) {
    const float lift = v < cardLiftPeak
                           ? cardLift * Math::Clamp01(v / cardLiftPeak)
                           : cardLift + -cardLift * Math::Clamp01((v - cardLiftPeak) / (1.0f - cardLiftPeak));
    for (std::size_t i = 0; i < cards.size() && i < cardsTargetsPos.size(); ++i) {
        const auto& card = cards[i];
        // Wildcards have flights of their own. Skipping them by flag also leaves out the copies,
        // which join the list at 0.4 s while this flight is still running.
        if (!card || card->isWildcard) continue;
        Engine::Transform& transform = card->GetTransform();
        transform.SetLocalPosition(Math::Lerp(cardsPosFrom[i], cardsTargetsPos[i], Shaped(Engine::Ease::InQuad, v)) +
                                   Vector3{0.0f, 0.0f, lift});
        transform.SetLocalScale(Math::Lerp(cardsScaleFrom[i], Vector3(landedScale), Shaped(Engine::Ease::OutQuad, v)));
        transform.SetLocalEulerAngles(
            Math::Lerp(Math::EulerAngles(cardsRotFrom[i]), cardTurn, Shaped(Engine::Ease::InOutQuad, v)));
        card->Object().SetActive(v < arrived);
        // Several ticks may fall past the threshold; the flag lets only the first of them add the
        // card.
        if (v >= arrived && !cardsArrived[i]) {
            cardsArrived[i] = true;
            if (cardsTargetsItems[i]) cardsTargetsItems[i]->AddCards(1, false);
        }
    }
}

void ScreenWorldsOpenPack::WildcardForward(float v) {
    // The recorded starts set the bound because copies appended by the split have none.
    for (std::size_t i = 0; i < cards.size() && i < cardsPosFrom.size(); ++i) {
        const auto& card = cards[i];
        if (!card || !card->isWildcard) continue;
        Engine::Transform& transform = card->GetTransform();
        transform.SetLocalPosition(Math::Lerp(cardsPosFrom[i], wildcardForwardPos, Shaped(Engine::Ease::InOutSine, v)));
        transform.SetLocalScale(
            Math::Lerp(cardsScaleFrom[i], Vector3(wildcardForwardScale), Shaped(Engine::Ease::OutSine, v)));
        transform.SetLocalEulerAngles(Math::Lerp(Math::EulerAngles(cardsRotFrom[i]), Vector3{0.0f, 540.0f, 0.0f},
                                                 Shaped(Engine::Ease::OutSine, v)));
    }
}

// Makes one copy fewer than there are targets, as the original takes one itself: 4 targets give 3
// copies, and 0 or 1 give none. The copies join cards, so that WildcardsFlight moves them and
// OnDisable destroys them. Adding them can reallocate the list, so this must not be called from a
// loop over it.
void ScreenWorldsOpenPack::SplitWildcard() {
    if (!originalWildcard) return;
    const Engine::Transform& original = originalWildcard->GetTransform();
    for (std::size_t copy = 1; copy < wildcardTargetsPos.size(); ++copy) {
        Engine::SceneObject& clone = Engine::Instantiate(originalWildcard->Object(), original.Parent());
        Engine::Transform& transform = clone.GetTransform();
        transform.SetLocalPosition(original.LocalPosition());
        transform.SetLocalRotation(original.LocalRotation());
        transform.SetLocalScale(original.LocalScale());
        clone.SetActive(true);
        cards.push_back(clone.GetComponent<WorldsCard>());
    }
}

// Here k counts wildcards alone, so targets are given out in list order wherever the original
// stands: in a list of card, wildcard, card, copy, copy, the three wildcards take targets 0, 1 and
// 2. Wildcards beyond the last target stay where they are.
void ScreenWorldsOpenPack::WildcardsFlight(float v) {
    std::size_t k = 0;
    for (const auto& card : cards) {
        if (!card || !card->isWildcard) continue;
        if (k >= wildcardTargetsPos.size()) break;
        Engine::Transform& transform = card->GetTransform();
        transform.SetLocalPosition(
            Math::Lerp(wildcardsStartPos, wildcardTargetsPos[k], Shaped(Engine::Ease::InQuad, v)));
        transform.SetLocalScale(Vector3(Math::Lerp(1.0f, landedScale, Shaped(Engine::Ease::OutQuad, v))));
        const float e = Shaped(Engine::Ease::OutQuad, v);
        // From 180 to 540 degrees is one full turn, so the card lands facing as it set out, tilted
        // by 11 degrees.
        transform.SetLocalEulerAngles({0.0f, 180.0f + 360.0f * e, 11.0f * e});
        card->Object().SetActive(v < arrived);
        if (v >= arrived && !wildcardsArrived[k]) {
            wildcardsArrived[k] = true;
            if (wildcardTargetsItems[k]) wildcardTargetsItems[k]->AddWildcard();
        }
        ++k;
    }
}

}  // namespace Vessa
