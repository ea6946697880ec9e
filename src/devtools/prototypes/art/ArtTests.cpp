/*
 * Turns values set on components into visible changes: a floor switched on, a worlds collection
 * filled from tables, and card motions. Filling runs from Update while its flag is set: Refresh
 * writes the items under both containers again each time, whereas RefreshCards3D compares first
 * and rebuilds on a difference. Motions enter through CardMotions, whose Update and named actions
 * lead to the same three virtual methods. CardMotionTest carries them out on its own transform,
 * animator and two tweens, while MultiCardMotionTest queues calls to the cards in its list.
 */
#include "devtools/prototypes/art/ArtTests.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"
#include "flow/finish/UIPachinkoPiggy.h"
#include "flow/worlds/ScreenWorldsCollectionItem.h"
#include "flow/worlds/WorldsCard.h"
#include "foundation/scene/SceneExtensions.h"
#include "progress/worlds/WorldsCollectionSettings.h"

REGISTER_COMPONENT(PigTester);
REGISTER_COMPONENT(WorldsCardsPackTest);
REGISTER_COMPONENT(CardMotionTest);
REGISTER_COMPONENT(MultiCardMotionTest);

namespace {

using Vessa::WorldName;
using Vessa::WorldsCollectionSettings::worldCollectionPlacement;
using Vessa::WorldsCollectionSettings::worldProgression;

// The 3D cards stand in two columns, in rows 1.5 apart, turned to face the camera.
constexpr float evenColumn = 2.4f;
constexpr float oddColumn = 3.6f;
constexpr float topRow = -0.5f;
constexpr float rowStep = 1.5f;
constexpr float cardsDepth = 5.0f;

/// The item on the first child of a container's child, if there is one.
Engine::Ref<Vessa::ScreenWorldsCollectionItem> ItemOf(const Engine::Transform& child) {
    // Child(0) needs at least one child, so an empty slot gives an empty reference. Refresh skips
    // such slots, which means its item lists can be shorter than the containers and their indices
    // need not match the child indices.
    if (child.ChildCount() == 0) return {};
    return child.Child(0).Object().GetComponent<Vessa::ScreenWorldsCollectionItem>();
}

/// A full world, neither chosen nor with cards to claim.
void ShowFull(Vessa::ScreenWorldsCollectionItem& item, WorldName world) {
    // Refresh comes here every frame while its flag is set, so the world is set again only when it
    // differs or the item still has no picture. The calls below are repeated each time.
    if (item.World() != world || !item.worldImage) item.SetWorld(world);
    item.SetProgress(10, 10, true, true);
    item.SetSelected(false);
    item.SetClaimCards(0, 0, true, false);
}

}  // namespace

void PigTester::Describe(Engine::Fields& fields) {
    fields("uiPrefab", uiPrefab);
}

void PigTester::Start() {
    if (uiPrefab && uiPrefab->Floor()) uiPrefab->Floor()->SetActive(true);
}

void WorldsCardsPackTest::Describe(Engine::Fields& fields) {
    fields("season", season)("showCollectionView", showCollectionView)("doRefresh", doRefresh);
    fields("collectionView", collectionView)("collectionItemsContainer", collectionItemsContainer)(
        "cardsSideItemsContainer", cardsSideItemsContainer)("cards3DContainer", cards3DContainer);
}

void WorldsCardsPackTest::Update() {
    // The flag stays set, so that the layout follows the tables while it is looked at.
    if (!doRefresh) return;
    // The exchange stores the season and hands back the one warned of before, which limits the
    // warning to once per change. With season 5 not held and warnedSeason 0, the first frame
    // stores 5, gets 0 and logs; the next gets 5 and stays silent. For the season that is held,
    // the left side is false and warnedSeason keeps its value.
    if (season != Vessa::WorldsCollectionSettings::season && std::exchange(warnedSeason, season) != season) {
        Engine::Log::Warning("The worlds of collection {} are not in the game; collection {} is shown", season,
                             Vessa::WorldsCollectionSettings::season);
    }
    if (collectionView) collectionView->SetActive(showCollectionView);
    Refresh();
}

