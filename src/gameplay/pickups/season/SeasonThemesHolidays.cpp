/*
 * Gives the holiday pickups their random materials, toys and colours, and runs the collections
 * that do not end on the bar. Eggs and beach toys use the shared flight, while July 4 rockets are
 * replaced by pooled ones that fire upwards and Valentine balloons rise and are destroyed. Those
 * two build their own timelines, in which launches come first, then the bar counts up, and last
 * the overlay camera is released. Looks are drawn when a pickup is enabled, and doubling changes
 * them afterwards.
 */
#include "gameplay/pickups/season/SeasonThemesHolidays.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/math/ColorUtils.h"
#include "foundation/util/Utils.h"
#include "gameplay/effects/RocketController.h"
#include "gameplay/effects/RocketPool.h"

namespace Vessa {

REGISTER_COMPONENT(SeasonCollectItemEgg);
REGISTER_COMPONENT(SeasonCollectPackEgg);
REGISTER_COMPONENT(SeasonCollectItemJuly4);
REGISTER_COMPONENT(SeasonCollectPackJuly4);
REGISTER_COMPONENT(SeasonCollectItemBeachToy);
REGISTER_COMPONENT(SeasonCollectPackBeachToy);
REGISTER_COMPONENT(SeasonCollectItemValentines);
REGISTER_COMPONENT(SeasonCollectPackValentines);
REGISTER_COMPONENT(SeasonCollectBalloonValentines);

namespace {

using Materials = std::vector<Engine::Asset<Engine::Material>>;

int Draw(std::size_t count) {
    return Engine::Random::Range(0, static_cast<int>(count));
}

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool state) {
    if (object) object->SetActive(state);
}

/// The pack's pieces, the first time: its renderers' objects.
void GatherPieces(std::vector<Engine::Ref<Engine::SceneObject>>& collectItems,
                  const std::vector<Engine::Ref<Engine::Renderer>>& pieces) {
    // A filled list is kept, so enabling the pack again does not add the pieces twice. Null
    // renderers are skipped, which closes the gap: of a, null, b the piece b gets index 1.
    if (!collectItems.empty()) return;
    for (const auto& piece : pieces)
        if (piece) collectItems.emplace_back(&piece->Object());
}

/// Paints the piece with one of the materials drawn at random, the first time only.
void PaintOnce(const Engine::Ref<Engine::Renderer>& piece, const Materials& materials, bool& materialSet) {
    // materialSet is one of the described fields of the pickups that use this, so a flag stored as
    // true keeps the piece's present material.
    if (materialSet || materials.empty()) return;
    if (piece) piece->SetSharedMaterial(materials[static_cast<std::size_t>(Draw(materials.size()))]);
    materialSet = true;
}

/// Gives each piece a different material while there are enough of them.
void PaintApart(const std::vector<Engine::Ref<Engine::Renderer>>& pieces, const Materials& materials) {
    Materials used;
    for (const auto& piece : pieces) {
        const auto material = TelvaneX::Utils::RandomFromArray(materials, used);
        // The draw is recorded even when the piece is null, so that material still counts as used
        // for the pieces after it.
        used.push_back(material);
        if (piece && material) piece->SetSharedMaterial(material);
    }
}

/// Spreads a pair apart, tilts the copy, and paints the two in different materials: the first never in the last
/// one, the copy one to three further on.
Engine::Ref<Engine::Renderer> SpreadPair(SeasonCollectItem& item, float spread,
                                         const Engine::Ref<Engine::Renderer>& first, const Materials& materials) {
    // Both refs come from SeasonCollectItem::SetDouble, which has to run first. Without a pair
    // there is no second renderer to return.
    if (!item.originalItem || !item.doubleItem) return nullptr;
    item.originalItem->GetTransform().SetLocalPosition(Math::right * -spread);
    Engine::Transform& copy = item.doubleItem->GetTransform();
    copy.SetLocalPosition(Math::right * spread);
    if (copy.ChildCount() == 0) return nullptr;
    Engine::Transform& tilted = copy.Child(0);
    // The tilt goes on the copy's first child and not on the copy itself, whose own rotation stays
    // that of the item.
    tilted.SetLocalRotation(Math::Euler({105.0f, 0.0f, 0.0f}));
    const Engine::Ref<Engine::Renderer> second = tilted.Object().GetComponent<Engine::Renderer>();
    const int count = static_cast<int>(materials.size());
    // With too few materials to choose from, both keep what they wear, but the copy's renderer is
    // still returned for the caller to use.
    if (count < 2) return second;
    const int chosen = Engine::Random::Range(0, count - 1);
    if (first) first->SetSharedMaterial(materials[static_cast<std::size_t>(chosen)]);
    const int further = Engine::Random::Range(1, 4);
    // With five materials, a first choice of 3 and a step of 3 give 6 % 5 = 1 for the copy.
    if (second) second->SetSharedMaterial(materials[static_cast<std::size_t>((chosen + further) % count)]);
    return second;
}

void Tint(Engine::SceneObject& toy, const Color& color) {
    if (const auto renderer = toy.GetComponent<Engine::Renderer>())
        if (const auto material = renderer->OwnMaterial()) material->SetMainColor(color);
}

/// Hides a rocket of an item or a pack and fires one of the pool's from where it stood, in the overlay's space.
void FireARocket(const Engine::Ref<Engine::Renderer>& rocket, const Engine::Ref<RocketPool>& pool,
                 const Engine::Ref<Engine::Camera>& overlay, std::string_view owner) {
    if (!rocket) return;
    // The rocket is hidden before the pool is asked, so it disappears from the pickup even when no
    // pooled rocket can be had.
    rocket->Object().SetActive(false);
    if (!pool) return;
    const Engine::Ref<Engine::SceneObject> fired = pool->GetRocket();
    if (!fired) return;
    fired->SetActive(true);
    fired->SetName(fmt::format("RF_{}", owner));
    Engine::Transform& piece = rocket->GetTransform();
    // The turn must come before the rotation is read below, since the fired rocket takes its
    // direction from it. It changes the pickup's own rocket, which is already hidden.
    piece.Rotate({-90.0f, 0.0f, 0.0f});
    if (const auto controller = fired->GetComponent<RocketController>()) {
        controller->FireUpFromPositionInParentSpace(piece.Position(), piece.Rotation(),
                                                    overlay ? &overlay->GetTransform() : nullptr);
        // The pooled rocket takes over the material drawn for this one, so the exchange keeps its
        // look.
        controller->SetRocketMaterial(rocket->SharedMaterial());
    }
}

void ToOverlay(const Engine::Ref<Engine::SceneObject>& object, Engine::Camera& overlay) {
    // The world pose is kept, so the object does not jump when its parent changes.
    if (object) object->GetTransform().SetParent(&overlay.GetTransform(), true);
}

}  // namespace

