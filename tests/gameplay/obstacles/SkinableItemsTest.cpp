/*
 * Tests the items whose look comes from a skin: swinging ones, ones that travel a path, and a
 * propeller and a crate. Make puts an item in the level, Refresh shows it as it stands at the
 * start of its schedule, and PrepareForGame bakes it. The bake has to carry over settings and
 * register the part in the level's list, while leaving out what was there only to preview. Parts
 * are fetched from their items before the bake and checked afterwards.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/items/skinned/LevelSkinableBarrier.h"
#include "gameplay/authoring/items/skinned/LevelSkinableCrate.h"
#include "gameplay/authoring/items/skinned/LevelSkinableHammer.h"
#include "gameplay/authoring/items/skinned/LevelSkinablePropeller.h"
#include "gameplay/authoring/items/skinned/LevelSkinableSlider.h"
#include "gameplay/authoring/items/skinned/LevelSkinableSpike.h"
#include "gameplay/level/Level.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class SkinableItemsTest : public EngineTest {
protected:
    Engine::Scene::ScopedMode editing{true, false};

    // ParentLevel comes before the item is created, so that a level is there for it.
    template <class Item>
    Item& Make(std::string_view name) {
        LevelController::ParentLevel();
        return Engine::SceneObject::Create(std::string(name)).AddComponent<Item>();
    }
};

TEST_F(SkinableItemsTest, SwingingPiecesShowTheirSkinAtTheirStartAngleAndBakeUnturnedWithoutIt) {
    auto& hammer = Make<LevelSkinableHammer>("hammer");
    auto& barrier = Make<LevelSkinableBarrier>("barrier");
    hammer.skin = SkinsHammer::Toy;
    // Each row is a start, the hammer's angle and the barrier's. The hammer swings from 15 to -15,
    // so 0.5 gives 15 - 30 * 0.5 = 0, and the barrier opens from 0 to 90, so 0.5 gives 45. A start
    // of 2 is held to 1.
    const std::vector<std::tuple<float, float, float>> starts{
        {0.5f, 0.0f, 45.0f}, {0.0f, 15.0f, 0.0f}, {1.0f, -15.0f, 90.0f}, {2.0f, -15.0f, 90.0f}};
    for (const auto& [startT, hammerAngle, barrierAngle] : starts) {
        hammer.schedule.startT = barrier.schedule.startT = startT;
        hammer.Refresh();
        barrier.Refresh();
        const Vector3 hammerAlong = Math::Euler({0.0f, hammerAngle, 0.0f}) * Math::forward;
        const Vector3 barrierAlong = Math::Euler({0.0f, barrierAngle, 0.0f}) * Math::forward;
        EXPECT_THAT(hammer.Holder().GetTransform().LocalRotation() * Math::forward, IsNear(hammerAlong, 1e-5f))
            << startT;
        EXPECT_THAT(barrier.Holder().GetTransform().LocalRotation() * Math::forward, IsNear(barrierAlong, 1e-5f))
            << startT;
    }
    SkinableHammer& part = hammer.Skinable();
    ASSERT_TRUE(part.Handler().loadedSkin);
    EXPECT_EQ(part.Handler().loadedSkin->Name(), "SkinableHammerToy");

    hammer.skinLocked = true;
    hammer.lenght = 4.0f;
    hammer.schedule.startT = 0.0f;  // previewed at 15 degrees
    hammer.Refresh();
    hammer.GetTransform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    // Read after the item is turned, and from the level object rather than the holder, so it has
    // the 30 degrees but not the 15 of the preview.
    const Quaternion itemTurn = hammer.LevelObject().GetTransform().Rotation();
    const std::string itemName = hammer.Name();
    hammer.PrepareForGame();
    RunFrames();
    Level& level = LevelController::GetLevel();
    ASSERT_EQ(level.skinableHammers.size(), 1u);
    EXPECT_EQ(level.skinableHammers.front(), Engine::Ref<SkinableHammer>(part));
    EXPECT_EQ(part.Name(), itemName);
    // The baked part must face as the item does; a preview left in would turn it 15 degrees
    // further.
    EXPECT_THAT(part.GetTransform().Rotation() * Math::forward, IsNear(itemTurn * Math::forward, 1e-5f));
    // The skin shown while editing is unloaded by the bake, though the choice to lock it is kept.
    EXPECT_FALSE(part.Handler().loadedSkin);
    EXPECT_TRUE(part.skinLocked);
    EXPECT_FLOAT_EQ(part.lenght, 4.0f);
    ASSERT_TRUE(part.rigidbody);
    EXPECT_TRUE(part.rigidbody->IsKinematic());
    // The preview is gone from the pose, but the swing's own angle must still be 15.
    EXPECT_FLOAT_EQ(part.rotationAngle, 15.0f);
}

TEST_F(SkinableItemsTest, APropellerLosesAStrayChildAndACrateShowsItsSizeUntilTheBake) {
    auto& propeller = Make<LevelSkinablePropeller>("propeller");
    propeller.Refresh();
    // Put in front of the real child, so that a clean-up which simply kept the first child would
    // keep the wrong one.
    Engine::SceneObject::Create("stray", &propeller.GetTransform()).GetTransform().SetAsFirstSibling();
    propeller.Refresh();
    ASSERT_EQ(propeller.GetTransform().ChildCount(), 1);
    EXPECT_EQ(propeller.GetTransform().Children().front()->Object().Name(), "LevelObject");

    auto& crate = Make<LevelSkinableCrate>("crate");
    crate.size = {2.0f, 3.0f};
    crate.showSizeGuide = true;
    crate.Refresh();
    // Held as a Ref, so that after the bake it can show that the marker still exists and is merely
    // switched off.
    const Engine::Ref<Engine::Transform> marker = crate.LevelObject().GetTransform().Find("DebugSizeMarker");
    ASSERT_TRUE(marker);
    EXPECT_THAT(marker->LocalScale(), IsNear(Vector3(2.0f, 3.0f, 0.1f), 1e-6f));
    crate.PrepareForGame();
    RunFrames();
    ASSERT_TRUE(marker);
    EXPECT_FALSE(marker->Object().IsActiveSelf());
    EXPECT_EQ(LevelController::GetLevel().skinableCrates.size(), 1u);
}

TEST_F(SkinableItemsTest, PathPiecesSampleTheirSegmentsAndStartWhereTheirScheduleDoes) {
    auto& spike = Make<LevelSkinableSpike>("spike");
    ASSERT_EQ(spike.path.backbones.size(), 1u);
    EXPECT_FLOAT_EQ(spike.path.backbones.front().zScale, 1.0f);
    spike.Refresh();
    // Eight frames make seven gaps, the fewest of at most 0.15 m that can span 1 m, since six
    // reach only 0.9.
    ASSERT_GE(spike.path.allNodes.size(), 8u);  // at most 0.15 m apart
    for (size_t i = 1; i < spike.path.allNodes.size(); ++i)
        EXPECT_LE(glm::distance(spike.path.allNodes[i].position, spike.path.allNodes[i - 1].position), 0.15f + 1e-5f);
    // It hangs by the path's start, the same place that it shows at its start.
    EXPECT_THAT(spike.GetVisualAnchoringPoint(0).position, IsNear(spike.TransformPoint(Math::zero), 1e-5f));

    auto& slider = Make<LevelSkinableSlider>("slider");
    slider.path.backbones.resize(2);
    slider.schedule.startDirection = -1;
    slider.schedule.startT = 0.25f;
    slider.Refresh();
    // Two segments of 4 m, 0.5 m apart and the joint entered once.
    EXPECT_EQ(slider.path.allNodes.size(), 17u);
    // Going backwards, a start of 0.25 is 1 - 0.25 = 0.75 of the way along 8 m, which is z = 6.
    EXPECT_THAT(slider.Platform().GetTransform().LocalPosition(), IsNear(Vector3(0.0f, 0.0f, 6.0f), 1e-4f));

    slider.followPathRotation = false;
    slider.startRotation = Math::Euler({0.0f, 90.0f, 0.0f});
    SkinableSlider& part = slider.Skinable();
    // Turned by the level object alone.
    const Vector3 facing = slider.LevelObject().GetTransform().Rotation() * Math::right;
    slider.PrepareForGame();
    RunFrames();
    ASSERT_EQ(part.route.path.size(), 17u);
    // With followPathRotation off, all 17 poses share one facing, whatever way the path runs.
    for (const OrientedPoint& pose : part.route.path) EXPECT_THAT(pose.rotation * Math::forward, IsNear(facing, 1e-5f));
    EXPECT_TRUE(part.rigidbody && part.rigidbody->IsKinematic());
    EXPECT_EQ(LevelController::GetLevel().skinableSliders.size(), 1u);

    // With no frames at all there is nowhere to put it: it says so and stays where it was.
    auto& lost = Make<LevelSkinableSpike>("lost");
    // A segment of no length gives no frames, and the list is emptied as well so that none from
    // before can place the platform.
    lost.path.backbones.front().zScale = 0.0f;
    lost.path.allNodes.clear();
    lost.Refresh();
    EXPECT_TRUE(TookError("no frames to place"));
    EXPECT_THAT(lost.Platform().GetTransform().LocalPosition(), IsNear(Math::zero, 1e-6f));
}

}  // namespace
}  // namespace Vessa