void WorldsCardsPackTest::Refresh() {
    // Both lists are emptied first because they are refilled on every call and would otherwise
    // grow each frame. They are pushed to together below, so an index means the same world in
    // both.
    collectionItems.clear();
    worldsUIDetails.clear();
    if (collectionItemsContainer) {
        const Engine::Transform& container = collectionItemsContainer->GetTransform();
        // The smaller of the two counts bounds the loop, so surplus children keep what they show
        // and surplus table entries are left out.
        const int count = std::min(container.ChildCount(), static_cast<int>(worldCollectionPlacement.size()));
        for (int i = 0; i < count; ++i) {
            // The placement table holds indices into the progression, not worlds. If its first
            // entry were 3, the first child would show worldProgression[3].
            const WorldName world = worldProgression[static_cast<std::size_t>(worldCollectionPlacement[i])];
            const auto item = ItemOf(container.Child(i));
            if (!item) continue;
            ShowFull(*item, world);
            collectionItems.push_back(item);
            worldsUIDetails.push_back(ResourceHandler::LoadWorldUIDetails(world));
        }
    }
    cardsSideItems.clear();
    if (cardsSideItemsContainer) {
        const Engine::Transform& container = cardsSideItemsContainer->GetTransform();
        const int count = std::min(container.ChildCount(), static_cast<int>(worldProgression.size()));
        for (int i = 0; i < count; ++i) {
            const auto item = ItemOf(container.Child(i));
            if (!item) continue;
            // The side column has no placement table: child i shows the world at place i of the
            // progression.
            ShowFull(*item, worldProgression[static_cast<std::size_t>(i)]);
            cardsSideItems.push_back(item);
        }
    }
    if (cards3DContainer) RefreshCards3D();
}

void WorldsCardsPackTest::RefreshCards3D() {
    // The cards are checked in three steps: none made yet, a different number, then world by world
    // up to the first difference. The reason stays empty when all agree, and that is what the test
    // after the loop relies on.
    const int worlds = static_cast<int>(worldProgression.size());
    std::string reason;
    if (worldsCards.empty()) {
        reason = "Rebuilding 3D cards because worldsCards is null.";
    } else if (static_cast<int>(worldsCards.size()) != worlds) {
        reason = "Rebuilding 3D cards because worldsCards count does not match current world progression.";
    } else {
        for (int i = 0; i < worlds; ++i) {
            const WorldName expected = worldProgression[static_cast<std::size_t>(i)];
            const auto& card = worldsCards[static_cast<std::size_t>(i)];
            // An empty reference in the list counts as the world none, so it shows up as a
            // mismatch wherever the progression expects a real world.
            const WorldName found = card ? card->worldName : WorldName::none;
            if (found == expected) continue;
            reason =
                fmt::format("Rebuilding 3D cards because world at index {} does not match. Expected: {}, Found: {}", i,
                            Engine::EnumName(expected), Engine::EnumName(found));
            break;
        }
    }
    // The child count is checked as well because the list alone can't tell that children were
    // added to or taken from the container. In that case the reason is empty and only the general
    // message below is logged.
    if (reason.empty() && cards3DContainer->ChildCount() == worlds) return;
    if (!reason.empty()) Engine::Log::Info("{}", reason);
    Engine::Log::Info("Rebuilding 3D cards due to mismatch with world progression.");

    // The old children have to go before the new cards are parented, or the child count would no
    // longer equal the number of worlds and the next call would rebuild again.
    TelvaneX::TransformUtils::DestroyImmediateChildren(*cards3DContainer);
    worldsCards.clear();
    for (int i = 0; i < worlds; ++i) {
        const auto card = ResourceHandler::LoadWorldsCard(worldProgression[static_cast<std::size_t>(i)]);
        if (!card) continue;
        Engine::Transform& placed = card->GetTransform();
        placed.SetParent(cards3DContainer.Get(), false);
        // Even places go to the left column, and the integer division puts two cards in each row.
        // Card 0 stands at (2.4, -0.5, 5), card 1 at (3.6, -0.5, 5), and card 5 at (3.6, -3.5, 5),
        // as 5 / 2 is 2 and -0.5 - 1.5 * 2 is -3.5. The place comes from the loop index, so a card
        // that did not load leaves a gap and does not shift the others.
        placed.SetLocalPosition(
            {i % 2 == 0 ? evenColumn : oddColumn, topRow - rowStep * static_cast<float>(i / 2), cardsDepth});
        placed.SetLocalRotation(Math::Euler(0.0f, 180.0f, 0.0f));
        worldsCards.push_back(card);
    }
}

void CardMotions::DescribeActions(std::vector<Action>& actions) {
    // These actions call the virtual methods directly and leave the toggles alone. They hold a
    // plain pointer to this component, so they must not be run after it is gone.
    actions.push_back({"GoToStart", [this] { GoToStart(); }});
    actions.push_back({"GoToFinish", [this] { GoToFinish(); }});
    actions.push_back({"GoToReveal", [this] { GoToReveal(); }});
}

void CardMotions::DescribeToggles(Engine::Fields& fields) {
    fields("goToStart", goToStart)("goToFinish", goToFinish)("goToReveal", goToReveal);
}

void CardMotions::Update() {
    if (goToStart) GoToStart();
    if (goToFinish) GoToFinish();
    if (goToReveal) GoToReveal();
    // Clearing after the calls makes each toggle a single request. A reveal toggle left set would
    // start the reveal anew every frame and never let it advance.
    goToStart = goToFinish = goToReveal = false;
}

