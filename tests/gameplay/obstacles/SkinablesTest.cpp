/*
 * Drives skinned obstacles through skin loading and resizing, then checks the scene objects that
 * come out. The shared route is that an obstacle names a skin, its handler loads that skin as a
 * child object, and the child's view lays out blades, spikes or walls for the size asked. A level
 * can also dress the pieces registered in its lists, so those cases register a piece and give it
 * the level before the level is initialised. Destroyed objects live on until their frame ends,
 * which is why frames are run before children are counted or old handles are read.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "foundation/game/Layers.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/skinned/SkinBarrier.h"
#include "gameplay/obstacles/skinned/SkinCrate.h"
#include "gameplay/obstacles/skinned/SkinPropeller.h"
#include "gameplay/obstacles/skinned/SkinSpike.h"
#include "gameplay/obstacles/skinned/SkinWall.h"
#include "gameplay/obstacles/skinned/SkinableBarrier.h"
#include "gameplay/obstacles/skinned/SkinableBox.h"
#include "gameplay/obstacles/skinned/SkinableHammer.h"
#include "gameplay/obstacles/skinned/SkinableSpike.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class SkinablesTest : public EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so skins, lists and flags set on this level
    // do not reach the next one.
    Level& level = *Build(R"({ "Level": {} })").GetComponent<Level>();

    // Walks the whole tree depth first and stops at the first object on another layer. An object
    // without children passes on its own layer alone, because all_of over an empty range is true.
    static bool AllOnObstacleLayer(const Engine::SceneObject& object) {
        if (object.Layer() != Layers::Obstacle) return false;
        return std::ranges::all_of(object.GetTransform().Children(),
                                   [](const Engine::Transform* child) { return AllOnObstacleLayer(child->Object()); });
    }
};

TEST_F(SkinablesTest, TheSameSkinIsKeptAnotherReplacesItAndEveryPartOfItIsAnObstacle) {
    SkinableBox& box = *Build(R"({ "SkinableBox": { "size": 2 } })").GetComponent<SkinableBox>();
    box.SetSkin(SkinsBox::Case);
    // The handle does not keep the skin alive: it is expected to turn empty once the object is
    // destroyed, and the check after the frame has run relies on that.
    const Engine::Ref<Engine::SceneObject> first = box.Handler().loadedSkin;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), "SkinableBoxCase");
    EXPECT_EQ(first->GetTransform().Parent(), &box.GetTransform());
    // The box's size of 2 ends up as the skin's local scale on all three axes.
    EXPECT_THAT(first->GetTransform().LocalScale(), IsNear(Vector3(2.0f), 1e-6f));

    // Asking again for the skin that is already worn must keep the same instance, not load an
    // equal one in its place.
    box.UpdateSkin();
    EXPECT_EQ(box.Handler().loadedSkin, first);

    box.SetSkin(SkinsBox::Safebox);
    const Engine::Ref<Engine::SceneObject> second = box.Handler().loadedSkin;
    ASSERT_TRUE(second);
    // Both skins still exist here, since the old one goes at the end of the frame. The two handles
    // can therefore be compared as live objects.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Name(), "SkinableBoxSafebox");
    EXPECT_TRUE(AllOnObstacleLayer(*second));
    RunFrames();
    EXPECT_FALSE(first);  // gone at the end of the frame

    // The handler lets go of its skin at once, so no frame has to run before the check.
    box.DestroySkin(true);
    EXPECT_FALSE(box.Handler().loadedSkin);
    box.DestroySkin(true);  // nothing left to take: only a line in the log
}

TEST_F(SkinablesTest, TheLevelDressesEveryPieceInItsSkinUnlessItIsToldToLeaveThemBe) {
    SkinableBox& locked =
        *Build(R"({ "SkinableBox": { "skin": "Cardbox", "skinLocked": true } })").GetComponent<SkinableBox>();
    SkinableBox& open = *Build(R"({ "SkinableBox": { "skin": "Case" } })").GetComponent<SkinableBox>();
    // A box needs both links: it has to know its level, and it has to be in the level's list for
    // the level to dress it.
    for (SkinableBox* box : {&locked, &open}) {
        box->SetLevel(&level);
        level.skinableBoxes.emplace_back(*box);
    }
    level.skins.skinBoxes = SkinsBox::Safebox;
    // With this flag set, level init leaves the level's own choice of skin unapplied. The locked
    // box still loads the Cardbox it was built with, while the open one stays bare although it
    // names Case.
    level.skipSkinablesSetupAtInit = true;
    level.OnLevelInit(level);
    ASSERT_TRUE(locked.Handler().loadedSkin);
    EXPECT_EQ(locked.Handler().loadedSkin->Name(), "SkinableBoxCardbox");
    EXPECT_FALSE(open.Handler().loadedSkin);

    // An explicit setup overrides the lock as well: the locked box goes from Cardbox to Safebox
    // like the open one, and its lock is cleared on the way.
    level.SetupSkinables();
    for (SkinableBox* box : {&locked, &open}) {
        EXPECT_FALSE(box->skinLocked);
        ASSERT_TRUE(box->Handler().loadedSkin);
        EXPECT_EQ(box->Handler().loadedSkin->Name(), "SkinableBoxSafebox");
    }
}

TEST_F(SkinablesTest, TheNextSkinIsNeverTheStandIn) {
    SkinableBox& box = *Build(R"({ "SkinableBox": {} })").GetComponent<SkinableBox>();
    // Stepping from Safebox wraps round to Case, passing over PlaceHolder, although PlaceHolder is
    // itself a valid place to start from.
    const std::vector<std::pair<SkinsBox, SkinsBox>> next{{SkinsBox::PlaceHolder, SkinsBox::Case},
                                                          {SkinsBox::Case, SkinsBox::Cardbox},
                                                          {SkinsBox::Safebox, SkinsBox::Case}};
    for (const auto& [from, to] : next) {
        box.skin = from;
        EXPECT_EQ(box.GetNextSkin(false), to) << static_cast<int>(from);
    }
    // One call could miss the placeholder by luck, so the question is put fifty times.
    for (int i = 0; i < 50; ++i) EXPECT_NE(box.GetNextSkin(true), SkinsBox::PlaceHolder);
}

TEST_F(SkinablesTest, APropellerShowsOneToTenBladesSpreadEvenly) {
    SkinPropeller& view = *Build(R"({ "SkinPropeller": { "blades": ["Blade"], "hub": "Hub" },
                                      "children": [{ "name": "Hub" }, { "name": "Blade" }] })")
                               .GetComponent<SkinPropeller>();
    // The order matters: the view grows to ten blades and then drops to three, so both adding and
    // trimming are exercised. A request for 0 is raised to 1 and one for 15 is held to 10. The
    // last row leaves three blades for the checks after the loop.
    for (const auto& [asked, shown] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 2}, {15, 10}, {3, 3}}) {
        view.SetSize(asked, 2.5f, 0.8f);
        RunFrames();
        EXPECT_EQ(view.blades.size(), static_cast<size_t>(shown)) << asked;
        // The extra child is the hub, which is not one of the blades.
        EXPECT_EQ(view.GetTransform().ChildCount(), shown + 1) << asked;  // the trimmed ones are gone
    }
    // Three blades share 360 degrees, so they stand at 0, 120 and 240 about the y axis. The second
    // argument of SetSize becomes the blade's length along z and the third its x and y scale,
    // while the blade is raised by half of that third value, 0.8 / 2 = 0.4.
    for (int i = 0; i < 3; ++i) {
        const auto& blade = view.blades[static_cast<size_t>(i)]->GetTransform();
        const Vector3 along = Math::Euler({0.0f, 120.0f * static_cast<float>(i), 0.0f}) * Math::forward;
        EXPECT_THAT(blade.LocalRotation() * Math::forward, IsNear(along, 1e-5f));
        EXPECT_THAT(blade.LocalScale(), IsNear(Vector3(0.8f, 0.8f, 2.5f), 1e-6f));
        EXPECT_THAT(blade.LocalPosition(), IsNear(Vector3(0.0f, 0.4f, 0.0f), 1e-6f));
    }
    // 360 / 7 is about 51.43, so the second blade stands at 51 degrees with the fraction dropped.
    view.SetSize(7, 1.0f, 1.0f);
    const Vector3 second = Math::Euler({0.0f, 51.0f, 0.0f}) * Math::forward;  // whole degrees
    EXPECT_THAT(view.blades[1]->GetTransform().LocalRotation() * Math::forward, IsNear(second, 1e-5f));
}

TEST_F(SkinablesTest, ASpikedBarHoldsAsManySpikesAsItsLengthAndOneCapsuleRoundThem) {
    SkinBarrierSpike& view =
        *Build(
             R"({ "SkinBarrierSpike": { "barrier": "Bar", "hub": "Hub", "spike0": "Spike", "theCollider": "Collider" },
                    "children": [{ "name": "Bar", "children": [{ "name": "Spike" }] }, { "name": "Hub" },
                                 { "name": "Collider", "CapsuleCollider": { "direction": 2 } }] })")
             .GetComponent<SkinBarrierSpike>();
    // The first spike takes the bar to 1 m; each further one half a metre, an exact half going to the even side.
    for (const auto& [length, extra] :
         std::vector<std::pair<float, int>>{{1.0f, 0}, {2.0f, 2}, {1.25f, 0}, {1.75f, 2}, {0.3f, 0}}) {
        // At 1.25 the extra length is 0.25 / 0.5 = 0.5 of a spike, which rounds to 0, while at
        // 1.75 it is 1.5, which rounds to 2. At 0.3 the sum is negative and the count is held at
        // 0.
        EXPECT_EQ(view.ExtraSpikes(1.0f, length), extra) << length;
    }
    view.SetSize(1.0f, 2.0f);
    RunFrames();
    // The list holds just the added spikes. The one authored under the bar is not in it, so a bar
    // of length 2 has two entries and three spikes.
    ASSERT_EQ(view.spikes.size(), 2u);
    EXPECT_EQ(view.spikes[1]->Name(), "spike 2");
    EXPECT_THAT(view.spikes[1]->GetTransform().LocalPosition(), IsNear(Vector3(0.0f, 0.0f, 1.75f), 1e-5f));
    // The two added spikes differ by a quarter turn about x.
    EXPECT_NEAR(view.spikes[0]->GetTransform().LocalEulerAngles().x, 90.0f, 1e-3f);
    EXPECT_NEAR(view.spikes[1]->GetTransform().LocalEulerAngles().x, 0.0f, 1e-3f);
    // From the back of the hub, half a metre behind the pivot, to the end of the last spike's piece at 2.5 m.
    const Engine::CapsuleCollider& capsule = *view.theCollider;
    // The capsule's direction is 2, the z axis, so its ends lie half its height either side of
    // this point. Ends at -0.5 and 2.5 mean a height of 3 centred on z = 1.
    const float middle = capsule.GetTransform().LocalPosition().z;
    EXPECT_NEAR(middle - capsule.Height() / 2.0f, -0.5f, 1e-5f);
    EXPECT_NEAR(middle + capsule.Height() / 2.0f, 2.5f, 1e-5f);
    EXPECT_FLOAT_EQ(capsule.Radius(), 0.5f);

    view.SetSize(1.0f, 1.0f);
    // The trimmed spikes remain children of the bar until the frame ends. Without this the count
    // below would still include them, instead of finding just the authored spike.
    RunFrames();
    EXPECT_TRUE(view.spikes.empty());
    EXPECT_EQ(view.barrier->ChildCount(), 1);
    // A length of 4 is long enough to call for added spikes, so a list that stays empty shows that
    // the layout was skipped.
    view.SetSize(0.00001f, 4.0f);  // too small to lay out: left as it was
    EXPECT_TRUE(view.spikes.empty());
}

TEST_F(SkinablesTest, CratesAndWallsFitTheirLooks) {
    SkinCrate crate;
    // The scale follows the tighter side, so 4 by 1 and 1 by 4 both give 1 and 2 by 2 gives 2. A
    // side of zero does not shrink the crate to nothing: 3 by 0 still gives 1.
    const std::vector<std::pair<Vector2, float>> crates{{{4, 1}, 1.0f}, {{1, 4}, 1.0f}, {{2, 2}, 2.0f}, {{3, 0}, 1.0f}};
    for (const auto& [size, scale] : crates) EXPECT_FLOAT_EQ(crate.ScaleFor(size), scale) << size.x << "x" << size.y;
    crate.initialSize = {2.0f, 1.0f};  // a sofa asked to fill a square is as wide as the square
    // The width allows 1 / 2 = 0.5 and the height 1 / 1 = 1, and the smaller of the two wins.
    EXPECT_FLOAT_EQ(crate.ScaleFor({1.0f, 1.0f}), 0.5f);

    // A brick wall's piers stand at its ends and its middle stretches between them.
    SkinWallBrickwall& wall =
        *Build(R"({ "SkinWallBrickwall": { "wallMiddle": "M", "wallLeft": "L", "wallRight": "R", "theCollider": "/" },
                                          "BoxCollider": { "size": [2.7, 1.3, 0.5] },
                                          "children": [{ "name": "M", "MeshRenderer": {} }, { "name": "L" }, { "name": "R" }] })")
             .GetComponent<SkinWallBrickwall>();
    // The piers' pivots end up 4 m apart, 0.35 m in from each end of the 4.7 m wall. The collider
    // takes the full width and keeps its height of 1.3 and depth of 0.5.
    wall.SetSize(4.7f);
    EXPECT_NEAR(wall.left->GetTransform().LocalPosition().x, -2.0f, 1e-5f);
    EXPECT_NEAR(wall.right->GetTransform().LocalPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(wall.middle->GetTransform().LocalScale().x, 2.0f, 1e-5f);
    EXPECT_THAT(wall.theCollider->Size(), IsNear(Vector3(4.7f, 1.3f, 0.5f), 1e-5f));
    const auto renderer = wall.middle->GetComponent<Engine::Renderer>();
    // The texture repeats by the growth of the whole wall, 4.7 / 2.7 or about 1.74, and not by the
    // middle's own scale of 2.
    EXPECT_NEAR(renderer->Overrides().GetTextureScale("_MainTex").x, 4.7f / 2.7f, 1e-5f);

    // A fence's posts are modelled in place: at the model's own width they stay put.
    SkinWallWoodFence& fence = *Build(R"({ "SkinWallWoodFence": { "middle": "M", "left": "L", "right": "R" },
                                           "children": [{ "name": "M" }, { "name": "L" }, { "name": "R" }] })")
                                    .GetComponent<SkinWallWoodFence>();
    // The posts move by half of what is added to the model's width of 3: nothing at 3, and (5 - 3)
    // / 2 = 1 outwards at 5.
    fence.SetSize(3.0f);
    EXPECT_NEAR(fence.right->GetTransform().LocalPosition().x, 0.0f, 1e-5f);
    fence.SetSize(5.0f);
    EXPECT_NEAR(fence.left->GetTransform().LocalPosition().x, -1.0f, 1e-5f);
}

TEST_F(SkinablesTest, BarriersSwingOutAndBackWhileHammersSwingFromSideToSide) {
    SkinableBarrier& barrier =
        *Build(R"({ "SkinableBarrier": { "rotationAngle": 90 } })").GetComponent<SkinableBarrier>();
    SkinableHammer& hammer = *Build(R"({ "SkinableHammer": { "rotationAngle": 45 } })").GetComponent<SkinableHammer>();
    // Direction -1 runs the same swing backwards, so t = 0 then equals t = 1 going forwards. The
    // barrier covers 0 to 90, while the hammer covers 45 down to -45, which is 45 - 90 * t. A t of
    // 1.3 is held at 1.
    const std::vector<std::tuple<float, int, float, float>> angles{// t, direction, barrier, hammer
                                                                   {0.0f, 1, 0.0f, 45.0f},  {1.0f, 1, 90.0f, -45.0f},
                                                                   {0.5f, 1, 45.0f, 0.0f},  {0.0f, -1, 90.0f, -45.0f},
                                                                   {1.0f, -1, 0.0f, 45.0f}, {1.3f, 1, 90.0f, -45.0f}};
    for (const auto& [t, direction, barrierAngle, hammerAngle] : angles) {
        EXPECT_NEAR(barrier.BarrierAngleAt(t, direction), barrierAngle, 1e-4f) << t << " " << direction;
        EXPECT_NEAR(hammer.AngleAt(t, direction), hammerAngle, 1e-4f) << t << " " << direction;
    }
}

TEST_F(SkinablesTest, ASpikeTakesItsClipPlaneAtLevelInitEvenWhenItsSkinComesLater) {
    Engine::SceneObject& root = Build(R"({ "position": [0, 2, 5], "children": [{ "name": "Spike",
        "Rigidbody": { "isKinematic": true },
        "SkinableSpike": { "rigidbody": "/Spike", "size": 1.2,
                           "path": [{ "position": [1, 0, 0], "rotation": [-90, 0, 0] }, { "position": [1, 0, 1.2], "rotation": [-90, 0, 0] }] } }] })");
    SkinableSpike& spike = *root.GetComponentInChildren<SkinableSpike>();
    // The spike has to know its level and be listed in it before the init call, which is where its
    // plane is expected to be worked out.
    spike.SetLevel(&level);
    level.skinableSpikes.emplace_back(spike);
    level.skins.skinSpikes = SkinsSpike::Roadcone;
    level.OnLevelInit(level);
    // Through the path's first point, (1, 2, 5) in the world, facing along the path, which is the world's up.
    EXPECT_THAT(spike.clipPlane, IsNear(Vector4(0.0f, 1.0f, 0.0f, -2.0f), 1e-5f));

    level.SetupSkinables();
    ASSERT_TRUE(spike.Handler().loadedSkin);
    const SkinSpike& view = *spike.Handler().loadedSkin->GetComponent<SkinSpike>();
    // The loaded skin has to carry the plane worked out at level init, both in its own field and
    // in its renderer's overrides, where _Clip is set to 1 beside it.
    EXPECT_EQ(view.clipPlane, spike.clipPlane);
    ASSERT_TRUE(view.clippingRenderer);
    EXPECT_EQ(view.clippingRenderer->Overrides().GetVector("_ClipPlane"), spike.clipPlane);
    EXPECT_FLOAT_EQ(view.clippingRenderer->Overrides().GetFloat("_Clip"), 1.0f);

    // Without a path there is nothing to cut.
    spike.route.path.clear();
    // A zero vector stands for having no plane, so an empty path gives a plain value and no read
    // of a first point.
    EXPECT_EQ(spike.ClipPlaneOfPath(), Vector4(0.0f));
}

}  // namespace
}  // namespace Vessa
