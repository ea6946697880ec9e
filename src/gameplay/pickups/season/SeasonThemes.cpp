/*
 * Picks the random looks of the themed pickups and flies a pack's five pieces to the bar. Enabling
 * an item shows one single look, and doubling it swaps that for a group; enabling a pack takes the
 * pieces of one option group and keeps them. A claim then moves those pieces under the overlay
 * camera, starts them one after another on a single tween, and counts the bar up when the last one
 * lands.
 */
#include "gameplay/pickups/season/SeasonThemes.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Vessa {

REGISTER_COMPONENT(SeasonCollectItemHalloweenCandies);
REGISTER_COMPONENT(SeasonCollectPackHalloweenCandies);
REGISTER_COMPONENT(SeasonCollectItemSchoolSupplies);
REGISTER_COMPONENT(SeasonCollectPackSchoolSupplies);
REGISTER_COMPONENT(SeasonCollectItemArctic);
REGISTER_COMPONENT(SeasonCollectPackArctic);
REGISTER_COMPONENT(SeasonCollectItemSatellite);
REGISTER_COMPONENT(SeasonCollectPackSatellite);
REGISTER_COMPONENT(SeasonCollectItemSpringBuzz);
REGISTER_COMPONENT(SeasonCollectPackSpringBuzz);
REGISTER_COMPONENT(SeasonCollectItemThanksgiving);
REGISTER_COMPONENT(SeasonCollectPackThanksgiving);
REGISTER_COMPONENT(SeasonCollectItemUnderwater);
REGISTER_COMPONENT(SeasonCollectPackUnderwater);
REGISTER_COMPONENT(SeasonCollectItemXmas);
REGISTER_COMPONENT(SeasonCollectPackXmas);

namespace {

int Draw(std::size_t count) {
    // The upper bound is exclusive, so the result is a valid index. The count must be above 0, and
    // callers turn away empty lists first.
    return Engine::Random::Range(0, static_cast<int>(count));
}

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool state) {
    if (object) object->SetActive(state);
}

}  // namespace

void SeasonThemeItem::Describe(Engine::Fields& fields) {
    SeasonCollectItem::Describe(fields);
    fields("singleItems", singleItems)("multipleItems", multipleItems);
}

void SeasonThemeItem::SetCurrentSingleItem() {
    // This runs each time the item is enabled: it draws a new look and switches the double groups
    // off, so a doubled look has to be set after enabling.
    if (singleItems.empty()) return;
    const int chosen = Draw(singleItems.size());
    for (int index = 0; index < static_cast<int>(singleItems.size()); ++index)
        SetActive(singleItems[static_cast<std::size_t>(index)], index == chosen);
    for (const auto& group : multipleItems) SetActive(group, false);
    OnSingleShown(chosen);
}

void SeasonCollectItemHalloweenCandies::Describe(Engine::Fields& fields) {
    SeasonThemeItem::Describe(fields);
    fields("singleItemsMaterials0", singleItemsMaterials0)("singleItemsMaterials1", singleItemsMaterials1);
    fields("singleItemsMaterials2", singleItemsMaterials2)("singleItemsMaterials3", singleItemsMaterials3);
}

// Looks past the fourth keep the wrapper they were made with.
void SeasonCollectItemHalloweenCandies::OnSingleShown(int index) {
    // The order matches the single looks, list 0 dressing look 0. Pointers avoid copying the
    // material lists on each draw.
    const std::array lists{&singleItemsMaterials0, &singleItemsMaterials1, &singleItemsMaterials2,
                           &singleItemsMaterials3};
    if (index < 0 || index >= static_cast<int>(lists.size())) return;
    const auto& materials = *lists[static_cast<std::size_t>(index)];
    const Engine::Ref<Engine::SceneObject>& shown = singleItems[static_cast<std::size_t>(index)];
    if (materials.empty() || !shown) return;
    const Engine::Asset<Engine::Material>& material = materials[static_cast<std::size_t>(Draw(materials.size()))];
    if (const auto renderer = shown->GetComponent<Engine::Renderer>()) renderer->SetSharedMaterial(material);
}

