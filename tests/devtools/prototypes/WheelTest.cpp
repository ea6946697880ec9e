/*
 * Covers a wheel whose slices grow when balls land in them. The first three tests check the plain
 * arithmetic: which rim steps a slice covers, how a hit changes the angles, how the spin reverses
 * and how a collider's name gives its slice. The last one drops a ball on a built wheel and sees
 * these rules work together, from the hit to new angles, a reversed spin and rebuilt colliders.
 */
#include "devtools/prototypes/skeeball/SkeeBall.h"
#include "devtools/prototypes/wheel/CustomWheel.h"
#include "devtools/prototypes/wheel/WheelSlices.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using WheelTest = EngineTest;

TEST(WheelSlices, SpansRoundHalvesToEvenAndWrapPastTheRim) {
    const std::vector<float> thirds{120, 120, 120};
    EXPECT_EQ(WheelSlices::SliceSpan(thirds, 0, 50).last, 17);  // 16.67
    EXPECT_EQ(WheelSlices::SliceSpan(thirds, 1, 50).first, 17);
    EXPECT_EQ(WheelSlices::SliceSpan(thirds, 1, 50).last, 33);  // 33.33
    EXPECT_EQ(WheelSlices::SliceSpan(thirds, 2, 50).last, 50);
    // 0.5 and 1.5 of a step: both go to the even neighbour.
    const std::vector<float> halves{22.5f, 45, 45};
    EXPECT_EQ(WheelSlices::SliceSpan(halves, 0, 8).last, 0);
    EXPECT_EQ(WheelSlices::SliceSpan(halves, 1, 8).last, 2);
    // The angles add up to 112.5, and 112.5 / 360 x 8 = 2.5 goes down to 2. The slice before ended
    // there too, so this 45 degree slice gets no step.
    EXPECT_EQ(WheelSlices::SliceSpan(halves, 2, 8).last, 2);  // 2.5

    // Slices that add up past 360 wrap onto the first steps of the rim.
    const auto triangles = WheelSlices::SubMeshTriangles({300, 120}, 6);
    ASSERT_EQ(triangles.size(), 2u);
    EXPECT_EQ(triangles[0].size(), 5u * 12u);
    // With 60 degrees a step, the second slice runs from step 5 to step 7, which is one step past
    // the full circle.
    ASSERT_EQ(triangles[1].size(), 2u * 12u);
    EXPECT_EQ(std::vector(triangles[1].begin(), triangles[1].begin() + 3), (std::vector<uint32_t>{0, 2, 7}));
    // Rim step n uses vertex n + 2 here, so step 5 is vertex 7 and step 6 is vertex 2 again.
    EXPECT_EQ(std::vector(triangles[1].begin() + 12, triangles[1].begin() + 15), (std::vector<uint32_t>{0, 3, 2}));
}

TEST(WheelSlices, AHitGrowsItsSliceAndTakesFromAllButTheLast) {
    struct Case {
        int hit;
        std::vector<float> after;
    };
    for (const auto& [hit, after] :
         {Case{0, {123, 119, 120}}, Case{2, {119, 119, 124}}, Case{3, {120, 120, 120}}, Case{-1, {120, 120, 120}}}) {
        std::vector<float> angles{120, 120, 120};
        // A share is 3 / 3 slices = 1. The hit slice gains 3 plus a share, and all but the last
        // then lose a share: slice 0 ends at 120 + 4 - 1 = 123, slice 2 at 124. An index outside
        // the list changes nothing.
        WheelSlices::Grow(angles, hit, 3);
        EXPECT_EQ(angles, after) << "hit " << hit;
    }
    std::vector<float> empty{0.5f, 10};
    WheelSlices::Grow(empty, 1, 3);
    EXPECT_EQ(empty, (std::vector<float>{0, 14.5f}));  // no slice goes below 0
}

TEST(WheelSlices, TheWheelTurnsBackAndSlicesAreReadWhole) {
    EXPECT_EQ(WheelSlices::NextSpinSpeed(2, 4), -4);
    // A wheel at rest counts as turning forwards.
    EXPECT_EQ(WheelSlices::NextSpinSpeed(0, 4), -4);
    EXPECT_EQ(WheelSlices::NextSpinSpeed(-2, 4), 4);
    struct Case {
        std::string_view name;
        std::optional<int> slice;
    };
    for (const auto& [name, slice] :
         {Case{"SliceCollider3", 3}, Case{"SliceCollider12", 12}, Case{"SliceCollider10", 10},
          Case{"SliceCollider", {}}, Case{"SliceCollider-1", {}}, Case{"SliceCollider2b", {}}, Case{"Ramp2", {}}}) {
        EXPECT_EQ(WheelSlices::SliceFromColliderName(name), slice) << name;
    }
}

TEST_F(WheelTest, ABallThatLandsInASliceGrowsItAndTheWheelIsRebuilt) {
    Engine::SceneObject& wheel = Build(R"({"name": "Wheel",
        "CustomWheelMeshGenerator": {"sliceAngles": [90, 90, 90, 90], "perimeterResolution": 40},
        "CustomWheelController": {"customWheelMesh": ".", "minSpinSpeed": 5, "maxSpinSpeed": 5}})");
    // Equal speed limits leave 5 as the only speed, so the sign alone is open.
    RunFrames(2);
    const auto& controller = *wheel.GetComponent<CustomWheelController>();
    EXPECT_EQ(controller.spinSpeed, -5);
    ASSERT_EQ(wheel.GetTransform().ChildCount(), 4);
    EXPECT_EQ(wheel.GetTransform().Child(3).Object().Name(), "SliceCollider3");
    EXPECT_TRUE(wheel.GetTransform().Child(3).Object().GetComponent<Engine::MeshCollider>()->Convex());
    EXPECT_EQ(wheel.GetComponent<Engine::MeshRenderer>()->GetMesh()->Read().submeshes.size(), 4u);

    // A ball dropped onto slice 3's quarter, at angles 270 to 360.
    Engine::SceneObject& ball = Build(R"({"name": "Ball", "position": [0.45, 1, -0.45],
        "SphereCollider": {"radius": 0.2}, "Rigidbody": {}, "SBBall": {"theCollider": ".", "theRigidbody": "."}})");
    ASSERT_TRUE(RunUntil([&] { return controller.SliceAngles()[3] != 90; }, 3));
    // A share is 3 / 4 = 0.75, and the last slice gains 3.75 without losing any.
    EXPECT_EQ(controller.SliceAngles(), (std::vector<float>{89.25f, 89.25f, 89.25f, 93.75f}));
    EXPECT_EQ(controller.spinSpeed, 5);
    RunFrames(1);
    EXPECT_FALSE(Engine::Scene::Find("Ball"));
    // The rebuild must replace the four colliders, not add four more.
    EXPECT_EQ(wheel.GetTransform().ChildCount(), 4);
    (void)ball;
}

}  // namespace
