/*
 * Checks the season and road trip collectables in two respects: how they choose looks, colours and
 * pairs, and how their collect animations run over time. Random choices are drawn many times, and
 * either each draw is held to a rule or the set of all results is compared with the expected one.
 * The timed tests wire a collectable to an overlay camera, an interface camera and a progress bar,
 * claim it with StartCollectAnimation, and then step to chosen moments to compare the pieces
 * showing, the bar's count and whether the overlay is on. BuildStage and Stage supply those
 * cameras and the bar for the season collectables, while the road trip test builds its own because
 * its bar has another type.
 */
#include <algorithm>
#include <set>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "gameplay/pickups/season/RoadTripCollectables.h"
#include "gameplay/pickups/season/SeasonThemesHolidays.h"
#include "support/EngineTest.h"
#include "ui/roadtrip/RoadTripWidgets.h"
#include "ui/season/UISeasonIngameContainer.h"
#include "ui/season/UISeasonWidgets.h"

namespace Vessa {
namespace {

using namespace Engine;

/// The overlay camera over a level's camera, and a season's bar on an interface of its own.
struct Stage {
    // Disabled when the stage is built, so finding it enabled later shows that a flight turned it
    // on.
    Ref<Camera> overlay;
    Ref<Camera> ui;
    Ref<UISeasonIngameContainer> bar;

    [[nodiscard]] int Count() const { return bar->Body()->seasonProgressBar->Amount(); }

    // Fits any collectable with these three fields, and the tests call it before the claim. The
    // road trip's pack keeps its bar in a different field and is wired by hand.
    template <class Collectable>
    void Ready(Collectable& collectable) const {
        collectable.transitionCamera = overlay;
        collectable.targetUICamera = ui;
        collectable.uiSeasonIngameContainer = bar;
    }
};

class SeasonThemesTest : public EngineTest {
protected:
    static Stage BuildStage() {
        SceneObject& root = Build(R"({"children": [
          {"name": "Eye", "Camera": {}, "children": [
            {"name": "Overlay", "layer": "VessaSphereUITransition", "Camera": {"enabled": false}}]},
          {"name": "UICamera", "layer": "UI", "Camera": {"orthographic": true}},
          {"name": "Page", "layer": "UI", "Canvas": {"mode": "Camera", "camera": "UICamera"}, "children": [
            {"name": "Bar", "RectTransform": {"anchor": "Top", "size": [640, 150]}, "UISeasonIngameContainer": {},
             "UISHTAlpha": {"showDuration": 0.2, "hideDuration": 0.2},
             "children": [{"name": "Body", "UISeasonIngameProgress": {"seasonProgressBar": "Count"}, "children": [
               {"name": "Count", "UISeasonProgressBar": {"progressLabel": "Label", "progressSlider": "Track",
                                                         "progressHandle": "Track/Handle"},
                "children": [{"name": "Label", "Text": {}},
                             {"name": "Track", "Slider": {"enabled": false}, "children": [{"name": "Handle", "RectTransform": {}}]}]}]}]}]}]})");
        const Transform& at = root.GetTransform();
        // These paths follow the names given in the JSON above, so a node renamed there has to be
        // renamed here too.
        return {.overlay = at.Find("Eye/Overlay")->Object().GetComponent<Camera>(),
                .ui = at.Find("UICamera")->Object().GetComponent<Camera>(),
                .bar = at.Find("Page/Bar")->Object().GetComponent<UISeasonIngameContainer>()};
    }
};

// Lists the children by index, lowest first, which the pair checks rely on. It looks at each
// child's own flag, so a parent that is switched off does not hide them.
std::vector<int> ActiveChildren(const Transform& parent) {
    std::vector<int> active;
    for (int index = 0; index < parent.ChildCount(); ++index)
        if (parent.Child(index).Object().IsActiveSelf()) active.push_back(index);
    return active;
}

