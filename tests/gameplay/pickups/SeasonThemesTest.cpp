#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "gameplay/pickups/season/SeasonThemesHolidays.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using namespace Engine;

class SeasonThemesTest : public EngineTest {};

std::vector<int> ActiveChildren(const Transform& parent) {
    std::vector<int> active;
    for (int index = 0; index < parent.ChildCount(); ++index)
        if (parent.Child(index).Object().IsActiveSelf()) active.push_back(index);
    return active;
}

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
    const std::array lists{&candy.singleItemsMaterials0, &candy.singleItemsMaterials1, &candy.singleItemsMaterials2,
                           &candy.singleItemsMaterials3};
    std::set<int> seen;
    for (int draw = 0; draw < 60; ++draw) {
        for (int index = 0; index < 6; ++index)
            looks.Child(index).Object().GetComponent<Renderer>()->SetSharedMaterial(authored);
        candy.SetCurrentSingleItem();
        const std::vector<int> shown = ActiveChildren(looks);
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
    EXPECT_EQ(seen.size(), 6u);

    const Transform& bowl = candy.multipleItems.front()->GetTransform();
    for (int draw = 0; draw < 30; ++draw) {
        candy.SetDouble();
        EXPECT_TRUE(bowl.Object().IsActiveSelf());
        EXPECT_TRUE(std::ranges::none_of(candy.singleItems, [](const auto& look) { return look->IsActiveSelf(); }));
        const std::vector<int> pair = ActiveChildren(bowl);
        ASSERT_EQ(pair.size(), 2u);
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
    EXPECT_EQ(pack.collectItems.size(), 5u);
    std::set<int> steps;
    for (int draw = 0; draw < 20; ++draw) {
        pack.ChangeColors();
        std::vector<int> colors;
        for (const auto& toy : pack.beachToys) colors.push_back(ColorIndex(*toy));
        ASSERT_TRUE(std::ranges::none_of(colors, [](int color) { return color < 0; }));
        const int step = (colors[1] - colors[0] + 7) % 7;
        steps.insert(step);
        for (std::size_t toy = 1; toy < colors.size(); ++toy) EXPECT_EQ((colors[toy] - colors[toy - 1] + 7) % 7, step);
    }
    EXPECT_EQ(steps, (std::set<int>{1, 2}));

    for (int draw = 0; draw < 10; ++draw) {
        SceneObject& itemRoot = Build(R"({
          "SeasonCollectItemBeachToy": {"item": "Item"},
          "children": [{"name": "Item", "children": [{"name": "Bucket", "MeshRenderer": {}},
            {"name": "Spade", "MeshRenderer": {}}, {"name": "Ball", "MeshRenderer": {}}]}]
        })");
        auto& toy = *itemRoot.GetComponent<SeasonCollectItemBeachToy>();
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
    std::set<const Material*> painted;
    for (const auto& rocket : pack.rockets) painted.insert(rocket->SharedMaterial().get());
    EXPECT_EQ(painted.size(), 5u);

    pack.StartCollectAnimation(38, 0, 5);
    EXPECT_TRUE(pack.isCollected);
    EXPECT_FALSE(pack.triggerCollider->IsEnabled());
    EXPECT_TRUE(root.IsActiveSelf());
    EXPECT_TRUE(pack.isRotating);
    const Quaternion before = pack.item->GetTransform().LocalRotation();
    RunSeconds(0.5f);
    EXPECT_NE(pack.item->GetTransform().LocalRotation(), before);
    EXPECT_EQ(ActiveChildren(pack.item->GetTransform()).size(), 2u);  // three rockets away
    EXPECT_TRUE(pack.isCollected);
    RunSeconds(1.25f);
    EXPECT_FALSE(pack.item->IsActiveSelf());
    EXPECT_TRUE(root.IsActiveSelf());
    RunSeconds(0.4f);
    EXPECT_FALSE(root.IsActiveSelf());
    EXPECT_FALSE(pack.triggerCollider->IsEnabled());
}

// The five balloons leave 0.1 s apart and each is gone a second after it leaves; the pack itself goes at the claim.
TEST_F(SeasonThemesTest, AValentinesPackLetsItsBalloonsFloatOffOneAfterAnother) {
    SceneObject& eye = Build(R"({"name": "Overlay", "Camera": {"enabled": false}})");
    SceneObject& root = Build(R"({
      "SeasonCollectPackValentines": {"item": "Item", "collectItemsOptions": ["Item/Balloons"]},
      "children": [{"name": "Item", "children": [{"name": "Balloons", "children": [
        {"name": "B0", "SeasonCollectBalloonValentines": {}}, {"name": "B1", "SeasonCollectBalloonValentines": {}},
        {"name": "B2", "SeasonCollectBalloonValentines": {}}, {"name": "B3", "SeasonCollectBalloonValentines": {}},
        {"name": "B4"}]}]}]
    })");
    auto& pack = *root.GetComponent<SeasonCollectPackValentines>();
    pack.transitionCamera = eye.GetComponent<Camera>();
    const std::vector<Ref<SceneObject>> balloons = pack.collectItems;
    ASSERT_EQ(balloons.size(), 5u);
    const float startHeight = balloons[0]->GetTransform().LocalPosition().y;

    pack.StartCollectAnimation(0, 0, 5);
    EXPECT_FALSE(root.IsActiveSelf());
    EXPECT_TRUE(pack.transitionCamera->IsEnabled());
    EXPECT_EQ(balloons[0]->GetTransform().Parent(), &eye.GetTransform());
    RunSeconds(0.45f);
    EXPECT_GT(balloons[0]->GetTransform().LocalPosition().y, startHeight + 3.0f);
    EXPECT_FALSE(balloons[4]);  // one that cannot float is gone at its start
    RunSeconds(0.7f);
    EXPECT_FALSE(balloons[0]);
    EXPECT_TRUE(balloons[3]);
    RunSeconds(0.3f);
    EXPECT_FALSE(balloons[3]);
    EXPECT_FALSE(pack.transitionCamera->IsEnabled());
}

}  // namespace
}  // namespace Vessa