const std::vector<Color>& BeachToyColors() {
    // The list is built on the first call and then shared. Its order matters, because pairs and
    // packs choose their further colours by stepping through it from the first.
    static const std::vector<Color> colors = [] {
        std::vector<Color> made;
        for (const char* hex : {"7C008C", "0641D7", "189AC6", "018E07", "AEA600", "B72808", "DD5005"})
            made.push_back(TelvaneX::ColorUtils::FromHex(hex));
        return made;
    }();
    return colors;
}

void SeasonCollectItemEgg::Describe(Engine::Fields& fields) {
    SeasonCollectItem::Describe(fields);
    fields("egg", egg)("materials", materials)("materialSet", materialSet);
}

void SeasonCollectItemEgg::OnEnable() {
    PaintOnce(egg, materials, materialSet);
}

void SeasonCollectItemEgg::SetDouble() {
    // The base call creates the pair that SpreadPair then moves and paints. If the pair already
    // exists the base does nothing, but the materials are drawn again.
    SeasonCollectItem::SetDouble();
    SpreadPair(*this, pairSpread, egg, materials);
}

void SeasonCollectPackEgg::Describe(Engine::Fields& fields) {
    SeasonCollectPack::Describe(fields);
    fields("eggs", eggs)("materials", materials)("materialSet", materialSet);
    SeasonFlight::DescribeStartPoses(fields, "Egg", StartPoses());
}

// The eggs stand where the basket holds them; only their shells are drawn, once.
void SeasonCollectPackEgg::OnEnable() {
    // The list is gathered before the early return because collectItems is not a described field
    // while materialSet is: a pack loaded as already painted still needs its pieces.
    GatherPieces(collectItems, eggs);
    if (materialSet) return;
    PaintApart(eggs, materials);
    materialSet = true;
}

void SeasonCollectItemJuly4::Describe(Engine::Fields& fields) {
    SeasonCollectItem::Describe(fields);
    fields("rocket", rocket)("materials", materials)("materialSet", materialSet);
}

void SeasonCollectItemJuly4::OnEnable() {
    PaintOnce(rocket, materials, materialSet);
    rocketPool = RocketPool::Instance();
}

void SeasonCollectItemJuly4::SetDouble() {
    SeasonCollectItem::SetDouble();
    // This stays null when the copy has no child or that child has no renderer, and the collection
    // then launches a single rocket.
    rocket2 = SpreadPair(*this, pairSpread, rocket, materials);
}

