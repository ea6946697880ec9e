/*
 * Checks the mesh of a saw's track on its own, then the saw and object spawner items as they are
 * edited and baked. The item tests call ParentLevel before creating an item, set its fields, and
 * call Refresh to build what shows under LevelObject. PrepareForGame then hands the path, the
 * renderers and the level setup over to the game objects. The blade, spawner and similar objects
 * are looked up before that bake and checked after it.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/items/movers/LevelSawblade.h"
#include "gameplay/authoring/items/spawners/LevelObjectSpawner.h"
#include "gameplay/geometry/generators/GeneratorSawbladePath.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/movers/Sawblade.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class ObstacleItemsTest : public EngineTest {
protected:
    Engine::Scene::ScopedMode editing{true, false};
};

TEST(SawbladePathTest, ATrackIsTwoRidgesRoundAGrooveWithClosedEnds) {
    const BBCurve::Slice2D slice = BBCurve::GeneratorSawbladePath::GetRendererSlice(1.5f);
    ASSERT_EQ(slice.edges.size(), 1u);
    // Each x is a fixed share of the width: 0.5, 0.3 and 0.1 of 1.5 give 0.75, 0.45 and 0.15. The
    // heights are the 0.15 ridges and the 0.01 groove between them.
    const std::vector<Vector2> profile{{-0.75f, 0},    {-0.45f, 0.15f}, {-0.15f, 0.01f},
                                       {0.15f, 0.01f}, {0.45f, 0.15f},  {0.75f, 0}};
    ASSERT_EQ(slice.edges[0].points.size(), profile.size());
    for (size_t i = 0; i < profile.size(); ++i) {
        EXPECT_THAT(slice.edges[0].points[i].relativePosition, IsNear(profile[i], 1e-5f)) << i;
        // The points are evenly spaced across, so u goes from 0 to 1 in five steps of 0.2.
        EXPECT_FLOAT_EQ(slice.edges[0].points[i].fixedUV.x, 0.2f * static_cast<float>(i));
    }

    // Six points a cross-section, five triangles between each two, and a fan of five at each end.
    BBCurve::Backbone backbone;
    backbone.widthInitial = 1.0f;
    BBCurve::GeneratorSawbladePath generator;
    generator.settings.lengthRezolution = 1.0f;
    Engine::Mesh mesh;
    const MeshStats stats = generator.GenerateRendererMesh(1.5f, backbone, mesh).stats;
    // The two end fans have their own vertices, 2 * 5 * 3 = 30, and what remains is six for each
    // cross-section.
    const int sections = (stats.vertices - 30) / 6;
    EXPECT_GT(sections, 2);
    // Neighbouring sections are joined by 10 triangles, two for each of the five strips, and the
    // ends add 10 more. Five sections, for example, make 60 vertices and 3 * 50 = 150 indices.
    EXPECT_EQ(stats, (MeshStats{6 * sections + 30, 3 * (10 * (sections - 1) + 10)}));
}

TEST_F(ObstacleItemsTest, ASawsTrackFollowsItsSegmentsAndGoesWithItsBladesSetup) {
    LevelController::ParentLevel();
    auto& item = Engine::SceneObject::Create("saw").AddComponent<LevelSawblade>();
    item.path.backbones.resize(2);
    item.Refresh();
    const Engine::Transform* track = item.LevelObject().GetTransform().Find("VisiblePath");
    ASSERT_TRUE(track);
    std::vector<std::string> names;
    // The order matters as well as the names: later checks pick the pieces by index, with the
    // segments first, then the finish, then the start.
    for (const Engine::Transform* piece : track->Children()) names.push_back(piece->Object().Name());
    EXPECT_THAT(names,
                testing::ElementsAre("SawbladePath_0", "SawbladePath_1", "SawbladePath_finish", "SawbladePath_start"));
    // The second segment's piece starts where the first ends, and the path's frames are entered once at the joint.
    EXPECT_THAT(track->Children()[1]->LocalPosition(), IsNear(Vector3(0.0f, 0.0f, 4.0f), 1e-3f));
    // Nine frames for each of the two equal segments, less the one they share: 9 + 9 - 1.
    EXPECT_EQ(item.path.allNodes.size(), 17u);

    item.levelSetup = LevelSetup::Setup_2;
    Sawblade& blade = *item.LevelObject().GetComponent<Sawblade>();
    // Kept from before the bake, so that the object found in the level's list can be compared with
    // this very blade.
    Engine::SceneObject& bladeObject = blade.Object();
    item.PrepareForGame();
    RunFrames();
    EXPECT_EQ(blade.route.path.size(), 17u);
    // Two segment pieces, the finish and the start.
    EXPECT_EQ(blade.pathRenderers.size(), 4u);
    // A setup that the level drops takes the blade and its track alike.
    const auto* kept = LevelController::GetLevel().GetSetupList(LevelSetup::Setup_2);
    ASSERT_TRUE(kept);
    // The blade is one entry, so the track must be the other as a whole: its four pieces are not
    // listed singly.
    EXPECT_EQ(kept->size(), 2u);
    EXPECT_TRUE(std::ranges::find(*kept, Engine::Ref<Engine::SceneObject>(bladeObject)) != kept->end());
}

TEST_F(ObstacleItemsTest, ASawShowsWhereItsScheduleStarts) {
    LevelController::ParentLevel();
    auto& item = Engine::SceneObject::Create("saw").AddComponent<LevelSawblade>();
    item.path.backbones.resize(2);
    item.Refresh();
    for (const float startT : {0.0f, 0.75f}) {
        // No Refresh follows, so the anchoring point must be worked out from the schedule each
        // time it is asked for.
        item.schedule.startT = startT;
        // On surface 0 the first coordinate goes across and the second along the path, so {0.5,
        // startT} is the middle of the track at the schedule's start.
        EXPECT_THAT(item.GetVisualAnchoringPoint(0).position,
                    IsNear(item.GetSurfacePoint(0, {0.5f, startT}, Space::World).position, 1e-4f))
            << startT;
    }
    // The loop leaves startT at 0.75, which has to lie beyond the halfway point.
    EXPECT_GT(item.GetVisualAnchoringPoint(0).position.z,
              item.GetSurfacePoint(0, {0.5f, 0.5f}, Space::World).position.z);
}

TEST_F(ObstacleItemsTest, ASawsTrackPiecesStandWhereTheirSegmentsAreLaidFrom) {
    LevelController::ParentLevel();
    auto& item = Engine::SceneObject::Create("saw").AddComponent<LevelSawblade>();
    // The first segment is rolled from its start, the second sets off sideways: each turns its own piece already.
    item.path.backbones = {
        BBCurve::Backbone({.twistInitial = 30}),
        BBCurve::Backbone({.xWave = LevelEditorShared::WaveType::Sine, .xScale = 2, .xStart = 0.125f})};
    item.Refresh();
    const Engine::Transform* track = item.LevelObject().GetTransform().Find("VisiblePath");
    ASSERT_TRUE(track);
    ASSERT_EQ(track->ChildCount(), 4);
    // The first segment begins at the item's origin, so its own last node can be compared directly
    // with the second piece's local position.
    const BBCurve::BackboneNode joint = item.path.backbones[0].GetNodes(BackbonePath::nodeRezolution).back();
    const BBCurve::BackboneNode end = item.path.allNodes.back();
    // Piece 0 is expected unturned despite the 30 degree twist, because the roll is already in its
    // mesh; turning the piece as well would apply it twice. Piece 2 is the finish, placed by the
    // path's last node.
    const struct {
        int piece;
        Vector3 position, forward, up;
    } cases[] = {{0, Math::zero, Math::forward, Math::up},
                 {1, joint.position, joint.Forward(), joint.Up()},
                 {2, end.position, end.Forward(), end.Up()}};
    for (const auto& [piece, position, forward, up] : cases) {
        const Engine::Transform& placed = *track->Children()[piece];
        EXPECT_THAT(placed.LocalPosition(), IsNear(position, 1e-4f)) << piece;
        EXPECT_THAT(placed.LocalRotation() * Math::forward, IsNear(forward, 1e-4f)) << piece;
        EXPECT_THAT(placed.LocalRotation() * Math::up, IsNear(up, 1e-4f)) << piece;
    }
    // So the second piece, turned by its segment's first frame, sets off along the path's frame at the joint.
    const BBCurve::BackboneNode first = item.path.backbones[1].GetNodes(BackbonePath::nodeRezolution).front();
    // editorNodesBackbones holds the segment number of each node in allNodes, so the first 1 in it
    // is the index of the second segment's first node.
    const auto second = std::ranges::find(item.path.editorNodesBackbones, 1) - item.path.editorNodesBackbones.begin();
    const BBCurve::BackboneNode& atJoint = item.path.allNodes[static_cast<size_t>(second)];
    EXPECT_THAT(track->Children()[1]->LocalRotation() * first.Forward(), IsNear(atJoint.Forward(), 1e-4f));
    // Shows that the path really bends at the joint. If both directions were equal, the check
    // above would pass without the segment's own first frame playing a part.
    EXPECT_GT(glm::distance(atJoint.Forward(), joint.Forward()), 0.1f);
}

TEST_F(ObstacleItemsTest, ASawWithNoSegmentsLeftLaysNoTrackAndBakesWithNoPath) {
    LevelController::ParentLevel();
    auto& item = Engine::SceneObject::Create("saw").AddComponent<LevelSawblade>();
    item.path.backbones.clear();
    item.Refresh();
    EXPECT_TRUE(TookError("no path to lay the track"));
    // The track of the segment it had before is gone with it.
    EXPECT_FALSE(item.LevelObject().GetTransform().Find("VisiblePath"));

    Sawblade& blade = *item.LevelObject().GetComponent<Sawblade>();
    item.PrepareForGame();
    RunFrames();
    // A bake without a path still goes through and leaves both lists empty.
    EXPECT_TRUE(blade.route.path.empty());
    EXPECT_TRUE(blade.pathRenderers.empty());
}

TEST_F(ObstacleItemsTest, ASpawnerShowsOneLikenessOfWhatComesOutUntilItIsBaked) {
    LevelController::ParentLevel();
    auto& item = Engine::SceneObject::Create("spawner").AddComponent<LevelObjectSpawner>();
    // Looks through the children anew at each call, since a refresh replaces the likeness and an
    // older pointer would no longer be good.
    const auto previews = [&] {
        std::vector<Engine::Transform*> found;
        for (Engine::Transform* child : item.LevelObject().GetTransform().Children()) {
            if (child->Object().Name() == "SpawingObject") found.push_back(child);
        }
        return found;
    };
    // A leftover likeness goes at the next refresh; the new one stands where a ball is whole out of the portal.
    Engine::SceneObject::Create("SpawingObject", &item.LevelObject().GetTransform());
    item.Refresh();
    ASSERT_EQ(previews().size(), 1U);
    EXPECT_THAT(previews()[0]->LocalPosition(), IsNear(Vector3(0.0f, 0.0f, item.GetObjectOffset()), 1e-5f));
    // 0.57 is a ball's radius of 0.5 and a margin of 0.07.
    EXPECT_NEAR(item.GetObjectOffset(), 0.57f, 1e-5f);

    item.objectType = ObjectSpawner::ObjectType::box;
    item.objectSize = {3.0f, 1.0f, 2.0f};
    // A quarter turn about up brings the 3 m side along z, so the offset below is 3 / 2 + 0.07 =
    // 1.57, not the 1.07 of the unturned box.
    item.objectRotation = Math::AngleAxis(90.0f, Math::up);
    item.Refresh();
    ASSERT_EQ(previews().size(), 1U);
    EXPECT_NEAR(item.GetObjectOffset(), 1.57f, 1e-5f);
    EXPECT_EQ(previews()[0]->Object().GetComponent<Engine::MeshRenderer>()->GetMesh()->SubmeshCount(), 2);

    // Taken before the bake, so that the loop below searches the children of the spawner that the
    // game is left with.
    Engine::SceneObject& spawner = item.LevelObject();
    item.PrepareForGame();
    for (const Engine::Transform* child : spawner.GetTransform().Children())
        EXPECT_NE(child->Object().Name(), "SpawingObject");
}

}  // namespace
}  // namespace Vessa