// Finds the colour by exact equality and gives -1 for one outside the list, so callers rule that
// out before they calculate with the result.
int ColorIndex(const Renderer& renderer) {
    const auto& colors = BeachToyColors();
    const Color shown = renderer.SharedMaterial()->MainColor();
    const auto found = std::ranges::find_if(colors, [&](const Color& color) { return color == shown; });
    return found == colors.end() ? -1 : static_cast<int>(found - colors.begin());
}

// The wrappers are drawn from the look's own list for the first four looks; the ones after keep theirs. A pair is
// always two neighbours of the group in child order, the last followed by the first.
TEST_F(SeasonThemesTest, ACandyWearsItsLooksWrapperAndAPairIsTwoNeighbours) {
    SceneObject& root = Build(R"({
      "SeasonCollectItemHalloweenCandies": {"item": "Item",
        "singleItems": ["Item/S0", "Item/S1", "Item/S2", "Item/S3", "Item/S4", "Item/S5"], "multipleItems": ["Item/Bowl"],
        "singleItemsMaterials0": ["FF0000"], "singleItemsMaterials1": ["00FF00"], "singleItemsMaterials2": ["0000FF"],
        "singleItemsMaterials3": ["FFFF00"]},
      "children": [{"name": "Item", "children": [
        {"name": "S0", "MeshRenderer": {}}, {"name": "S1", "MeshRenderer": {}}, {"name": "S2", "MeshRenderer": {}},
        {"name": "S3", "MeshRenderer": {}}, {"name": "S4", "MeshRenderer": {}}, {"name": "S5", "MeshRenderer": {}},
        {"name": "Bowl", "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}]}]
    })");
    auto& candy = *root.GetComponent<SeasonCollectItemHalloweenCandies>();
    const Transform& looks = candy.item->GetTransform();
    const auto authored = Material::Default();
    // One list for each of the looks 0 to 3, in the same order, so a look's index also picks its
    // list. Each holds a single material, which leaves no doubt about the one to expect.
    const std::array lists{&candy.singleItemsMaterials0, &candy.singleItemsMaterials1, &candy.singleItemsMaterials2,
                           &candy.singleItemsMaterials3};
    std::set<int> seen;
    for (int draw = 0; draw < 60; ++draw) {
        // Every look gets its plain material back before each draw. Otherwise a wrapper left from
        // an earlier draw could pass for a fresh one, and a change to looks 4 and 5 could not be
        // told.
        for (int index = 0; index < 6; ++index)
            looks.Child(index).Object().GetComponent<Renderer>()->SetSharedMaterial(authored);
        candy.SetCurrentSingleItem();
        const std::vector<int> shown = ActiveChildren(looks);
        // The bowl is a child of the same item, so a single active child also means that the bowl
        // is off.
        ASSERT_EQ(shown.size(), 1u);
        const int index = shown.front();
        seen.insert(index);
        const auto material = looks.Child(index).Object().GetComponent<Renderer>()->SharedMaterial();
        if (index < 4) {
            EXPECT_EQ(material, lists[static_cast<std::size_t>(index)]->front()) << index;
        } else {
            EXPECT_EQ(material, authored) << index;
        }
    }
    // If all six looks are equally likely, sixty draws miss one of them only about once in ten
    // thousand runs.
    EXPECT_EQ(seen.size(), 6u);

    const Transform& bowl = candy.multipleItems.front()->GetTransform();
    for (int draw = 0; draw < 30; ++draw) {
        candy.SetDouble();
        EXPECT_TRUE(bowl.Object().IsActiveSelf());
        EXPECT_TRUE(std::ranges::none_of(candy.singleItems, [](const auto& look) { return look->IsActiveSelf(); }));
        const std::vector<int> pair = ActiveChildren(bowl);
        ASSERT_EQ(pair.size(), 2u);
        // The indices come in rising order, so the last piece followed by the first appears as 0
        // and 2 and needs a case of its own.
        const bool neighbours = pair[1] - pair[0] == 1 || (pair[0] == 0 && pair[1] == 2);
        EXPECT_TRUE(neighbours) << pair[0] << ", " << pair[1];
    }
}

// The pack's five toys step through the colours by one or by two, round the end of the list; a pair of toys is two
// different toys, never of one colour.
TEST_F(SeasonThemesTest, BeachToysTakeNeighbouringColoursAndAPairTwoDifferentToys) {
    SceneObject& root = Build(R"({
      "SeasonCollectPackBeachToy": {"item": "Item", "beachToys": ["Item/T0", "Item/T1", "Item/T2", "Item/T3", "Item/T4"]},
      "children": [{"name": "Item", "children": [{"name": "T0", "MeshRenderer": {}}, {"name": "T1", "MeshRenderer": {}},
        {"name": "T2", "MeshRenderer": {}}, {"name": "T3", "MeshRenderer": {}}, {"name": "T4", "MeshRenderer": {}}]}]
    })");
    auto& pack = *root.GetComponent<SeasonCollectPackBeachToy>();
    // The JSON names only the toys, so the pack has to have filled this list from them.
    EXPECT_EQ(pack.collectItems.size(), 5u);
    std::set<int> steps;
    for (int draw = 0; draw < 20; ++draw) {
        pack.ChangeColors();
        std::vector<int> colors;
        for (const auto& toy : pack.beachToys) colors.push_back(ColorIndex(*toy));
        // Has to come before the steps are worked out, as a -1 would still give a believable
        // number there.
        ASSERT_TRUE(std::ranges::none_of(colors, [](int color) { return color < 0; }));
        // The list has seven colours. Adding 7 keeps the difference from going negative, since %
        // keeps the sign in C++: from colour 6 to colour 0 it is (0 - 6 + 7) % 7 = 1.
        const int step = (colors[1] - colors[0] + 7) % 7;
        steps.insert(step);
        // One step holds for the whole pack: starting at colour 5 with a step of 2, the toys wear
        // 5, 0, 2, 4 and 6.
        for (std::size_t toy = 1; toy < colors.size(); ++toy) EXPECT_EQ((colors[toy] - colors[toy - 1] + 7) % 7, step);
    }
    // Both steps have to turn up. With even chances, twenty draws would show only one of them
    // about once in half a million runs.
    EXPECT_EQ(steps, (std::set<int>{1, 2}));

    // Each pass builds a new item, because SetDouble splits it into an original and a copy.
    for (int draw = 0; draw < 10; ++draw) {
        SceneObject& itemRoot = Build(R"({
          "SeasonCollectItemBeachToy": {"item": "Item"},
          "children": [{"name": "Item", "children": [{"name": "Bucket", "MeshRenderer": {}},
            {"name": "Spade", "MeshRenderer": {}}, {"name": "Ball", "MeshRenderer": {}}]}]
        })");
        auto& toy = *itemRoot.GetComponent<SeasonCollectItemBeachToy>();
        // Read before the doubling, since the original has to go on showing this same toy
        // afterwards.
        const int first = toy.currentToyIndex;
        toy.SetDouble();
        ASSERT_TRUE(toy.originalItem && toy.doubleItem);
        EXPECT_EQ(ActiveChildren(toy.originalItem->GetTransform()), std::vector<int>{first});
        const auto& firstToy = *toy.originalItem->GetTransform().Child(first).Object().GetComponent<Renderer>();
        EXPECT_EQ(ColorIndex(firstToy), toy.currentToyColorIndex);
        const std::vector<int> second = ActiveChildren(toy.doubleItem->GetTransform());
        ASSERT_EQ(second.size(), 1u);
        EXPECT_NE(second.front(), first);
        const auto& copyToy = *toy.doubleItem->GetTransform().Child(second.front()).Object().GetComponent<Renderer>();
        // Counted forwards from the original's colour, round the seven: original 5 and copy 1 give
        // (1 - 5 + 7) % 7 = 3. A shift of 0 would be the same colour, and 1 or 2 would be too
        // close a neighbour.
        const int shift = (ColorIndex(copyToy) - toy.currentToyColorIndex + 7) % 7;
        EXPECT_GE(shift, 3);
        EXPECT_LE(shift, 6);
    }
}

// Once claimed the pack can no longer be touched, though it turns on and shows until its last rocket is away; its
// root goes with the rockets' bar count, and the pack itself a little later.
TEST_F(SeasonThemesTest, AJuly4PackIsTakenAtItsClaimAndGoesOnceItsRocketsAreAway) {
    SceneObject& root = Build(R"({
      "SeasonCollectPackJuly4": {"triggerCollider": ".", "item": "Item",
        "rockets": ["Item/R0", "Item/R1", "Item/R2", "Item/R3", "Item/R4"],
        "materials": ["FF0000", "00FF00", "0000FF", "FFFFFF", "FFFF00"]},
      "SphereCollider": {"radius": 1, "isTrigger": true},
      "children": [{"name": "Item", "children": [{"name": "R0", "MeshRenderer": {}}, {"name": "R1", "MeshRenderer": {}},
        {"name": "R2", "MeshRenderer": {}}, {"name": "R3", "MeshRenderer": {}}, {"name": "R4", "MeshRenderer": {}}]}]
    })");
    auto& pack = *root.GetComponent<SeasonCollectPackJuly4>();
    // Holds the materials by address, so five entries mean that no two rockets share one.
    std::set<const Material*> painted;
    for (const auto& rocket : pack.rockets) painted.insert(rocket->SharedMaterial().get());
    EXPECT_EQ(painted.size(), 5u);

    pack.StartCollectAnimation(38, 0, 5);
    // No frame has run since the claim, so the collider is already off when the call returns, and
    // a second touch in the same frame finds nothing.
    EXPECT_TRUE(pack.isCollected);
    EXPECT_FALSE(pack.triggerCollider->IsEnabled());
    EXPECT_TRUE(root.IsActiveSelf());
    EXPECT_TRUE(pack.isRotating);
    const Quaternion before = pack.item->GetTransform().LocalRotation();
    RunSeconds(0.5f);
    EXPECT_NE(pack.item->GetTransform().LocalRotation(), before);
    EXPECT_EQ(ActiveChildren(pack.item->GetTransform()).size(), 2u);  // three rockets away
    EXPECT_TRUE(pack.isCollected);
    // Now 1.75 s after the claim: the item with the rockets is hidden, but the root has to stay on
    // for the rest of the sequence. By 2.15 s the root is off too.
    RunSeconds(1.25f);
    EXPECT_FALSE(pack.item->IsActiveSelf());
    EXPECT_TRUE(root.IsActiveSelf());
    RunSeconds(0.4f);
    EXPECT_FALSE(root.IsActiveSelf());
    // Checked again at the end, since nothing in the sequence may turn the collider back on.
    EXPECT_FALSE(pack.triggerCollider->IsEnabled());
}

