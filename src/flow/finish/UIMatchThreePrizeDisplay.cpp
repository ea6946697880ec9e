/*
 * Shows one prize row: the prize and its amount, the places filled so far and the check for a
 * finished row. currentItems is the record of which places are taken, and the pictures in
 * itemsLocations only mirror it, faded when empty and opaque when filled. Places are filled at
 * once by SetItem or with a flight by AddItem, while SetCompleted drives the panel colour and the
 * check through SetCompletedValue. The flight and the check have separate tweens, so one can be
 * stopped without the other.
 */
#include "flow/finish/UIMatchThreePrizeDisplay.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"

namespace Vessa {

REGISTER_COMPONENT(UIMatchThreePrizeDisplay);

namespace {
const Color backgroundOpen = Color::Hex(0x0C424B);
const Color backgroundDone = Color::Hex(0x245231);
constexpr float flyFromScale = 2.5f;
}  // namespace

void UIMatchThreePrizeDisplay::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("prizePanel", prizePanel)("prizeBall", prizeBall)("prizeCoins", prizeCoins)("prizeCoinsBig", prizeCoinsBig);
    fields("prizeTickets", prizeTickets)("prizeRVTickets", prizeRVTickets)("amountLabel", amountLabel);
    fields("itemsLocations", itemsLocations)("completedContainer", completedContainer)("completedCheck",
                                                                                       completedCheck);
}

void UIMatchThreePrizeDisplay::OnDisable() {
    aniCheck.Kill();
    aniFly.Kill();
    UIItem::OnDisable();
}

void UIMatchThreePrizeDisplay::SetPrize(MatchThreeUserData::PrizeType prize, int amount,
                                        const Engine::Asset<Engine::Sprite>& ballSprite) {
    using enum MatchThreeUserData::PrizeType;
    if (prizeBall) prizeBall->Object().SetActive(prize == ball);
    // With no sprite given, the picture already on the image stays.
    if (prizeBall && ballSprite) prizeBall->sprite = ballSprite;
    if (prizeCoins) prizeCoins->SetActive(prize == coins);
    if (prizeCoinsBig) prizeCoinsBig->SetActive(prize == coinBig);
    if (prizeTickets) prizeTickets->SetActive(prize == tickets);
    if (prizeRVTickets) prizeRVTickets->SetActive(prize == adskips);
    // A ball is a single prize, so its label is left blank; the other kinds show their amount.
    if (amountLabel) amountLabel->text = prize == ball ? std::string() : std::to_string(amount);
}

bool UIMatchThreePrizeDisplay::HasItem(int index) const {
    // The range is tested before the cast, so a negative index gives false instead of reading
    // outside the array.
    return index >= 0 && index < places && currentItems[static_cast<std::size_t>(index)];
}

bool UIMatchThreePrizeDisplay::CanAddItem() const {
    return std::ranges::find(currentItems, false) != currentItems.end();
}

void UIMatchThreePrizeDisplay::ClearItems() {
    // The flight is stopped first, or its next step would make a cleared place opaque again.
    aniFly.Kill();
    currentItems.fill(false);
    for (const auto& place : itemsLocations) {
        if (!place) continue;
        place->color.a = 0.25f;
        place->GetTransform().SetLocalScale(1.0f);
    }
}

void UIMatchThreePrizeDisplay::SetItem(int index) {
    if (index < 0 || index >= places) return;
    const auto at = static_cast<std::size_t>(index);
    currentItems[at] = true;
    // The list of pictures may be shorter than the number of places; the place still counts as
    // taken then.
    if (at < itemsLocations.size() && itemsLocations[at]) itemsLocations[at]->color.a = 1.0f;
}

void UIMatchThreePrizeDisplay::AddItem(Vector2 from, float delay) {
    // The place is claimed at the call, not on landing, so HasItem and CanAddItem already count it
    // during the delay and the flight.
    const auto free = std::ranges::find(currentItems, false);
    if (free == currentItems.end()) return;
    const auto at = static_cast<std::size_t>(free - currentItems.begin());
    *free = true;
    if (at >= itemsLocations.size() || !itemsLocations[at]) return;
    // The place's picture flies in from the locker, seen from the middle of the screen, and shrinks into its place.
    const Engine::Ref<Engine::Image> place = itemsLocations[at];
    const Engine::Ref<Engine::RectTransform> rect = place->GetComponent<Engine::RectTransform>();
    const Vector2 home = rect->AnchoredPosition();
    // Turns the screen point into one relative to the row: from (100, 200) with the row at (0,
    // 150) gives (100, 50).
    const Vector2 start = from - CanvasPoint();
    const auto pose = [place, rect, start, home](float t) {
        if (!place || !rect) return;
        rect->SetAnchoredPosition(Math::LerpUnclamped(start, home, t));
        place->GetTransform().SetLocalScale(Math::LerpUnclamped(flyFromScale, 1.0f, t));
    };
    // During the delay the picture stays faded at home. It then turns opaque and jumps to the
    // start in the same step, so it is not seen opaque at home before its flight.
    aniFly = Engine::Tween(*this).Wait(delay).Call([place, pose] {
        if (place) place->color.a = 1.0f;
        pose(0.0f);
    });
    aniFly.Progress(flySeconds, Engine::Ease::OutSine, pose);
}

void UIMatchThreePrizeDisplay::SetCompleted(bool state, bool animated, float delay) {
    aniCheck.Kill();
    if (!state || !animated) {
        SetCompletedValue(state ? 1.0f : 0.0f);
        return;
    }
    // Emptied right away, so that no check shows during the delay.
    SetCompletedValue(0.0f);
    aniCheck.Start(*this).Wait(delay).Value(0.0f, 1.0f, checkSeconds, Engine::Ease::OutSine,
                                            [this](float v) { SetCompletedValue(v); });
}

// Sets the whole look from one value: at 0.5 the panel colour is halfway and the check half
// filled, and at 0 the container is hidden.
void UIMatchThreePrizeDisplay::SetCompletedValue(float value) {
    const float v = Math::Clamp01(value);
    if (completedContainer) completedContainer->SetActive(v > 0.001f);
    if (prizePanel) prizePanel->color = Math::Lerp(backgroundOpen, backgroundDone, v);
    if (completedCheck) completedCheck->fillAmount = v;
}

Vector2 UIMatchThreePrizeDisplay::CanvasPoint() const {
    return Rect().AnchoredPosition();
}

Engine::Ref<Engine::RectTransform> UIMatchThreePrizeDisplay::BallMarker() const {
    return prizeBall ? prizeBall->GetComponent<Engine::RectTransform>() : nullptr;
}

}  // namespace Vessa