// Nothing flies to the bar: the rockets go up from where they stand, and the bar counts once they are away.
void SeasonCollectItemJuly4::StartCollectAnimation(int count, int milestones, int collected) {
    BeginCollect(count, milestones, collected);
    ShowProgress();
    // The name is copied into the callbacks, so each launch uses the name as it was when the
    // collection began.
    const std::string name = Object().Name();
    Engine::Tween& sequence = ani.Start(*this);
    sequence.At(0.0f).Call([this, name] { FireARocket(rocket, rocketPool, transitionCamera, name); });
    float barAt = barAfterLaunch;
    if (rocket2) {
        sequence.At(secondRocketAfter).Call([this, name] { FireARocket(rocket2, rocketPool, transitionCamera, name); });
        // The bar waits as much longer as the second launch is delayed, so the gap between the
        // last launch and the count is the same for one rocket or two.
        barAt += secondRocketAfter;
    }
    sequence.At(barAt).Call([this] { OnItemTransitionFinish(); });
    sequence.At(barAt + cameraOffAfterBar).Call([this] { OnCollectFinished(); });
}

void SeasonCollectPackJuly4::Describe(Engine::Fields& fields) {
    SeasonCollectPack::Describe(fields);
    fields("rockets", rockets)("materials", materials)("materialSet", materialSet);
}

void SeasonCollectPackJuly4::OnEnable() {
    if (!materialSet) {
        PaintApart(rockets, materials);
        materialSet = true;
    }
    rocketPool = RocketPool::Instance();
}

// The claim is the pack's at once: its trigger goes off and it counts as collected, so that it is not offered again,
// while it goes on turning and showing until its last rocket is away.
void SeasonCollectPackJuly4::StartCollectAnimation(int count, int milestones, int collected) {
    // BeginCollect is not used because its SetCollected would stop the turning and hide the pack
    // at once. Its other steps are repeated here, so a change to them there has to be carried
    // over.
    itemsCount = count;
    completedMilestones = milestones;
    itemsCollected = collected;
    StopAni();
    isCollected = true;
    if (triggerCollider) triggerCollider->SetEnabled(false);
    HoldOverlay();
    PrepareBar();
    const std::string name = Object().Name();
    Engine::Tween& sequence = ani.Start(*this);
    // A pack with fewer rockets than `pieces` fires those it has. The times of hiding and closing
    // below are fixed and do not move up for it.
    for (int piece = 0; piece < pieces && piece < static_cast<int>(rockets.size()); ++piece) {
        sequence.At(rocketStep * static_cast<float>(piece)).Call([this, piece, name] {
            FireARocket(rockets[static_cast<std::size_t>(piece)], rocketPool, transitionCamera, name);
        });
    }
    sequence.At(itemHiddenAt).Call([this] { OnItemTransitionFinish(); });
    sequence.At(packGoneAt).Call([this] { OnCollectFinished(); });
}

void SeasonCollectPackJuly4::OnItemTransitionFinish() {
    if (item) item->SetActive(false);
    // The count takes the item's 0.2 s and not the 0.3 s that the base pack uses.
    CountUpBar(SeasonCollectItem::barCountSeconds, barCountDelay);
}

void SeasonCollectPackJuly4::OnCollectFinished() {
    // The base function is not virtual. This one runs because the sequence above is built in this
    // class and so calls it directly.
    SeasonCollectPack::OnCollectFinished();
    // Only now does the turning stop and the pack's object go off; until here just the trigger and
    // the flag had changed.
    SetCollected(true);
}

void SeasonCollectItemBeachToy::Describe(Engine::Fields& fields) {
    SeasonCollectItem::Describe(fields);
    fields("currentToyIndex", currentToyIndex)("currentToyColorIndex", currentToyColorIndex);
}

void SeasonCollectItemBeachToy::SetCurrentToy() {
    const Engine::Ref<Engine::SceneObject> toys = Toys();
    // An index of 0 or more means that a toy has been drawn, so later calls keep it. A negative
    // index stands for no choice yet.
    if (currentToyIndex >= 0 || !toys || toys->GetTransform().ChildCount() == 0) return;
    const Engine::Transform& children = toys->GetTransform();
    currentToyIndex = Engine::Random::Range(0, children.ChildCount());
    for (int index = 0; index < children.ChildCount(); ++index)
        children.Child(index).Object().SetActive(index == currentToyIndex);
    // The colour comes after the choice, because ChangeColors tints the child at currentToyIndex.
    ChangeColors();
}