// The five balloons leave 0.1 s apart and each is gone a second after it leaves; the pack itself goes at the claim.
TEST_F(SeasonThemesTest, AValentinesPackLetsItsBalloonsFloatOffOneAfterAnother) {
    SceneObject& eye = Build(R"({"name": "Overlay", "Camera": {"enabled": false}})");
    // There is just one option to choose from, so the pack's pieces are known. B4 has no balloon
    // component, to show what happens to a piece that cannot float.
    SceneObject& root = Build(R"({
      "SeasonCollectPackValentines": {"item": "Item", "collectItemsOptions": ["Item/Balloons"]},
      "children": [{"name": "Item", "children": [{"name": "Balloons", "children": [
        {"name": "B0", "SeasonCollectBalloonValentines": {}}, {"name": "B1", "SeasonCollectBalloonValentines": {}},
        {"name": "B2", "SeasonCollectBalloonValentines": {}}, {"name": "B3", "SeasonCollectBalloonValentines": {}},
        {"name": "B4"}]}]}]
    })");
    auto& pack = *root.GetComponent<SeasonCollectPackValentines>();
    pack.transitionCamera = eye.GetComponent<Camera>();
    // A list of the test's own, so each balloon can still be asked for after the claim. A Ref
    // tests false once its object is gone, which the checks below use.
    const std::vector<Ref<SceneObject>> balloons = pack.collectItems;
    ASSERT_EQ(balloons.size(), 5u);
    const float startHeight = balloons[0]->GetTransform().LocalPosition().y;

    pack.StartCollectAnimation(0, 0, 5);
    EXPECT_FALSE(root.IsActiveSelf());
    EXPECT_TRUE(pack.transitionCamera->IsEnabled());
    // The balloon has moved under the camera, so it is not switched off along with the pack's
    // root.
    EXPECT_EQ(balloons[0]->GetTransform().Parent(), &eye.GetTransform());
    RunSeconds(0.45f);
    EXPECT_GT(balloons[0]->GetTransform().LocalPosition().y, startHeight + 3.0f);
    EXPECT_FALSE(balloons[4]);  // one that cannot float is gone at its start
    // Now at 1.15 s. Balloon 0 left at once and was gone at 1.0 s, while balloon 3 left at 0.3 s
    // and lasts until 1.3 s.
    RunSeconds(0.7f);
    EXPECT_FALSE(balloons[0]);
    EXPECT_TRUE(balloons[3]);
    // At 1.45 s the last balloon has gone as well, and the camera has to go off with nothing left
    // to show.
    RunSeconds(0.3f);
    EXPECT_FALSE(balloons[3]);
    EXPECT_FALSE(pack.transitionCamera->IsEnabled());
}