void SeasonThemeItem::SetDouble() {
    // Without groups the base class builds the pair by copying the item. With groups `item` is
    // left as it is and only the visible children change.
    if (multipleItems.empty()) return SeasonCollectItem::SetDouble();
    for (const auto& single : singleItems) SetActive(single, false);
    const int chosen = Draw(multipleItems.size());
    for (int index = 0; index < static_cast<int>(multipleItems.size()); ++index)
        SetActive(multipleItems[static_cast<std::size_t>(index)], index == chosen);
    const Engine::Ref<Engine::SceneObject>& group = multipleItems[static_cast<std::size_t>(chosen)];
    if (ShowsWholeGroup() || !group) return;
    // Two neighbours in child order, the last one followed by the first.
    const Engine::Transform& pieces = group->GetTransform();
    const int count = pieces.ChildCount();
    if (count == 0) return;
    for (int index = 0; index < count; ++index) pieces.Child(index).Object().SetActive(false);
    // With five children the start runs from 0 to 5. A start of 4 shows children 4 and 0, and a
    // start of 5 wraps to show 0 and 1. In a group of one child both lines pick that same child.
    const int start = Engine::Random::Range(0, count) + Engine::Random::Range(0, 2);
    pieces.Child(start % count).Object().SetActive(true);
    pieces.Child((start + 1) % count).Object().SetActive(true);
}

void SeasonThemePack::Describe(Engine::Fields& fields) {
    SeasonCollectPack::Describe(fields);
    SeasonFlight::DescribeStartPoses(fields, "CollectItem", StartPoses());
    fields("collectItemsOptions", collectItemsOptions);
}

void SeasonThemePack::SetCurrentCollectItems() {
    // The pieces, once taken from their group, stay the pack's.
    if (collectItemsOptions.empty() || !item || !collectItems.empty()) return;
    const Engine::Ref<Engine::SceneObject>& group =
        collectItemsOptions[static_cast<std::size_t>(Draw(collectItemsOptions.size()))];
    collectItems.clear();
    if (group) {
        const Engine::Transform& options = group->GetTransform();
        // The children are listed before any is moved, because reparenting inside this loop would
        // change the child count and shift the indices it walks by.
        for (int index = 0; index < options.ChildCount(); ++index)
            collectItems.emplace_back(&options.Child(index).Object());
        for (const auto& piece : collectItems) piece->GetTransform().SetParent(&item->GetTransform(), true);
    }
    // The chosen group goes off as well. Its pieces already hang under `item` and so stay visible.
    for (const auto& option : collectItemsOptions) SetActive(option, false);
}

void SeasonPiecesPack::StartCollectAnimation(int count, int milestones, int collected) {
    BeginCollect(count, milestones, collected);
    PrepareBar();
    // A pack with fewer than five pieces flies none of them, and the bar simply counts up.
    if (!item || !transitionCamera || collectItems.size() < pieces) {
        CountUpBar(barCountSeconds, barCountDelay);
        return;
    }
    MoveToOverlayLayer(*item, *transitionCamera);
    // All pieces move to the overlay before the first one starts. BeginCollect has switched the
    // pack off, so a piece left under it would not be seen while waiting its turn.
    for (int piece = 0; piece < pieces; ++piece)
        flights[static_cast<std::size_t>(piece)].Begin(collectItems[static_cast<std::size_t>(piece)]->GetTransform(),
                                                       *transitionCamera);
    aniFinalScale = item->GetTransform().LocalScale() * finalScaleShare;
    Engine::Tween& sequence = ani.Start(*this);
    for (int piece = 0; piece < pieces; ++piece) {
        // The pieces start at 0, 0.12, 0.24, 0.36 and 0.48 s. Each flies for 0.8 s, so the last
        // one lands at 1.28 s.
        sequence.At(pieceStep * static_cast<float>(piece))
            .Progress(SeasonFlight::seconds, Engine::Ease::Linear,
                      [this, piece](float v) { SetTransitionCollectItem(piece, v); })
            .Call([this, piece] { OnTransitionFinishCollectItem(piece); });
    }
    sequence.At(cameraOffAfter).Call([this] { OnCollectFinished(); });
}

void SeasonPiecesPack::SetTransitionCollectItem(int piece, float value) {
    const auto index = static_cast<std::size_t>(piece);
    const Engine::Ref<Engine::SceneObject>& object = collectItems[index];
    if (!object) return;
    const SeasonFlight& flight = flights[index];
    // Scaling each piece by itself keeps their relative sizes: start scales of 2 and 1 end at 0.3
    // and 0.15. Otherwise all end at the one scale taken from the pack's root.
    const Vector3 endScale = ScalesEachPiece() ? flight.startScale * finalScaleShare : aniFinalScale;
    flight.Step(object->GetTransform(), value, FlightEnd(flight.startPosition), endScale);
}

void SeasonPiecesPack::OnTransitionFinishCollectItem(int piece) {
    SetActive(collectItems[static_cast<std::size_t>(piece)], false);
    // The whole amount is counted once, with the last piece, not a share for each landing.
    if (piece == pieces - 1) CountUpBar(barCountSeconds, barCountDelay);
}

}  // namespace Vessa
