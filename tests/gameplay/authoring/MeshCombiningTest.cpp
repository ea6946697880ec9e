/*
 * Checks how separate meshes become combined ones, from hand-made cubes up to whole courses. The
 * cube tests call the static combine and pack functions directly, while the course tests load a
 * level, add a LevelController to its object and look for results under the level's transform.
 * Submesh and material counts are compared together because a renderer pairs the two by index.
 * Baselines such as renderer counts are taken before combining, since that step removes renderers
 * from the level.
 */
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "gameplay/authoring/BakedObjects.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/meshes/LevelCombineMeshesHandler.h"
#include "gameplay/obstacles/platforms/BalancePlatform.h"
#include "gameplay/obstacles/platforms/Conveyor.h"
#include "gameplay/terrain/Terrain.h"
#include "support/CourseTest.h"

namespace Vessa {
namespace {

using Engine::Ref;
using Engine::SceneObject;

struct MeshCombiningTest : CourseTest {
    // Two calls with one name give distinct assets, so a test can tell matching by name from
    // matching by pointer.
    static Engine::Asset<Engine::Material> Named(const std::string& name) {
        auto material = std::make_shared<Engine::Material>();
        material->name = name;
        return material;
    }

    static SceneObject& Cube(const Vector3& position, Engine::Asset<Engine::Material> material) {
        SceneObject& object = SceneObject::Create("Cube");
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<Engine::MeshRenderer>();
        renderer.SetMesh(Engine::Mesh::Cube());
        renderer.SetSharedMaterials({std::move(material)});
        return object;
    }
};

TEST_F(MeshCombiningTest, IdenticalObjectsShareOneSubmeshAndEachMaterialNameOnce) {
    const auto material = Named("Crate");
    // With true, both cubes fold into one submesh with one material; with false, each keeps a
    // submesh and a material slot of its own.
    for (const bool identical : {true, false}) {
        // Two materials of one name count as one.
        const LevelCombineMeshesHandler::Objects cubes{Cube({0, 0, 0}, material), Cube({3, 0, 0}, Named("Crate"))};
        SceneObject& parent = SceneObject::Create("Parent");
        // The parent stands off the origin so that a mesh left in world space would be caught: the
        // cubes' world centre is (1.5, 0, 0), and taking away (0, 0, 5) gives (1.5, 0, -5).
        parent.GetTransform().SetPosition({0, 0, 5});
        SceneObject& combined = LevelCombineMeshesHandler::CombineGameObjects(cubes, &parent, identical);
        const auto renderer = combined.GetComponent<Engine::MeshRenderer>();
        ASSERT_EQ(&combined, &parent);
        EXPECT_EQ(renderer->GetMesh()->Read().submeshes.size(), identical ? 1u : 2u);
        EXPECT_EQ(renderer->SharedMaterials().size(), identical ? 1u : 2u);
        // Of the two assets named Crate, the first cube's is the one kept.
        EXPECT_EQ(renderer->SharedMaterial(0), material);
        // In the final object's own frame: the second cube stands 3 m across and 5 m back of it.
        EXPECT_THAT(renderer->GetMesh()->LocalBounds().Center(), IsNear(Vector3(1.5f, 0, -5), 1e-4f));
        // The list is reached without an instance, so it outlives the call; entries left in it
        // could carry into the loop's second pass.
        EXPECT_TRUE(LevelCombineMeshesHandler::CombinedMaterials().empty());
    }
}

TEST_F(MeshCombiningTest, TheRoadDrawsAsOneObjectOfFourSubmeshesAndKeepsItsColliders) {
    Level& level = MakeCourse("road 8 width=4 | road 6 slope=6 | road 5 bank=8 | finish");
    ASSERT_TRUE(LoadCourse(level));
    const auto pieces = level.Object().GetComponentsInChildren<Terrain>();
    ASSERT_GE(pieces.size(), 3u);
    // Copied now, because combining takes the MeshRenderer off the normal pieces.
    const auto materials = pieces.front()->GetComponent<Engine::MeshRenderer>()->SharedMaterials();
    const size_t renderersBefore = level.Object().GetComponentsInChildren<Engine::MeshRenderer>().size();

    auto& controller = level.Object().AddComponent<LevelController>();
    controller.CombineTerrain();

    const Ref<Engine::Transform> combined = level.GetTransform().FindDescendant("Terrain Combined");
    ASSERT_TRUE(combined);
    const auto renderer = combined->Object().GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(renderer->GetMesh()->Read().submeshes.size(), 4u);
    // The combined road keeps the first four materials of the first piece in the same order, one
    // for each submesh.
    EXPECT_EQ(renderer->SharedMaterials(), Engine::Renderer::Materials(materials.begin(), materials.begin() + 4));
    EXPECT_FALSE(renderer->castShadows);
    EXPECT_TRUE(combined->Object().IsStatic());
    EXPECT_LT(level.Object().GetComponentsInChildren<Engine::MeshRenderer>().size(), renderersBefore);
    for (const auto& piece : level.Object().GetComponentsInChildren<Terrain>()) {
        // A normal piece loses its renderer, or the road would be drawn twice, but keeps its
        // collider. Pieces of another appearance are not checked.
        if (piece->appearance != TerrainAppearance::Normal) continue;
        EXPECT_FALSE(piece->GetComponent<Engine::MeshRenderer>()) << piece->Name();
        EXPECT_TRUE(piece->GetComponent<Engine::MeshCollider>()) << piece->Name();
    }
    // Packs are named after their submesh, so this shows that the one for submesh 0 does not stay
    // in the scene.
    EXPECT_FALSE(Engine::Scene::Find("Packed 0"));
    // A second run must not add a second object. Children are counted because FindDescendant gives
    // a single match and could not reveal a duplicate.
    controller.CombineTerrain();
    int combinedCount = 0;
    for (const Engine::Transform* child : level.GetTransform().Children())
        combinedCount += child->Object().Name() == "Terrain Combined" ? 1 : 0;
    EXPECT_EQ(combinedCount, 1);
}

TEST_F(MeshCombiningTest, APackOfMissingSubmeshesKeepsOneSubmeshForEachMaterial) {
    const LevelCombineMeshesHandler::Objects cubes{Cube({0, 0, 0}, Named("A")), Cube({2, 0, 0}, Named("B"))};
    SceneObject& merged = LevelController::PackGameObjects(cubes, 2, true);  // a cube has only submesh 0
    EXPECT_EQ(merged.Name(), "Packed 2");
    // Neither cube supplies a triangle here, yet the mesh has one submesh rather than none.
    EXPECT_EQ(merged.GetComponent<Engine::MeshRenderer>()->GetMesh()->Read().submeshes.size(), 1u);
    // Without merging, the first submesh is as long as one cube's, not two, and the second is
    // empty because a cube has no submesh 3. The empty one stays in place, so submeshes and
    // materials still match in number.
    SceneObject& apart = LevelController::PackGameObjects(cubes, std::vector<int>{0, 3}, false);
    const auto renderer = apart.GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(apart.Name(), "Packed Multiple");
    ASSERT_EQ(renderer->GetMesh()->Read().submeshes.size(), 2u);
    EXPECT_EQ(renderer->GetMesh()->Read().submeshes[0].size(), Engine::Mesh::Cube()->Read().submeshes[0].size());
    EXPECT_TRUE(renderer->GetMesh()->Read().submeshes[1].empty());
    EXPECT_EQ(renderer->SharedMaterials().size(), 2u);
}

TEST_F(MeshCombiningTest, NutsAndConveyorPartsMergeAndKeepTheirMaterials) {
    Level& level = MakeCourse("road 6 width=4 | seeSaw | road 4 width=4 | conveyorRun | road 4 width=4 | finish");
    ASSERT_TRUE(LoadCourse(level));
    const size_t renderersBefore = level.Object().GetComponentsInChildren<Engine::MeshRenderer>().size();
    // The bake knows a conveyor's belt and steps by their names, and its back step shows the front one's mesh.
    const Conveyor& conveyor = *level.Object().GetComponentInChildren<Conveyor>();
    const auto meshOf = [](const Ref<Engine::Transform>& part) {
        return part->Object().GetComponent<Engine::MeshRenderer>()->GetMesh();
    };
    // Runs before CombineMeshes so that the conveyor's parts are read while they are still
    // separate.
    const auto registered = BakedObjects::PrepareCustomMeshes(level.Object());
    for (const auto& part : {conveyor.visualBelt, conveyor.visualStepFront})
        EXPECT_NE(std::ranges::find(registered, meshOf(part)), registered.end()) << part->Object().Name();
    EXPECT_EQ(meshOf(conveyor.visualStepBack), meshOf(conveyor.visualStepFront));
    level.Object().AddComponent<LevelController>().CombineMeshes();
    const Engine::Transform& root = level.GetTransform();
    for (const std::string_view name : {"Balance Nuts Stationary Combined", "Conveyors Statics"}) {
        const Ref<Engine::Transform> combined = root.FindDescendant(name);
        ASSERT_TRUE(combined) << name;
        // FindDescendant can match at a deeper level, so the parent is compared as well to pin
        // both objects directly under the level.
        EXPECT_EQ(combined->Parent(), &root) << name;
    }
    // The moving nuts are in the slab that tilts, with a submesh and a material each.
    const Ref<Engine::Transform> slab = root.FindDescendant("Balance Platform Combined");
    ASSERT_TRUE(slab);
    const auto slabRenderer = slab->Object().GetComponent<Engine::MeshRenderer>();
    // The platform's own reference has to name the combined slab's renderer, or code that goes
    // through it would miss the slab that is drawn.
    EXPECT_EQ(slabRenderer.Get(), level.Object().GetComponentInChildren<BalancePlatform>()->rendererPlatfrom.Get());
    EXPECT_EQ(slabRenderer->GetMesh()->Read().submeshes.size(), slabRenderer->SharedMaterials().size());
    EXPECT_FALSE(root.FindDescendant("Balance Nut Moving 1"));
    const auto statics = root.FindDescendant("Conveyors Statics")->Object().GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(statics->GetMesh()->Read().submeshes.size(), statics->SharedMaterials().size());
    EXPECT_LT(level.Object().GetComponentsInChildren<Engine::MeshRenderer>().size(), renderersBefore);
}

// With nothing to gather, not even an empty holder object is added under the level.
TEST_F(MeshCombiningTest, CombiningALevelWithoutNutsOrConveyorsMakesNothing) {
    Level& level = MakeCourse("road 8 width=4 | finish");
    ASSERT_TRUE(LoadCourse(level));
    const size_t children = level.GetTransform().Children().size();
    level.Object().AddComponent<LevelController>().CombineMeshes();
    EXPECT_EQ(level.GetTransform().Children().size(), children);
}

}  // namespace
}  // namespace Vessa
