/*
 * Holds a ring of cards as one angle in degrees and works out from it the pose of the cards, the
 * one in front and the fading of the names. The opening turn, drags, settling and a chosen mode go
 * through SetCarouselAngle, which wraps the angle, finds the front card, reports a change and, if
 * asked, redraws through UpdateCarousel. LateUpdate follows the first touch: its start stops any
 * settling, its moves turn the ring, and its end passes the last step to Snap. Cards, labels,
 * headers and cardsGameModes are matched by index, so they must keep the same order.
 */
#include "flow/gamemodes/PickGameCarousel.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "services/publisher/HalcynController.h"

namespace Vessa {

REGISTER_COMPONENT(PickGameCarousel);

namespace {

// The ring as it recedes: a card's place, in cards from the front, at its first three steps back.
constexpr std::array<float, 3> lateralSteps{2.0f, 3.333f, 2.0f};
constexpr std::array<float, 3> depthSteps{7.0f, 10.0f, 16.0f};
// Multiples of baseScale one card back and two or more back: with a base of 50 they give 66.65 and
// 70.
constexpr float secondScale = 1.333f;
constexpr float thirdScale = 1.4f;

constexpr float detailsFadeSeconds = 0.1f;
constexpr float openingDetailsDelay = 0.1f;
constexpr float popSeconds = 0.0666f;
/// A release whose last step moved less than this share of the screen settles on the nearest card.
constexpr float flickThreshold = 0.1f;
/// Each this share of the screen in the last step carries the ring one card further.
constexpr float flickPerCard = 0.05f;
/// A drag across the whole width of the screen turns the ring by this many cards.
constexpr float cardsPerScreen = 4.0f;
/// Without a current card, drags are taken in this band of the screen's height.
constexpr float bandLow = 0.3f;
constexpr float bandHigh = 0.7f;
// The distance from the front, in cards, at which a top label has faded out completely.
constexpr float labelFadeCards = 0.4f;
constexpr int lastLabelsOnlyRetest = 3;

// Brings an angle that ran past either end of the circle back into one turn: -30 becomes 330.
float Wrapped(float angle) {
    return Math::Repeat(angle, 360.0f);
}

}  // namespace

void PickGameCarousel::Describe(Engine::Fields& fields) {
    fields("theCamera", theCamera)("background", background)("canvas", canvas);
    fields("cardsLabelsContainer", cardsLabelsContainer)("cardsHeadersContainer", cardsHeadersContainer);
    fields("cardsLabelsTopContainer", cardsLabelsTopContainer)("cardsContainer", cardsContainer);
    fields("cardsGameModes", cardsGameModes);
}

// Blends between the steps above by whole cards and fraction. At 1.5 cards f is 0.5, so lateral is
// 2 + 0.5 * 1.333 = 2.667 and depth is 8.5; brightness is about 0.5. From three cards on the pose
// stays the same.
PickGameCarousel::CardPose PickGameCarousel::Layout(float cards) {
    const float b = std::abs(cards);
    const float second = baseScale * secondScale;
    const float third = baseScale * thirdScale;
    CardPose pose;
    if (b <= 1.0f) {
        pose = {lateralSteps[0] * b, depthSteps[0] * b, baseScale + b * (second - baseScale), 1.0f - 0.334f * b};
    } else if (b <= 2.0f) {
        const float f = b - 1.0f;
        pose = {lateralSteps[0] + f * (lateralSteps[1] - lateralSteps[0]),
                depthSteps[0] + f * (depthSteps[1] - depthSteps[0]), second + f * (third - second),
                0.666f - 0.333f * f};
    } else if (b <= 3.0f) {
        const float f = b - 2.0f;
        pose = {lateralSteps[1] + f * (lateralSteps[2] - lateralSteps[1]),
                depthSteps[1] + f * (depthSteps[2] - depthSteps[1]), third, 0.333f};
    } else {
        pose = {lateralSteps[2], depthSteps[2], third, 0.333f};
    }
    // Both sides share the same steps, so only the sideways place is mirrored: -1.5 cards gives
    // -2.667.
    if (cards < 0.0f) pose.lateral = -pose.lateral;
    return pose;
}

// Rounding can reach `count` just short of a full turn, and that is card 0 again. With 6 cards 60
// degrees apart, 350 / 60 rounds to 6 and gives 0.
int PickGameCarousel::NearestCard(float angle, float step, int count) {
    if (count <= 0) return 0;
    const int index = Math::RoundToInt(Wrapped(angle) / step);
    return index >= count ? 0 : index;
}

int PickGameCarousel::SnapTarget(float angle, float step, float inertia) {
    const int nearest = Math::RoundToInt(angle / step);
    if (std::abs(inertia) <= flickThreshold) return nearest;
    const int further = Math::RoundToInt(std::abs(inertia) / flickPerCard);
    // A drag to the right lowers the angle, so a positive step goes to lower cards. At 130 degrees
    // with a step of 60 the nearest is 2; an inertia of 0.12 adds 2 cards, giving 0, and -0.12
    // gives 4. The result may be negative or past the last card.
    return nearest - (inertia < 0.0f ? -further : further);
}

void PickGameCarousel::OnEnable() {
    SetUp();
}

// Tweens left running would go on moving the cards, and a drag left set would be taken up again by
// the next touch that moves.
void PickGameCarousel::OnDisable() {
    for (Engine::Tween* tween : {&opening, &detailsFade, &cardPop, &snap}) tween->Kill();
    dragging = false;
}

// Gathers the cards once. Show and SetCurrentCard call it as well as OnEnable, because the step
// and the front card depend on the number of cards, which is zero until this has run.
void PickGameCarousel::SetUp() {
    if (std::exchange(isSetUp, true) || !cardsContainer) return;
    const auto childOf = [](const Engine::Ref<Engine::Transform>& container, int i) -> Engine::SceneObject* {
        return container && i < container->ChildCount() ? &container->Child(i).Object() : nullptr;
    };
    for (int i = 0; i < cardsContainer->ChildCount(); ++i) {
        Card card;
        card.transform = &cardsContainer->Child(i);
        card.renderer = card.transform->Object().GetComponent<Engine::Renderer>();
        // Each card's face is its own, so that dimming one never touches the others or the shared asset.
        if (card.renderer && card.renderer->SharedMaterials().size() > 1) {
            // Slot 0 keeps the shared material and slot 1 gets the copy. A renderer with fewer
            // than two materials has no face, and UpdateCarousel then leaves its brightness alone.
            Engine::Renderer::Materials materials{card.renderer->SharedMaterial(0),
                                                  card.renderer->SharedMaterial(1)->Copy()};
            card.face = materials[1];
            card.renderer->SetSharedMaterials(std::move(materials));
        }
        if (auto* label = childOf(cardsLabelsContainer, i))
            card.label = label->GetComponentInChildren<Engine::Text>(true);
        if (auto* top = childOf(cardsLabelsTopContainer, i))
            card.labelTop = top->GetComponentInChildren<Engine::Text>(true);
        if (auto* header = childOf(cardsHeadersContainer, i)) card.header = header->GetComponent<Engine::CanvasGroup>();
        cards.push_back(std::move(card));
    }
    if (cardsLabelsTopContainer) cardsLabelsTopContainer->Object().SetActive(false);
}

// An empty ring counts as one card, so the angle is never divided by zero.
float PickGameCarousel::Step() const {
    return cards.empty() ? 360.0f : 360.0f / static_cast<float>(cards.size());
}

bool PickGameCarousel::IsMoving() const {
    return dragging || opening.IsPlaying() || snap.IsPlaying();
}

// Starts from the exact angle of the front card, so an angle left between two cards is
// straightened. The z offset is set before the ring is laid out, which puts the front card forward
// from the first frame.
void PickGameCarousel::Show(bool instant) {
    SetUp();
    const int retest = HalcynController::GetDailyTrialsRetest();
    // Labels and headers exclude each other: up to a retest of 3 the labels are on, above it the
    // headers.
    if (cardsLabelsContainer) cardsLabelsContainer->Object().SetActive(retest <= lastLabelsOnlyRetest);
    if (cardsHeadersContainer) cardsHeadersContainer->Object().SetActive(retest > lastLabelsOnlyRetest);
    Object().SetActive(true);
    SetCurrentCardDetailsAlpha(instant ? 1.0f : 0.0f);
    currentCardZOffset = -1.0f;
    const float start = Step() * static_cast<float>(currentCardIndex);
    SetCarouselAngle(start, true);
    if (instant) return;
    // The cards grow out of nothing while the ring makes one whole turn, back to the card it began on.
    opening.Start(*this)
        .Progress(openingSeconds, Engine::Ease::OutSine,
                  [this, start](float v) {
                      // At v = 1 the angle is start + 360, which wraps back to start. The front
                      // card changes on the way, so OnCardChanged is called during the opening
                      // too.
                      SetCarouselAngle(start + v * 360.0f, true);
                      if (cardsContainer) cardsContainer->SetLocalScale(v);
                  })
        .Call([this] { FadeDetails(0.0f, 1.0f, openingDetailsDelay); });
}

void PickGameCarousel::Hide() {
    Object().SetActive(false);
}

void PickGameCarousel::ShowBackground(bool active) {
    if (background) background->Object().SetActive(active);
}

// The colour is set only while showing; hiding leaves the last one in place.
void PickGameCarousel::ShowBackground(bool active, Color color) {
    ShowBackground(active);
    if (active && background) background->color = color;
}

void PickGameCarousel::SetCanvasLocation(const Vector3& position, const Quaternion& rotation) {
    if (!canvas) return;
    canvas->GetTransform().SetLocalPosition(position);
    canvas->GetTransform().SetLocalRotation(rotation);
}

void PickGameCarousel::SetCardsContainerLocation(const Vector3& position, const Quaternion& rotation) {
    if (!cardsContainer) return;
    cardsContainer->SetLocalPosition(position);
    cardsContainer->SetLocalRotation(rotation);
}

void PickGameCarousel::SetActions(Engine::Action<> onCardChanged, Engine::Action<> onDragStart) {
    OnCardChanged = std::move(onCardChanged);
    OnDragStart = std::move(onDragStart);
}

// The angle is index times step: the third mode on a ring of 6 turns it to 120 degrees. Modes
// listed beyond the number of cards are ignored. Without `updateCarousel` the front card changes
// and is reported, but the cards stay put until the next redraw.
void PickGameCarousel::SetCurrentCard(GameMode mode, bool updateCarousel) {
    SetUp();
    const auto found = std::ranges::find(cardsGameModes, mode);
    if (found == cardsGameModes.end()) return;
    const auto index = static_cast<int>(found - cardsGameModes.begin());
    if (index >= CardCount()) return;
    SetCarouselAngle(Step() * static_cast<float>(index), updateCarousel);
}

GameMode PickGameCarousel::GetCurrentCard() const {
    // The list of modes may be shorter than the ring, so the index is checked against the list and
    // not against the cards.
    if (currentCardIndex < 0 || currentCardIndex >= static_cast<int>(cardsGameModes.size())) return GameMode::none;
    return cardsGameModes[static_cast<std::size_t>(currentCardIndex)];
}

// The last reported index starts at -1, so the first call reports even card 0. The report comes
// before the cards are moved.
void PickGameCarousel::SetCarouselAngle(float angle, bool updateCarousel) {
    carouselAngle = Wrapped(angle);
    currentCardIndex = NearestCard(carouselAngle, Step(), CardCount());
    if (currentCardIndex != lastReportedIndex) {
        lastReportedIndex = currentCardIndex;
        OnCardChanged();
    }
    if (updateCarousel) UpdateCarousel();
}

void PickGameCarousel::UpdateCarousel() {
    const float step = Step();
    for (int i = 0; i < CardCount(); ++i) {
        Card& card = cards[static_cast<std::size_t>(i)];
        float d = step * static_cast<float>(i) - carouselAngle;
        // Takes the shorter way round, so a card just past the end of the circle stands beside the
        // front. With the ring at 350 degrees, card 0 is at -350, which becomes 10.
        if (d > 180.0f) d -= 360.0f;
        if (d < -180.0f) d += 360.0f;
        const float t = d / step;
        const CardPose pose = Layout(t);
        if (card.transform) {
            // Depth grows away from the front, so the negative offset brings the front card
            // nearer.
            const float depth = pose.depth + (i == currentCardIndex ? currentCardZOffset : 0.0f);
            card.transform->SetLocalPosition({pose.lateral, 0.0f, depth});
            card.transform->SetLocalScale(pose.scale);
        }
        if (card.face) card.face->SetColor("_Color", {pose.brightness, pose.brightness, pose.brightness, 1.0f});
        // Falls evenly from 1 at the front to 0 at labelFadeCards: a card 0.1 away has an alpha of
        // 0.75.
        if (card.labelTop) card.labelTop->color.a = 1.0f - std::min(std::abs(t), labelFadeCards) / labelFadeCards;
    }
}

// Writes to all cards and not just the front one, so a name that has left the front is cleared at
// the next call.
void PickGameCarousel::SetCurrentCardDetailsAlpha(float alpha) {
    for (int i = 0; i < CardCount(); ++i) {
        Card& card = cards[static_cast<std::size_t>(i)];
        const bool current = i == currentCardIndex;
        if (card.label) card.label->color = current ? Color{1.0f, 1.0f, 1.0f, alpha} : Color{0.0f, 0.0f, 0.0f, 0.0f};
        if (card.header) card.header->alpha = current ? alpha : 0.0f;
    }
}

// A pop of 1 is one unit forward, 0 is in line with the ring. The offset has no effect until the
// ring is laid out again.
void PickGameCarousel::SetCurrentCardPop(float pop) {
    currentCardZOffset = -Math::Clamp01(pop);
    UpdateCarousel();
}

void PickGameCarousel::FadeDetails(float from, float to, float delay) {
    detailsFade.Start(*this).Wait(delay).Value(from, to, detailsFadeSeconds, Engine::Ease::InSine,
                                               [this](float v) { SetCurrentCardDetailsAlpha(v); });
}

void PickGameCarousel::Pop(float from, float to, float delay) {
    cardPop.Start(*this).Wait(delay).Value(from, to, popSeconds, Engine::Ease::InQuad,
                                           [this](float v) { SetCurrentCardPop(v); });
}

void PickGameCarousel::Snap(float inertia) {
    snap.Kill();
    if (cards.empty()) return;
    const float step = Step();
    const int target = SnapTarget(carouselAngle, step, inertia);
    const int count = CardCount();
    // The remainder of a negative number is negative in C++, so the count is added before the
    // second one: target -2 on 6 cards gives 4.
    currentCardIndex = ((target % count) + count) % count;
    if (currentCardIndex != lastReportedIndex) {
        lastReportedIndex = currentCardIndex;
        OnCardChanged();
    }
    const float from = carouselAngle;
    // Uses the target before it was taken round the ring, so the ring turns straight on. From 350
    // degrees it goes forward to 360 and not back through the whole circle to 0.
    const float to = static_cast<float>(target) * step;
    snap.Start(*this).Value(from, to, snapSeconds, Engine::Ease::InOutSine,
                            [this](float angle) { SetCarouselAngle(angle, true); });
    // The further it has to go, the later the card comes forward with its name.
    const float delay = std::max(Math::Clamp01(std::abs(from - to) / (step / 2.0f)) * snapSeconds - popSeconds, 0.0f);
    FadeDetails(0.0f, 1.0f, delay);
    Pop(0.0f, 1.0f, delay);
}

// Compares height only; a touch far to the side of the card still counts.
bool PickGameCarousel::IsOverCurrentCard(Vector2 position) const {
    const float height = static_cast<float>(Engine::Screen::Height());
    float low = height * bandLow;
    float high = height * bandHigh;
    if (currentCardIndex >= 0 && currentCardIndex < CardCount() && theCamera) {
        const Card& card = cards[static_cast<std::size_t>(currentCardIndex)];
        if (card.renderer) {
            const Engine::Bounds bounds = card.renderer->WorldBounds();
            low = INFINITY;
            high = -INFINITY;
            // The three bits of `corner` choose max or min for x, y and z: 5 is max x, min y, max
            // z. All eight are projected because the camera's angle decides which one is highest
            // or lowest on the screen.
            for (int corner = 0; corner < 8; ++corner) {
                const Vector3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                                    corner & 4 ? bounds.max.z : bounds.min.z};
                const float y = theCamera->WorldToScreenPoint(point).y;
                low = std::min(low, y);
                high = std::max(high, y);
            }
        }
    }
    return position.y > low && position.y < high;
}