void SeasonCollectItemBeachToy::ChangeColors() {
    const Engine::Ref<Engine::SceneObject> toys = Toys();
    const auto& colors = BeachToyColors();
    // The colour index is drawn even if there is no toy to tint, so that it is a valid base for
    // the copy's colour in SetDouble.
    currentToyColorIndex = Draw(colors.size());
    if (toys && currentToyIndex >= 0 && currentToyIndex < toys->GetTransform().ChildCount())
        Tint(toys->GetTransform().Child(currentToyIndex).Object(),
             colors[static_cast<std::size_t>(currentToyColorIndex)]);
}

// The pair is two different toys, upside down to each other, and never of one colour.
void SeasonCollectItemBeachToy::SetDouble() {
    SeasonCollectItem::SetDouble();
    SetCurrentToy();
    if (!originalItem || !doubleItem) return;
    // These positions replace the half-unit offsets that the base call gave the pair.
    originalItem->GetTransform().SetLocalPosition(Math::right * -pairSpread);
    Engine::Transform& copy = doubleItem->GetTransform();
    copy.SetLocalPosition(Math::right * pairSpread);
    copy.SetLocalRotation(Math::Euler({0.0f, 0.0f, 180.0f}));
    std::vector<int> options;
    // The copy has the same children in the same order as the original, so leaving out the current
    // index leaves the other toys: with four toys and index 2 shown, the options are 0, 1 and 3.
    for (int index = 0; index < copy.ChildCount(); ++index)
        if (index != currentToyIndex) options.push_back(index);
    if (options.empty()) return;
    const int other = TelvaneX::Utils::RandomFromArray(options);
    for (int index = 0; index < copy.ChildCount(); ++index) copy.Child(index).Object().SetActive(index == other);
    const auto& colors = BeachToyColors();
    // The shift is 3 to 6 and there are seven colours, so it can never come back round to the
    // first one: index 5 with a shift of 4 gives 9 % 7 = 2. A shorter colour list would need a
    // smaller range.
    const int shift = Engine::Random::Range(3, 7);
    Tint(copy.Child(other).Object(),
         colors[static_cast<std::size_t>((currentToyColorIndex + shift) % static_cast<int>(colors.size()))]);
}

void SeasonCollectPackBeachToy::Describe(Engine::Fields& fields) {
    SeasonCollectPack::Describe(fields);
    fields("beachToys", beachToys);
    SeasonFlight::DescribeStartPoses(fields, "BeachToy", StartPoses());
}

void SeasonCollectPackBeachToy::OnEnable() {
    GatherPieces(collectItems, beachToys);
    // Unlike the eggs' materials, these colours are drawn again each time the pack is enabled.
    ChangeColors();
}

void SeasonCollectPackBeachToy::ChangeColors() {
    const auto& colors = BeachToyColors();
    const int count = static_cast<int>(colors.size());
    int at = Engine::Random::Range(0, count);
    // Steps of 1 or 2 through seven colours repeat none within seven toys. Starting at 5 with a
    // step of 2, five toys get 5, 0, 2, 4 and 6.
    const int step = Engine::Random::Range(1, 3);
    for (const auto& piece : beachToys) {
        if (piece) Tint(piece->Object(), colors[static_cast<std::size_t>(at % count)]);
        // The index grows without wrapping and is reduced where it is used. A null toy still uses
        // up its turn.
        at += step;
    }
}

void SeasonCollectItemValentines::Describe(Engine::Fields& fields) {
    SeasonCollectItem::Describe(fields);
    fields("singleItems", singleItems)("multipleItems", multipleItems);
}

void SeasonCollectItemValentines::SetCurrentSingleItem() {
    // Both refs are cleared first, so neither can point at a balloon from an earlier look. The
    // second stays null for a single, which makes the collection launch just one.
    activeBalloon1 = activeBalloon2 = nullptr;
    if (singleItems.empty()) return;
    const int chosen = Draw(singleItems.size());
    for (int index = 0; index < static_cast<int>(singleItems.size()); ++index)
        SetActive(singleItems[static_cast<std::size_t>(index)], index == chosen);
    activeBalloon1 = singleItems[static_cast<std::size_t>(chosen)];
    for (const auto& group : multipleItems) SetActive(group, false);
}