// The shipped arctic pack flies as every pack of five does: a piece 0.12 s after another, each for 0.8 s, the bar
// counting five once the last has landed and going 1.4 s later. The doubled rocket goes up 0.2 s after the first and
// the bar counts two once both are away.
TEST_F(SeasonThemesTest, APackOfFiveAndADoubledRocketKeepTheirTimes) {
    const Stage stage = BuildStage();
    struct Moment {
        // Seconds since the claim. The loops run only the difference from the moment before, so
        // the entries have to be in rising order.
        float at;
        int showing;  // pieces of the pack, or rockets of the pair
        int fewest;   // on the bar
        int most;
        bool overlayOn;
    };

    SceneObject& packRoot = Build(R"({"use": "Prefabs/_Season/Arctic/CollectPack"})");
    auto& pack = *packRoot.GetComponent<SeasonCollectPackArctic>();
    stage.Ready(pack);
    ASSERT_GE(pack.collectItems.size(), 5u);
    // The pack may hold more than five pieces, but the claim asks for five, and the first five are
    // the ones that fly.
    const std::vector<Ref<SceneObject>> pieces(pack.collectItems.begin(), pack.collectItems.begin() + 5);
    // The bar starts from the first number and rises by the last: 38 and 5 end at 43.
    pack.StartCollectAnimation(38, 0, 5);
    EXPECT_FALSE(packRoot.IsActiveSelf());
    for (const auto& piece : pieces) EXPECT_EQ(piece->GetTransform().Parent(), &stage.overlay->GetTransform());
    float now = 0.0f;
    // The pieces leave at 0, 0.12, 0.24, 0.36 and 0.48 s and land at 0.8, 0.92, 1.04, 1.16 and
    // 1.28 s, so one is left at 1.2 s and none at 1.33 s. The bar goes at 1.28 + 1.4 = 2.68 s,
    // between the last two moments. Pieces still waiting to leave count as showing.
    for (const Moment& moment : {Moment{0.05f, 5, 38, 38, true},
                                 {0.7f, 5, 38, 38, true},
                                 {1.2f, 1, 38, 38, true},
                                 {1.33f, 0, 38, 38, true},
                                 {1.53f, 0, 39, 42, true},
                                 {1.72f, 0, 43, 43, true},
                                 {2.62f, 0, 43, 43, true},
                                 {2.74f, 0, 43, 43, false}}) {
        RunSeconds(moment.at - now);
        now = moment.at;
        const auto flying = std::ranges::count_if(pieces, [](const auto& piece) { return piece->IsActiveSelf(); });
        EXPECT_EQ(flying, moment.showing) << moment.at;
        // While the bar is running up its exact number depends on the frame, so a range is
        // checked. At rest both ends of the range are the same.
        EXPECT_GE(stage.Count(), moment.fewest) << moment.at;
        EXPECT_LE(stage.Count(), moment.most) << moment.at;
        EXPECT_EQ(stage.overlay->IsEnabled(), moment.overlayOn) << moment.at;
        EXPECT_EQ(stage.bar->isVisible, moment.overlayOn) << moment.at;
    }

    auto& rocket = *Build(R"({"use": "Prefabs/_Season/July4/CollectItem"})").GetComponent<SeasonCollectItemJuly4>();
    stage.Ready(rocket);
    rocket.SetDouble();
    ASSERT_TRUE(rocket.rocket2);
    // The bar still reads 43 from the pack. The claim has to set it back to 10, which the first
    // moment below checks.
    rocket.StartCollectAnimation(10, 0, 2);
    const Ref<SceneObject> pair = rocket.item;
    // The rocket's times count from its own claim, so the clock starts again.
    now = 0.0f;
    for (const Moment& moment : {Moment{0.1f, 1, 10, 10, true},
                                 {0.3f, 0, 10, 10, true},
                                 {0.83f, 0, 10, 10, true},
                                 {0.9f, 0, 10, 10, true},
                                 {1.07f, 0, 10, 11, true},
                                 {1.13f, 0, 11, 11, true},
                                 {1.2f, 0, 12, 12, false}}) {
        RunSeconds(moment.at - now);
        now = moment.at;
        // Adds up the rockets that are switched off, each giving 1, so 2 minus this is the number
        // still waiting.
        const int up = !rocket.rocket->Object().IsActiveSelf() + !rocket.rocket2->Object().IsActiveSelf();
        EXPECT_EQ(2 - up, moment.showing) << moment.at;
        // The item goes off at about 0.866 s, which the moments at 0.83 and 0.9 s enclose.
        EXPECT_EQ(pair->IsActiveSelf(), moment.at < 0.866f) << moment.at;
        EXPECT_GE(stage.Count(), moment.fewest) << moment.at;
        EXPECT_LE(stage.Count(), moment.most) << moment.at;
        EXPECT_EQ(stage.overlay->IsEnabled(), moment.overlayOn) << moment.at;
        EXPECT_EQ(stage.bar->isVisible, moment.overlayOn) << moment.at;
    }
}