void CardMotionTest::Describe(Engine::Fields& fields) {
    fields("animator", animator)("audioSource", audioSource)("revealSpeed", revealSpeed)("soundDelay", soundDelay);
    fields("scaleDelay", scaleDelay)("scaleDuration", scaleDuration)("scaleEase", scaleEase)("scaleFrom", scaleFrom)(
        "scaleTo", scaleTo);
    fields("positionDelay", positionDelay)("positionDuration", positionDuration)("positionEase", positionEase)(
        "positionFrom", positionFrom)("positionTo", positionTo);
    DescribeToggles(fields);
}

// Each of the three motions begins here. A reveal still running would otherwise go on writing
// scale and position over the new pose, and a trigger the animator had not used yet could fire
// after the one set next.
void CardMotionTest::StopMotions() {
    sequenceScale.Kill();
    sequencePosition.Kill();
    // The tweens are stopped before this test, so a card without an animator can still be
    // interrupted.
    if (!animator) return;
    for (const char* trigger : {"GoToStart", "GoToFinish", "Reveal"}) animator->ResetTrigger(trigger);
}

void CardMotionTest::GoToStart() {
    StopMotions();
    if (animator) animator->SetTrigger("GoToStart");
    SetScaleProgress(0);
    SetPositionProgress(0);
}

void CardMotionTest::GoToFinish() {
    StopMotions();
    if (animator) animator->SetTrigger("GoToFinish");
    SetScaleProgress(1);
    SetPositionProgress(1);
}

void CardMotionTest::GoToReveal() {
    StopMotions();
    if (animator) {
        // The speed is written before the trigger so that the reveal starts with the current
        // value.
        animator->SetFloat("RevealSpeed", revealSpeed);
        animator->SetTrigger("Reveal");
    }
    // The card takes its starting pose at once; otherwise it would keep the pose of the last
    // motion throughout the delays.
    SetScaleProgress(0);
    SetPositionProgress(0);
    // Scale and position run in separate tweens, so each has its own delay, duration and easing
    // and they may overlap freely.
    sequenceScale.Start(*this).Wait(scaleDelay).Progress(scaleDuration, scaleEase, [this](float progress) {
        SetScaleProgress(progress);
    });
    sequencePosition.Start(*this)
        .Wait(positionDelay)
        .Progress(positionDuration, positionEase, [this](float progress) { SetPositionProgress(progress); })
        .At(soundDelay)
        .Call([this] { PlaySound(); });
}

void CardMotionTest::SetScaleProgress(float progress) {
    // The clamp holds the scale between its two ends even if an easing overshoots. With the
    // default values, progress 0.5 gives 28.184 + 0.5 * 24.97103, about 40.67, on all three axes.
    GetTransform().SetLocalScale(Vector3(scaleFrom + Math::Clamp01(progress) * (scaleTo - scaleFrom)));
}

void CardMotionTest::SetPositionProgress(float progress) {
    // This sets the world position, so a parent's placement does not shift the path. The default
    // ends are equal, and the card stays at (1, 1, 1) until they are set.
    GetTransform().SetPosition(positionFrom + Math::Clamp01(progress) * (positionTo - positionFrom));
}

void CardMotionTest::PlaySound() {
    if (!audioSource) return;
    // A pitch drawn anew for each play, within five percent of normal, keeps repeated reveals from
    // sounding identical. It overwrites whatever pitch the source had.
    audioSource->pitch = Engine::Random::Range(0.95f, 1.05f);
    audioSource->Play();
}

void MultiCardMotionTest::Describe(Engine::Fields& fields) {
    fields("cards", cards)("interval", interval);
    DescribeToggles(fields);
}

CardMotionTest* MultiCardMotionTest::Card(int index) const {
    if (index < 0 || index >= static_cast<int>(cards.size())) return nullptr;
    return cards[static_cast<std::size_t>(index)].Get();
}

void MultiCardMotionTest::GoToStart() {
    sequence.Start(*this);
    // The loop runs over the fixed six, not the list's size. Each step captures the index and
    // looks the card up when it runs, so a change to the list in between is respected.
    for (int i = 0; i < cardCount; ++i) {
        sequence.Call([this, i] {
            if (CardMotionTest* card = Card(i)) card->GoToStart();
        });
    }
}

void MultiCardMotionTest::GoToFinish() {
    sequence.Start(*this);
    for (int i = 0; i < cardCount; ++i) {
        sequence.Call([this, i] {
            if (CardMotionTest* card = Card(i)) card->GoToFinish();
        });
    }
}

void MultiCardMotionTest::GoToReveal() {
    sequence.Start(*this);
    for (int i = 0; i < cardCount; ++i) {
        // The wait comes before each card but the first, so card i starts after i intervals: at 0,
        // 1, 2, 3, 4 and 5 s with the default. A missing card still uses up its interval.
        if (i > 0) sequence.Wait(interval);
        sequence.Call([this, i] { GoToReveal(i); });
    }
    // The closing wait keeps the sequence running for one more interval after the last card has
    // been started, to 6 s with the default.
    sequence.Wait(interval);
}

void MultiCardMotionTest::GoToReveal(int index) {
    if (CardMotionTest* card = Card(index)) card->GoToReveal();
}
