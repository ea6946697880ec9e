#include "engine/core/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/items/bumpers/LevelMovingPushBumper.h"
#include "gameplay/authoring/items/hazards/LevelMovingSpike.h"
#include "gameplay/authoring/items/movers/LevelMovingBox.h"
#include "gameplay/authoring/items/platforms/LevelMovingPlatform.h"
#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/geometry/StretchedBox.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/movers/MovingBehaviour.h"
#include "gameplay/obstacles/movers/MovingBox.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class MovingBoxTest : public EngineTest {
protected:
    Level& level = *Build(R"({ "Level": {} })").GetComponent<Level>();
};

TEST_F(MovingBoxTest, ABoxStandsOnItsPathAndSlidesOnItsOwnTimingAndAResetPutsItBack) {
    Engine::SceneObject& object = Build(R"({
      "Rigidbody": { "isKinematic": true }, "BoxCollider": {},
      "MovingBehaviour": { "startT": 0.25, "startDirection": -1, "forwardDuration": 1, "backwardsDuration": 1,
                           "forwardCurve": "EaseInOutSine", "backwardsCurve": "EaseInOutSine" },
      "MovingBox": { "size": [2, 2, 2], "theCollider": "/", "itemMovement": "/",
                     "path": [{ "position": [0, 0, 0], "rotation": [-90, 0, 0] },
                              { "position": [8, 0, 0], "rotation": [-90, 0, 0] }] }
    })");
    MovingBox& box = *object.GetComponent<MovingBox>();
    box.SetLevel(&level);
    level.OnLevelInit(level);
    level.SetEnablePhysics(true);
    level.ResetLevel();
    RunSeconds(0.5f);
    // Held at its start, eased: a quarter into a backward move from the far end is 0.146 of the way back.
    const auto& transform = object.GetTransform();
    const float heldX = 8.0f * (1.0f - 0.14645f);
    // Its up along the point's forward, which is the world's up here; it stands half its height above the path.
    EXPECT_THAT(transform.Position(), IsNear(Vector3(heldX, 1.0f, 0.0f), 1e-3f));
    EXPECT_THAT(transform.Rotation() * Math::up, IsNear(Math::up, 1e-4f));

    level.StartLevel();
    RunSeconds(0.75f);
    EXPECT_NEAR(transform.Position().x, 0.0f, 0.1f);  // at the path's start, turning back
    RunSeconds(0.5f);
    EXPECT_NEAR(transform.Position().x, 4.0f, 0.5f);  // halfway, the eased middle
    level.ResetLevel();
    RunSeconds(0.1f);
    EXPECT_THAT(transform.Position(), IsNear(Vector3(heldX, 1.0f, 0.0f), 1e-3f));

    // Without its movement it says so and stays where it is.
    box.itemMovement = nullptr;
    level.OnLevelInit(level);
    EXPECT_TRUE(TookError("MovingBox is missing Item MovingBehaviour reference."));
    level.ResetLevel();
    level.StartLevel();
    RunSeconds(0.5f);
    EXPECT_THAT(transform.Position(), IsNear(Vector3(heldX, 1.0f, 0.0f), 1e-3f));
}

TEST(BackbonePathTest, ThePathsOfTheBoxSpikeAndBumperRiseFirstWhereOthersRunAhead) {
    const auto endOf = [](BackbonePath& path) {
        EXPECT_TRUE(path.RefreshPath("path"));
        EXPECT_EQ(path.allNodes.size(), 9U);
        return path.allNodes.back().position;
    };
    BackbonePath rising = LevelMovingBox().path;
    EXPECT_THAT(endOf(rising), IsNear(Vector3(0.0f, 4.0f, 0.0f), 1e-4f));
    for (BackbonePath path : {LevelMovingSpike().path, LevelMovingPushBumper().path})
        EXPECT_THAT(endOf(path), IsNear(Vector3(0.0f, 4.0f, 0.0f), 1e-4f));
    // Only a first segment rises: one added after it runs on ahead of its end, and one added to an emptied path rises.
    rising.AddPathSegment();
    EXPECT_TRUE(rising.RefreshPath("path"));
    EXPECT_THAT(rising.allNodes.back().position.y, testing::Gt(4.0f + 1.0f));
    rising.backbones.clear();
    rising.AddPathSegment();
    EXPECT_THAT(endOf(rising), IsNear(Vector3(0.0f, 4.0f, 0.0f), 1e-4f));

    BackbonePath ahead;
    EXPECT_THAT(endOf(ahead), IsNear(Vector3(0.0f, 0.0f, 4.0f), 1e-4f));
}

TEST_F(MovingBoxTest, AMovingPlatformShowsItsAnchorsWhereItsScheduleStarts) {
    const Engine::Scene::ScopedMode editing(true, false);
    LevelController::ParentLevel();
    auto& platform = Engine::SceneObject::Create("platform").AddComponent<LevelMovingPlatform>();
    platform.schedule.startT = 0.25f;
    platform.Refresh();
    // A new platform's path runs 4 m ahead from its rear edge, by which it hangs at the origin; its top is shown a
    // quarter of the way along, not halfway.
    EXPECT_THAT(platform.GetVisualAnchoringPoint(4).position, IsNear(Vector3(0.0f, 0.0f, 3.0f), 1e-4f));
    EXPECT_THAT(platform.GetVisualAnchoringPoint(0).position, IsNear(Vector3(0.0f, 0.0f, 1.0f), 1e-4f));
}