// The overlay is shared by every flight over the HUD: a rocket that lands while a pack's pieces are still in the air
// leaves it on, and it goes only when the pack has done too.
TEST_F(SeasonThemesTest, OneCollectionEndingLeavesTheOverlayToAnotherStillUnderWay) {
    const Stage stage = BuildStage();
    auto& pack = *Build(R"({"use": "Prefabs/_Season/Arctic/CollectPack"})").GetComponent<SeasonCollectPackArctic>();
    auto& rocket = *Build(R"({"use": "Prefabs/_Season/July4/CollectItem"})").GetComponent<SeasonCollectItemJuly4>();
    stage.Ready(pack);
    stage.Ready(rocket);
    // Both claims are made in the same frame on the same stage. The pack runs until about 2.68 s,
    // far longer than the single rocket.
    pack.StartCollectAnimation(20, 0, 5);
    rocket.StartCollectAnimation(20, 0, 1);
    RunSeconds(1.5f);  // the rocket has done
    EXPECT_TRUE(stage.overlay->IsEnabled());
    // That makes 2.8 s in all, just past the pack's end.
    RunSeconds(1.3f);  // and the pack
    EXPECT_FALSE(stage.overlay->IsEnabled());
}

// The road trip's four pieces leave 0.12 s apart, each for 0.8 s, so the bar counts four once the last has landed at
// 1.16 s and is still on show when it has done; the overlay and the bar go at 2.56 s.
TEST_F(SeasonThemesTest, TheRoadTripsPackSendsItsPiecesAShortStepApart) {
    SceneObject& root = Build(R"({"children": [
      {"name": "Eye", "Camera": {}, "children": [
        {"name": "Overlay", "layer": "VessaSphereUITransition", "Camera": {"enabled": false}}]},
      {"name": "UICamera", "layer": "UI", "Camera": {"orthographic": true}},
      {"name": "Page", "layer": "UI", "Canvas": {"mode": "Camera", "camera": "UICamera"}, "children": [
        {"name": "Bar", "use": "Prefabs/_UI/RoadTrip/IngameProgress"}]}]})");
    const Transform& at = root.GetTransform();
    const auto overlay = at.Find("Eye/Overlay")->Object().GetComponent<Camera>();
    // This bar comes from a prefab and is of another type than the season's, so Stage cannot hold
    // it.
    const auto bar = at.Find("Page/Bar")->Object().GetComponent<UIRoadTripIngameProgress>();
    SceneObject& packRoot = Build(R"({"use": "Prefabs/_RoadTrip/CollectPack1"})");
    auto& pack = *packRoot.GetComponent<RoadTripCollectPack>();
    pack.transitionCamera = overlay;
    pack.targetUICamera = at.Find("UICamera")->Object().GetComponent<Camera>();
    pack.roadTripIngameProgress = bar;
    pack.StartCollectAnimation(12, 0, 4);
    ASSERT_EQ(pack.items.size(), 4u);
    // Copied after the claim, and the four references are followed to the end whatever the pack
    // does with its own list.
    const std::vector<Ref<Transform>> pieces = pack.items;
    struct Moment {
        float at;
        int showing;
        int fewest;
        int most;
        bool on;
    };
    float now = 0.0f;
    // The landings at 0.8, 0.92, 1.04 and 1.16 s each fall between two of these moments, so the
    // number showing drops by one at a time. The count then runs from 12 to 16, and the end at
    // 1.16 + 1.4 = 2.56 s lies between the last two.
    for (const Moment& moment : {Moment{0.05f, 4, 12, 12, true},
                                 {0.85f, 3, 12, 12, true},
                                 {0.97f, 2, 12, 12, true},
                                 {1.09f, 1, 12, 12, true},
                                 {1.2f, 0, 12, 12, true},
                                 {1.45f, 0, 13, 15, true},
                                 {1.6f, 0, 16, 16, true},
                                 {2.5f, 0, 16, 16, true},
                                 {2.6f, 0, 16, 16, false}}) {
        RunSeconds(moment.at - now);
        now = moment.at;
        const auto flying =
            std::ranges::count_if(pieces, [](const auto& piece) { return piece->Object().IsActiveSelf(); });
        EXPECT_EQ(flying, moment.showing) << moment.at;
        const int count = bar->progressBar->Amount();
        EXPECT_GE(count, moment.fewest) << moment.at;
        EXPECT_LE(count, moment.most) << moment.at;
        EXPECT_EQ(overlay->IsEnabled(), moment.on) << moment.at;
        EXPECT_EQ(bar->isVisible, moment.on) << moment.at;
    }
}

