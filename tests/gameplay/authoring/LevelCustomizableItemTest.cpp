/*
 * Builds a customizable item by hand from parts at different depths, bakes it, and checks what the
 * level receives. The parts hang below the item's level object, and baking puts a CustomizableItem
 * on that object which lists them as its children. The order matters throughout: the tree is
 * complete before PrepareForGame is called, and the results are read after the frames that follow.
 */
#include "engine/scene/Scene.h"
#include "foundation/game/Tags.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/items/LevelCustomizableItem.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/CustomizableItem.h"
#include "gameplay/obstacles/PushObject.h"
#include "gameplay/terrain/FixedBox.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class LevelCustomizableItemTest : public EngineTest {
protected:
    // As a member it is made before the test body runs and released after it, so the whole test
    // runs in this mode.
    Engine::Scene::ScopedMode editing{true, false};
};

// Siblings are ordered by the calls to this helper, and the expected list of pieces relies on that
// order.
Engine::SceneObject& Below(Engine::SceneObject& parent, std::string_view name) {
    Engine::SceneObject& object = Engine::SceneObject::Create(std::string(name));
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    return object;
}

TEST_F(LevelCustomizableItemTest, TheBakeGathersEveryPartBelowInOrderAndHandsTheWholeToTheLevel) {
    Level& level = LevelController::GetLevel();
    Engine::SceneObject& itemObject = Engine::SceneObject::Create("arch");
    // The tag on the item decides which list of the level the baked object joins, here
    // hardcoreSectionEntry.
    itemObject.SetTag(Tags::HARDCORE_SECTION);
    auto& item = itemObject.AddComponent<LevelCustomizableItem>();
    item.Refresh();

    Engine::SceneObject& levelObject = item.LevelObject();
    auto& pillar = Below(levelObject, "pillar").AddComponent<FixedBox>();
    // A part deeper down, under a switched-off group, is still one of the pieces; it comes before the later sibling.
    Engine::SceneObject& group = Below(levelObject, "group");
    auto& beam = Below(group, "beam").AddComponent<FixedBox>();
    group.SetActive(false);
    auto& cone = Below(levelObject, "cone").AddComponent<CustomTrafficCone>();

    // The parent is read before the bake, because the level object is expected to move up from the
    // item to the item's own parent.
    const Engine::Transform* itemParent = item.GetTransform().Parent();
    ASSERT_TRUE(itemParent);
    item.PrepareForGame();
    RunFrames();

    EXPECT_EQ(levelObject.Name(), "Customizable Item");
    EXPECT_EQ(levelObject.GetTransform().Parent(), itemParent);
    const CustomizableItem* whole = levelObject.GetComponent<CustomizableItem>();
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->level.Get(), &level);
    // The whole's own part is not among its pieces.
    const std::vector<Engine::Ref<LevelPart>> expected{Engine::Ref<LevelPart>(&pillar), Engine::Ref<LevelPart>(&beam),
                                                       Engine::Ref<LevelPart>(&cone)};
    EXPECT_EQ(whole->children, expected);
    // The pieces are of different classes, so each is cast to the common base to fit into one
    // list.
    for (const LevelPart* part :
         {static_cast<LevelPart*>(&pillar), static_cast<LevelPart*>(&beam), static_cast<LevelPart*>(&cone)}) {
        EXPECT_EQ(part->level.Get(), &level) << part->Object().Name();
    }
    ASSERT_EQ(level.hardcoreSectionEntry.size(), 1u);
    EXPECT_EQ(level.hardcoreSectionEntry[0].Get(), &levelObject);
}

}  // namespace
}  // namespace Vessa