TEST_F(MovingBoxTest, AMovingPlatformsRefreshLeavesItsLevelObjectHoldingThePlatformAlone) {
    const Engine::Scene::ScopedMode editing(true, false);
    LevelController::ParentLevel();
    auto& platform = Engine::SceneObject::Create("platform").AddComponent<LevelMovingPlatform>();
    platform.Refresh();
    Engine::Transform& levelObject = *platform.GetTransform().Find("LevelObject");
    ASSERT_EQ(levelObject.ChildCount(), 1);
    const Engine::Ref<Engine::Transform> kept = levelObject.Children().front();
    Engine::SceneObject::Create("StrayBefore", &levelObject).GetTransform().SetAsFirstSibling();
    Engine::SceneObject::Create("StrayAfter", &levelObject);
    Engine::SceneObject::Create("StrayLast", &levelObject);
    platform.Refresh();
    ASSERT_EQ(levelObject.ChildCount(), 1);
    EXPECT_EQ(levelObject.Children().front(), kept.Get());
    EXPECT_EQ(kept->Object().Name(), "PlatformObject");
}

TEST(MovingBehaviourTest, ItsOwnerIsCalledWithTheEasedProgressTurnedRoundOnBackwardMoves) {
    MovingBehaviour movement;
    movement.schedule.forwardCurve = LevelEditorShared::CurveType::EaseInQuad;
    movement.schedule.backwardsCurve = LevelEditorShared::CurveType::Linear;
    EXPECT_FLOAT_EQ(movement.CalculateCurrentT(0.5f, 1), 0.25f);
    EXPECT_FLOAT_EQ(movement.CalculateCurrentT(0.25f, -1), 0.75f);
    float got = -1.0f;
    movement.updateObjectCallback = [&got](float value, int) { got = value; };
    movement.UpdateObject(1.2f, 1);  // a step past the end of a move is held to it
    EXPECT_FLOAT_EQ(got, 1.0f);
    movement.schedule.startT = 0.5f;
    movement.schedule.startDirection = -1;
    movement.OnLevelReset();
    EXPECT_FLOAT_EQ(got, 0.5f);
}

TEST(StretchedBoxTest, TheResizedBoxKeepsItsBevelsAndStretchesItsTexturesAlongItsFaces) {
    // One vertex for each way a texture is stretched: top, side, rims along x, z and up (white), corner.
    EditableMesh box(4);
    const Vector3 at(0.5f, -0.45f, 0.3f);
    const int top = box.AddVertex(at, Math::up, {0.0f, 1.0f});
    const int side = box.AddVertex(at, Math::up, {1.0f, 0.0f});
    const int rimX = box.AddVertex(at, Math::up, {0.5f, 0.3f});
    const int rimZ = box.AddVertex(at, Math::up, {1.0f, 0.3f});
    const int rimUp = box.AddVertex(at, Math::up, {1.0f, 0.3f});
    const int corner = box.AddVertex({-0.4f, 0.45f, -0.5f}, Math::up, {0.7f, 0.7f});
    box.AddTriangle(top, top, top, 0);
    box.AddTriangle(side, side, side, 1);
    box.AddTriangle(rimX, rimZ, rimUp, 2);
    box.AddTriangle(corner, corner, corner, 3);
    box.colors32[rimX] = Color32{255, 200, 200, 255};
    box.colors32[rimZ] = Color32{200, 255, 200, 255};

    StretchedBox::Resize(box, {3.0f, 1.0f, 2.0f});
    EXPECT_THAT(box.GetVertex(top), IsNear(Vector3(1.5f, -0.45f, 0.8f), 1e-5f));
    EXPECT_THAT(box.GetVertex(corner), IsNear(Vector3(-1.4f, 0.45f, -1.0f), 1e-5f));
    // Stretches: 3 along x, 1 up, 8/3 along z; about the texture's middle.
    const auto stretch = [](float u, float r) { return u * r - (r - 1.0f) * 0.5f; };
    const struct {
        int vertex;
        Vector2 uv;
    } cases[] = {{top, {-1.0f, stretch(1.0f, 0.8f / 0.3f)}}, {side, {2.0f, 0.0f}},  {rimX, {0.5f, 0.3f}},
                 {rimZ, {stretch(1.0f, 0.8f / 0.3f), 0.3f}}, {rimUp, {1.0f, 0.3f}}, {corner, {0.7f, 0.7f}}};
    for (const auto& [vertex, uv] : cases) EXPECT_THAT(box.GetUV(vertex), IsNear(uv, 1e-5f)) << vertex;
}

}  // namespace
}  // namespace Vessa