// A pair of eggs never starts on the last shell, and its copy wears one one to three further on, round the end of
// the list: over four shells the first on shell 2 and a step of 3 give the copy shell 1. A template sets where each
// piece of a pack starts by that piece's own name, and the road trip's pack has four of them.
TEST_F(SeasonThemesTest, AnEggPairStepsThroughItsShellsAndATemplateNamesEachPiecesStart) {
    // Three first shells with three steps each make nine pairs. A step is never the full four, so
    // no pair has the same shell twice.
    std::set<std::pair<int, int>> expected;
    for (int first = 0; first < 3; ++first)
        for (int step = 1; step <= 3; ++step) expected.emplace(first, (first + step) % 4);
    std::set<std::pair<int, int>> seen;
    // With nine equally likely pairs, 150 draws leave one out less than once in a million runs, so
    // the sets can be compared for equality.
    for (int draw = 0; draw < 150; ++draw) {
        auto& egg = *Build(R"({
          "SeasonCollectItemEgg": {"item": "Item", "egg": "Item/Egg", "materials": ["FF0000", "00FF00", "0000FF", "FFFF00"]},
          "children": [{"name": "Item", "children": [{"name": "Egg", "MeshRenderer": {}}]}]
        })")
                         .GetComponent<SeasonCollectItemEgg>();
        egg.SetDouble();
        ASSERT_TRUE(egg.doubleItem);
        // Gives a material's place in the egg's own list. One that is not in the list gives 4,
        // which is in no expected pair and so fails the comparison.
        const auto shell = [&](const Renderer& renderer) {
            const auto found = std::ranges::find(egg.materials, renderer.SharedMaterial());
            return static_cast<int>(found - egg.materials.begin());
        };
        const auto copy = egg.doubleItem->GetTransform().Child(0).Object().GetComponent<Renderer>();
        seen.emplace(shell(*egg.egg), shell(*copy));
    }
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(seen.contains({2, 1}));

    // Each template sets the start position of the pack's last piece and the start scale of its
    // first. Pieces are numbered from 0, so the last is 4 in a pack of five and 3 in the road
    // trip's.
    const struct {
        const char* json;
        const char* position;
        const char* scale;
    } packs[] = {
        {R"({"SeasonCollectPackArctic": {"aniStartPositionCollectItem4": [1, 2, 3], "aniStartScaleCollectItem0": [2, 2, 2]}})",
         "aniStartPositionCollectItem4", "aniStartScaleCollectItem0"},
        {R"({"SeasonCollectPackEgg": {"aniStartPositionEgg4": [1, 2, 3], "aniStartScaleEgg0": [2, 2, 2]}})",
         "aniStartPositionEgg4", "aniStartScaleEgg0"},
        {R"({"SeasonCollectPackBeachToy": {"aniStartPositionBeachToy4": [1, 2, 3], "aniStartScaleBeachToy0": [2, 2, 2]}})",
         "aniStartPositionBeachToy4", "aniStartScaleBeachToy0"},
        {R"({"RoadTripCollectPack": {"aniStartPositionEgg3": [1, 2, 3], "aniStartScaleEgg0": [2, 2, 2]}})",
         "aniStartPositionEgg3", "aniStartScaleEgg0"},
    };
    for (const auto& pack : packs) {
        SceneObject& root = Build(pack.json);
        // Asking for the shared base type finds the component of all four packs. The fields are
        // written back to JSON, so the check covers the name used for saving as well as the one
        // for loading.
        const Json fields = Fields::Of(*root.GetComponent<SeasonCollectPack>()).Write();
        EXPECT_EQ(fields[pack.position], WriteValue(Vector3{1.0f, 2.0f, 3.0f})) << pack.position;
        // A single number fills all three parts of the vector, matching the [2, 2, 2] in the
        // template.
        EXPECT_EQ(fields[pack.scale], WriteValue(Vector3{2.0f})) << pack.scale;
    }
    try {
        // The same name is accepted by the egg pack, which has five pieces. Here the build has to
        // throw, and the message has to name the field, so that an unrelated error does not pass.
        Build(R"({"RoadTripCollectPack": {"aniStartPositionEgg4": [1, 2, 3]}})");
        ADD_FAILURE() << "the road trip's pack has no fifth piece";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("aniStartPositionEgg4: unknown field"));
    }
}

}  // namespace
}  // namespace Vessa
