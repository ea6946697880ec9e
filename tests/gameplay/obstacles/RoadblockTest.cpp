/*
 * Checks how a roadblock's barrier mesh is stretched to a size, and how its item refreshes and
 * bakes. The first test feeds Stretch four hand-made vertices and needs no scene. The others build
 * the item in editing mode, where Refresh stretches the barrier that is the first child of
 * LevelObject and PrepareForGame leaves that barrier in the level.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/items/LevelRoadblock.h"
#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/Roadblock.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

TEST(LevelRoadblockTest, ItsBarrierReachesBothEndsAndItsStripesRunAlongIt) {
    EditableMesh barrier(1);
    barrier.AddVertex({0.3f, 1.0f, 0.1f}, Math::up, {0.2f, 0.7f});        // on top
    barrier.AddVertex({-0.5f, 0.0f, 0.3f}, Math::forward, {0.0f, 0.1f});  // on a side
    barrier.AddVertex({0.5f, 0.4f, 0.0f}, Math::right, {0.6f, 0.4f});     // on an end
    barrier.AddVertex({0.0f, 0.4f, 0.0f}, Math::up, {0.5f, 0.4f});        // the middle goes with the right
    LevelRoadblock::Stretch(barrier, 3.0f);
    // Each x goes to half the size on its own side, 3 / 2 = 1.5, and 0 counts as right. On top and
    // sides u becomes half of the new x, 0.75, so the stripes keep their width; the end face,
    // whose normal is along x, keeps its 0.6.
    const std::vector<float> xs{1.5f, -1.5f, 1.5f, 1.5f}, us{0.75f, -0.75f, 0.6f, 0.75f};
    for (size_t v = 0; v < xs.size(); ++v) {
        EXPECT_FLOAT_EQ(barrier.vertices[v].x, xs[v]) << v;
        EXPECT_FLOAT_EQ(barrier.uvs[v].x, us[v]) << v;
    }
    EXPECT_FLOAT_EQ(barrier.vertices[0].z, 0.1f);
}

class RoadblockItemTest : public EngineTest {
protected:
    Engine::Scene::ScopedMode editing{true, false};
};

TEST_F(RoadblockItemTest, TheLevelKeepsItsBarrierAndAMissingBarrierStopsItsRefresh) {
    LevelController::ParentLevel();
    auto& item = Engine::SceneObject::Create("block").AddComponent<LevelRoadblock>();
    item.size = 3.0f;
    item.levelSetup = LevelSetup::Setup_2;
    item.Refresh();
    // The same object is checked after the bake, so it must outlive the item's editing parts.
    Engine::SceneObject& barrier = item.LevelObject().GetTransform().Child(0).Object();
    const auto& bounds = barrier.GetComponent<Engine::MeshRenderer>()->GetMesh()->LocalBounds();
    EXPECT_NEAR(bounds.min.x, -1.5f, 1e-5f);
    EXPECT_NEAR(bounds.max.x, 1.5f, 1e-5f);
    item.PrepareForGame();
    RunFrames();
    EXPECT_TRUE(barrier.GetComponent<Roadblock>());
    EXPECT_TRUE(barrier.IsStatic());
    const auto* kept = LevelController::GetLevel().GetSetupList(LevelSetup::Setup_2);
    ASSERT_TRUE(kept);
    EXPECT_THAT(*kept, testing::ElementsAre(Engine::Ref<Engine::SceneObject>(barrier)));

    auto& bare = Engine::SceneObject::Create("bare").AddComponent<LevelRoadblock>();
    bare.originalMeshSerialized = {};
    // Removed at once, so the barrier is already missing when Refresh runs. The saved mesh was
    // emptied too, leaving nothing to stretch.
    Engine::DestroyImmediate(bare.LevelObject().GetTransform().Child(0).Object());
    bare.Refresh();
    EXPECT_TRUE(TookError("LevelObject not created"));
}

}  // namespace
}  // namespace Vessa
