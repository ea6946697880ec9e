/*
 * Prepares the road trip's single item and its pack, and connects both to the in-game progress
 * bar. Their parts are found by child position under `item`, so the order of children in the
 * prefabs matters. The pack's animation shows the bar, sends its pieces off one after another in a
 * single sequence, and counts the bar up when the last one lands. If the pieces or the camera are
 * missing, the bar counts up without a flight. Without a progress widget the bar calls do nothing.
 */
#include "gameplay/pickups/season/RoadTripCollectables.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "foundation/resources/ResourceHandler.h"
#include "ui/UIPublicEvents.h"
#include "ui/roadtrip/RoadTripWidgets.h"

namespace Vessa {

REGISTER_COMPONENT(RoadTripCollectItem);
REGISTER_COMPONENT(RoadTripCollectPack);

namespace {

Engine::Ref<Engine::Transform> ChildOf(const Engine::Ref<Engine::SceneObject>& object, int index) {
    // The index must not be negative. Index 2 needs at least three children; with fewer the result
    // is empty, which SetActive accepts.
    if (!object || object->GetTransform().ChildCount() <= index) return nullptr;
    return &object->GetTransform().Child(index);
}

void SetActive(const Engine::Ref<Engine::Transform>& transform, bool state) {
    if (transform) transform->Object().SetActive(state);
}

}  // namespace

void RoadTripCollectItem::Describe(Engine::Fields& fields) {
    SeasonCollectItem::Describe(fields);
    fields("initialized", initialized);
}

void RoadTripCollectItem::Initialize() {
    // Runs once, so a later call cannot undo SetDouble by bringing the single piece back.
    if (initialized) return;
    initialized = true;
    itemSingle = ChildOf(item, 0);
    itemChildDouble1 = ChildOf(item, 1);
    itemChildDouble2 = ChildOf(item, 2);
    SetActive(itemSingle, true);
    SetActive(itemChildDouble1, false);
    SetActive(itemChildDouble2, false);
}

void RoadTripCollectItem::SetDouble() {
    // The children must be looked up before they are switched; on a fresh item all three
    // references would still be empty.
    Initialize();
    SetActive(itemSingle, false);
    SetActive(itemChildDouble1, true);
    SetActive(itemChildDouble2, true);
}

void RoadTripCollectItem::ShowProgress() {
    if (!roadTripIngameProgress) return;
    roadTripIngameProgress->Show(false);
    roadTripIngameProgress->SetProgress(itemsCount);
    // The bar shows its double mark from the second collected item on: 1 leaves it off, 2 turns it
    // on.
    roadTripIngameProgress->ShowDouble(itemsCollected > 1);
}

void RoadTripCollectItem::HideProgress() {
    if (roadTripIngameProgress) roadTripIngameProgress->Hide(false);
}

void RoadTripCollectItem::SetProgress(int amountFrom, int amountTo, float duration, float delay) {
    if (roadTripIngameProgress) roadTripIngameProgress->SetProgress(amountFrom, amountTo, duration, delay);
}

std::optional<Vector3> RoadTripCollectItem::GetAnimationTarget() const {
    // Empty when there is no bar to fly to, so callers must test the result.
    return roadTripIngameProgress ? roadTripIngameProgress->GetAnimationTarget() : std::nullopt;
}

void RoadTripCollectPack::Describe(Engine::Fields& fields) {
    SeasonCollectPack::Describe(fields);
    fields("initialized", initialized);
    SeasonFlight::DescribeStartPoses(fields, "Egg", flights);
}

void RoadTripCollectPack::Initialize() {
    if (initialized) return;
    initialized = true;
    items.clear();
    for (int index = 0; index < pieces; ++index) {
        // A missing child is skipped, which leaves the list shorter than `pieces`.
        // StartCollectAnimation relies on that to notice an incomplete pack.
        if (const auto piece = ChildOf(item, index)) items.push_back(piece);
    }
}

void RoadTripCollectPack::ShowProgress() {
    if (!roadTripIngameProgress) return;
    roadTripIngameProgress->Show(false);
    roadTripIngameProgress->SetProgress(itemsCount);
    roadTripIngameProgress->ShowDouble(false);
}

void RoadTripCollectPack::HideProgress() {
    if (roadTripIngameProgress) roadTripIngameProgress->Hide(false);
}

void RoadTripCollectPack::SetProgress(int amountFrom, int amountTo, float duration, float delay) {
    if (roadTripIngameProgress) roadTripIngameProgress->SetProgress(amountFrom, amountTo, duration, delay);
}

std::optional<Vector3> RoadTripCollectPack::GetAnimationTarget() const {
    return roadTripIngameProgress ? roadTripIngameProgress->GetAnimationTarget() : std::nullopt;
}

void RoadTripCollectPack::StartCollectAnimation(int count, int milestones, int collected) {
    Initialize();
    BeginCollect(count, milestones, collected);
    ShowProgress();
    // The size test also protects the loops below, which index `items` up to pieces - 1 without
    // checking.
    if (!item || !transitionCamera || static_cast<int>(items.size()) < pieces) {
        CountUpBar(barCountSeconds, barCountDelay);
        return;
    }
    MoveToOverlayLayer(*item, *transitionCamera);
    for (int piece = 0; piece < pieces; ++piece)
        flights[static_cast<std::size_t>(piece)].Begin(*items[static_cast<std::size_t>(piece)], *transitionCamera);
    // Taken from the pack's own scale, so the pieces shrink or grow in proportion to it.
    aniFinalScale = item->GetTransform().LocalScale() * finalScaleShare;
    Engine::Tween& sequence = ani.Start(*this);
    for (int piece = 0; piece < pieces; ++piece) {
        const auto index = static_cast<std::size_t>(piece);
        // Each piece leaves its own step after the one before, not once that one has landed: every step is placed
        // from the start of the sequence.
        const float leaves = pieceStep * static_cast<float>(piece);
        // Launch, flight and landing are placed separately. Piece 2 leaves at 2 * pieceStep and
        // lands SeasonFlight::seconds later, whatever pieces 0 and 1 are doing.
        sequence.At(leaves)
            .Call([] { UIPublicEvents::FireUIUpgradeSphere(); })
            .At(leaves)
            .Progress(SeasonFlight::seconds, Engine::Ease::Linear,
                      [this, index](float v) {
                          // The piece may have been destroyed during the flight. The end point is
                          // worked out anew at each step from that piece's own start.
                          if (const auto& piece = items[index])
                              flights[index].Step(*piece, v, FlightEnd(flights[index].startPosition), aniFinalScale);
                      })
            .At(leaves + SeasonFlight::seconds)
            .Call([this, index] {
                SetActive(items[index], false);
                // Only the last piece starts the count, so the bar runs up once for the whole
                // pack.
                if (index + 1 == pieces) CountUpBar(barCountSeconds, barCountDelay);
            });
    }
    // Also timed from the start of the sequence. When `pieces`, `pieceStep` or the flight time
    // changes, compare this with the last landing, at (pieces - 1) * pieceStep +
    // SeasonFlight::seconds.
    sequence.At(cameraOffAfter).Call([this] { OnCollectFinished(); });
}

}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Vessa::RoadTripCollectItem> LoadRoadTripCollectItem(int roadTrip) {
    // The trip's number completes the path, so trip 2 loads "Prefabs/_RoadTrip/CollectItem2". A
    // missing prefab is logged and gives an empty reference, which the caller must test.
    auto item = TryLoadComponent<Vessa::RoadTripCollectItem>(fmt::format("Prefabs/_RoadTrip/CollectItem{}", roadTrip));
    if (!item) Engine::Log::Error("Cannot load Road Trip Collect Item {}", roadTrip);
    return item;
}

Engine::Ref<Vessa::RoadTripCollectPack> LoadRoadTripCollectPack(int roadTrip) {
    // Follows the same numbering as the single item, so a new trip needs both prefabs.
    auto pack = TryLoadComponent<Vessa::RoadTripCollectPack>(fmt::format("Prefabs/_RoadTrip/CollectPack{}", roadTrip));
    if (!pack) Engine::Log::Error("Cannot load Road Trip Collect Pack {}", roadTrip);
    return pack;
}

}  // namespace ResourceHandler