// The settling tween is stopped because it would write the angle against the finger. `dragging` is
// set before OnDragStart, so the listener already sees a drag.
void PickGameCarousel::OnTouchBegan(Vector2 position) {
    if (!handleInput || !IsOverCurrentCard(position)) return;
    previousTouchX = position.x;
    dragging = true;
    snap.Kill();
    FadeDetails(1.0f, 0.0f, 0.0f);
    Pop(1.0f, 0.0f, 0.0f);
    OnDragStart();
}

void PickGameCarousel::LateUpdate() {
    const auto touches = Engine::Input::Touches();
    if (touches.empty()) return;
    const Engine::Touch& touch = touches.front();
    if (touch.phase == Engine::TouchPhase::Began) return OnTouchBegan(touch.position);
    if (!dragging) return;
    if (touch.IsOver()) {
        // Snap comes before the flag is cleared, so IsMoving stays true from the drag into the
        // settling.
        Snap(std::clamp(lastMovedOffset, -1.0f, 1.0f));
        dragging = false;
        return;
    }
    // Switching input off during a drag ends it as a release would, so the ring doesn't stop
    // between two cards.
    if (!handleInput) {
        Snap(std::clamp(lastMovedOffset, -1.0f, 1.0f));
        dragging = false;
        return;
    }
    const float width = static_cast<float>(std::max(Engine::Screen::Width(), 1));
    const float dx = touch.position.x - previousTouchX;
    previousTouchX = touch.position.x;
    lastMovedOffset = dx / width;
    // With 6 cards a full width turns 4 * 60 = 240 degrees, so a quarter of the width to the right
    // moves the ring back by 60, one card.
    SetCarouselAngle(carouselAngle + dx / width * (-cardsPerScreen * Step()), true);
}

}  // namespace Vessa