void SeasonCollectItemValentines::SetDouble() {
    // Without groups the single look and its balloon stay as they are; the base class's copied
    // pair is not used here.
    if (multipleItems.empty()) return;
    activeBalloon1 = activeBalloon2 = nullptr;
    for (const auto& single : singleItems) SetActive(single, false);
    const int chosen = Draw(multipleItems.size());
    for (int index = 0; index < static_cast<int>(multipleItems.size()); ++index)
        SetActive(multipleItems[static_cast<std::size_t>(index)], index == chosen);
    const Engine::Ref<Engine::SceneObject>& group = multipleItems[static_cast<std::size_t>(chosen)];
    if (!group || group->GetTransform().ChildCount() < 2) return;
    // The first two children of the group are the balloons that will fly, in that order.
    activeBalloon1 = &group->GetTransform().Child(0).Object();
    activeBalloon2 = &group->GetTransform().Child(1).Object();
}

void SeasonCollectItemValentines::StartCollectAnimation(int count, int milestones, int collected) {
    itemsCount = count;
    completedMilestones = milestones;
    itemsCollected = collected;
    StopAni();
    HoldOverlay();
    if (transitionCamera) {
        // The layer is set on `item` and all under it while the balloons are still its children;
        // once moved to the camera they would no longer be reached this way.
        if (item) MoveToOverlayLayer(*item, *transitionCamera);
        ToOverlay(activeBalloon1, *transitionCamera);
        ToOverlay(activeBalloon2, *transitionCamera);
    }
    // This comes after the balloons have left the item, because switching the object off would
    // hide them along with it.
    SetCollected(true);
    ShowProgress();
    Engine::Tween& sequence = ani.Start(*this);
    // The balloon is read when the callback runs, and FlyBalloon ignores a null one, so the
    // timeline goes on to the bar even when nothing flies.
    sequence.At(0.0f).Call([this] { FlyBalloon(activeBalloon1); });
    float barAt = barAfterLaunch;
    if (activeBalloon2) {
        sequence.At(secondBalloonAfter).Call([this] { FlyBalloon(activeBalloon2); });
        barAt += secondBalloonAfter;
    }
    sequence.At(barAt).Call([this] { OnItemTransitionFinish(); });
    sequence.At(barAt + cameraOffAfterBar).Call([this] { OnCollectFinished(); });
}

void SeasonCollectPackValentines::StartCollectAnimation(int count, int milestones, int collected) {
    itemsCount = count;
    completedMilestones = milestones;
    itemsCollected = collected;
    StopAni();
    HoldOverlay();
    PrepareBar();
    if (transitionCamera) {
        if (item) MoveToOverlayLayer(*item, *transitionCamera);
        // All balloons move over before the pack is switched off below, since the later ones have
        // to stay visible while they wait for their start.
        for (int piece = 0; piece < pieces && piece < static_cast<int>(collectItems.size()); ++piece)
            ToOverlay(collectItems[static_cast<std::size_t>(piece)], *transitionCamera);
    }
    SetCollected(true);
    Engine::Tween& sequence = ani.Start(*this);
    for (int piece = 0; piece < pieces && piece < static_cast<int>(collectItems.size()); ++piece) {
        // Launches are spaced evenly by index: the first goes at once and the third after two
        // steps.
        sequence.At(balloonStep * static_cast<float>(piece)).Call([this, piece] {
            FlyBalloon(collectItems[static_cast<std::size_t>(piece)]);
        });
    }
    // The count is tied to a fixed time and not to a balloon's arrival, because the balloons rise
    // away and never land on the bar.
    sequence.At(itemHiddenAt).Call([this] {
        if (item) item->SetActive(false);
        CountUpBar(SeasonCollectItem::barCountSeconds, barCountDelay);
    });
    sequence.At(cameraOffAt).Call([this] {
        ReleaseOverlay();
        HideProgress();
        // The pack was already marked above; the second call switches it off again should it have
        // been switched on while the balloons flew.
        SetCollected(true);
    });
}

void SeasonCollectBalloonValentines::Fly() {
    Engine::Transform& balloon = GetTransform();
    // The rise is added to the local position, so it follows the parent's up axis. For a balloon
    // moved under the overlay camera that is up on the screen, whichever way the road runs.
    flight.Start(*this)
        .Move(balloon, balloon.LocalPosition() + Math::up * rise, seconds, Engine::Ease::Linear)
        .Call([this] { OnAnimationFinished(); });
}

void SeasonCollectBalloonValentines::OnAnimationFinished() {
    // The balloon no longer belongs to its pickup once it hangs under the camera, so it removes
    // itself when the rise ends.
    Engine::Destroy(Object());
}

void FlyBalloon(const Engine::Ref<Engine::SceneObject>& balloon) {
    if (!balloon) return;
    if (const auto floating = balloon->GetComponent<SeasonCollectBalloonValentines>()) return floating->Fly();
    // A balloon without the flying component is destroyed at once, so it does not stay hanging in
    // front of the overlay camera.
    Engine::Destroy(*balloon);
}

}  // namespace Vessa
