/*
 * Checks the boxes and ramps of a level from their geometry up to their behaviour in play. The
 * generator tests build meshes directly and compare counts, corners, normals and texture
 * coordinates with values worked out from the size. The course tests bake pieces from a line of
 * course text, look at them before the level starts, then start it and see which ones are set free
 * or switched on. The last test asks boxes and ramps for points on their surfaces, where the
 * forward direction looks into the piece.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "foundation/game/Layers.h"
#include "gameplay/authoring/items/blocks/BoxSurfaces.h"
#include "gameplay/authoring/items/blocks/LevelProtoRamp.h"
#include "gameplay/geometry/generators/GeneratorProtoBox.h"
#include "gameplay/geometry/generators/GeneratorProtoRamp.h"
#include "gameplay/geometry/generators/GeneratorPushBox.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/PushObject.h"
#include "gameplay/obstacles/spawners/ObjectSpawner.h"
#include "gameplay/obstacles/spawners/SpawnerBox.h"
#include "gameplay/terrain/FixedBox.h"
#include "gameplay/terrain/ProtoBox.h"
#include "gameplay/terrain/ProtoRamp.h"
#include "support/CourseTest.h"
#include "support/MeshChecks.h"

namespace Vessa {
namespace {

using BBCurve::GeneratorProtoBox;
using BBCurve::GeneratorProtoRamp;
using BBCurve::GeneratorPushBox;

/// The v coordinates of the vertices of `submesh` whose u is `u`.
std::set<float> VsAtU(const Engine::Mesh& mesh, int submesh, float u) {
    // Collected in a set after rounding to five decimals, so vertices that share a height count
    // once despite tiny float differences.
    std::set<float> vs;
    for (const auto index : mesh.Read().submeshes[submesh]) {
        if (std::abs(mesh.Read().uvs[index].x - u) < 1e-6f)
            vs.insert(std::round(mesh.Read().uvs[index].y * 1e5f) / 1e5f);
    }
    return vs;
}

TEST(BoxGeneratorsTest, APushBoxIsAFramedBevelledBoxFacingOutwards) {
    // The default frame, no frame at all, and a thin frame on an uneven box. With an edge of 0 the
    // bevels shrink to nothing, yet their vertices are still written, so the counts do not depend
    // on the settings.
    const struct {
        float edgeSize;
        Vector3 size;
    } settings[] = {{0.1f, {1, 1, 1}}, {0.0f, {1, 1, 1}}, {0.02f, {2, 0.5f, 3}}};
    for (const auto& [edgeSize, size] : settings) {
        const GeneratorPushBox generator{.size = size, .edgeSize = edgeSize};
        Engine::Mesh mesh;
        // Each face has 11 quads, 44 vertices and 66 indices, and each of the 8 corners a
        // triangle: 6 × 44 + 24 = 288 and 6 × 66 + 24 = 420.
        EXPECT_EQ(generator.GenerateMesh(mesh), (MeshStats{288, 420})) << edgeSize;
        ASSERT_EQ(mesh.Read().submeshes.size(), 2u);
        // Two triangles for the panel of each of the six faces: 6 × 6 indices.
        EXPECT_EQ(mesh.Read().submeshes[GeneratorPushBox::middle].size(), 36u);
        EXPECT_EQ(CountBackwardTriangles(mesh, 1e-6f), 0) << edgeSize;
        EXPECT_THAT(mesh.LocalBounds().max, IsNear(size * 0.5f, 1e-5f));
    }

    Engine::Mesh mesh;
    GeneratorPushBox{}.GenerateMesh(mesh);
    // The last corner, +x +y +z: its three vertices end the bevels that meet there.
    const int last = static_cast<int>(mesh.Read().positions.size()) - 3;
    // On a unit box with an edge of 0.1, a corner vertex is 0.5 out on one axis and 0.5 - 0.1 =
    // 0.4 on the other two. The three vertices take the axes in the order y, z, x.
    EXPECT_THAT(mesh.Read().positions[last], IsNear(Vector3(0.4f, 0.5f, 0.4f), 1e-6f));
    EXPECT_THAT(mesh.Read().positions[last + 1], IsNear(Vector3(0.4f, 0.4f, 0.5f), 1e-6f));
    EXPECT_THAT(mesh.Read().positions[last + 2], IsNear(Vector3(0.5f, 0.4f, 0.4f), 1e-6f));
    // The corner triangle leans equally to all three axes, so each component is 1 / √3.
    EXPECT_THAT(mesh.Read().normals[last], IsNear(Vector3(0.57735f), 1e-5f));

    // The top face's upper bevel is the top-front edge.
    const int topBevel = 44 + 9 * 4;
    // Faces are 44 vertices apart and quads 4, so this index is the tenth quad of the second face.
    // It changes if the generator writes its quads in another order.
    EXPECT_THAT(mesh.Read().positions[topBevel], IsNear(Vector3(-0.4f, 0.4f, 0.5f), 1e-6f));
    EXPECT_THAT(mesh.Read().positions[topBevel + 1], IsNear(Vector3(0.4f, 0.4f, 0.5f), 1e-6f));
    EXPECT_THAT(mesh.Read().positions[topBevel + 2], IsNear(Vector3(-0.4f, 0.5f, 0.4f), 1e-6f));
    // The bevel faces halfway between up and forward: 1 / √2 on both.
    EXPECT_THAT(mesh.Read().normals[topBevel], IsNear(Vector3(0.0f, 0.70711f, 0.70711f), 1e-5f));

    // Panels span 0.4 m round each face's middle, a texture unit a metre; margins and bevels keep the frame's scale.
    for (const auto index : mesh.Read().submeshes[GeneratorPushBox::middle]) {
        // Absolute values fold all six faces onto one corner, so a single sum serves whichever
        // axis a panel faces.
        const Vector3 at = glm::abs(mesh.Read().positions[index]);
        EXPECT_NEAR(at.x + at.y + at.z, 0.9f, 1e-5f) << index;  // 0.5 out, 0.2 across and 0.2 up
        EXPECT_NEAR(std::abs(mesh.Read().uvs[index].x - 0.5f), 0.2f, 1e-5f);
        EXPECT_NEAR(std::abs(mesh.Read().uvs[index].y - 0.5f), 0.2f, 1e-5f);
    }
    // Each of these two columns of the frame's texture has just two heights, evenly placed about
    // 0.5: 0.78125 to either side in the first, 2.46747 in the second.
    EXPECT_THAT(VsAtU(mesh, GeneratorPushBox::frame, 0.419921875f), testing::ElementsAre(-0.28125f, 1.28125f));
    EXPECT_THAT(VsAtU(mesh, GeneratorPushBox::frame, 0.830078125f), testing::ElementsAre(-1.96747f, 2.96747f));
}

TEST(BoxGeneratorsTest, AGreyBoxAndAGreyRampAreTexturedInMetres) {
    const GeneratorProtoBox box{.size = {2, 1, 3}};
    Engine::Mesh boxMesh;
    // Four vertices a face, none shared between faces, because each face needs normals and texture
    // coordinates of its own.
    EXPECT_EQ(box.GenerateMesh(boxMesh), (MeshStats{24, 36}));
    ASSERT_EQ(boxMesh.Read().submeshes.size(), 1u);
    EXPECT_EQ(CountBackwardTriangles(boxMesh, 1e-6f), 0);
    // The top is the second face: 2 m across and 3 m along.
    const std::vector<Vector2> topUVs(boxMesh.Read().uvs.begin() + 4, boxMesh.Read().uvs.begin() + 8);
    EXPECT_THAT(topUVs, testing::ElementsAre(Vector2(0, 0), Vector2(2, 0), Vector2(0, 3), Vector2(2, 3)));

    const GeneratorProtoRamp ramp{.size = {2, 1, 4}};
    Engine::Mesh renderer, collider;
    // Three quads and two triangular sides: 3 × 4 + 2 × 3 = 18 vertices and 3 × 6 + 2 × 3 = 24
    // indices.
    EXPECT_EQ(ramp.GenerateRenderMesh(renderer), (MeshStats{18, 24}));
    EXPECT_EQ(ramp.GenerateColliderMesh(collider), (MeshStats{18, 24}));
    ASSERT_EQ(renderer.Read().submeshes.size(), 1u);
    ASSERT_EQ(collider.Read().submeshes.size(), 1u);
    EXPECT_EQ(CountBackwardTriangles(renderer, 1e-6f), 0);
    // The slope, from z 2 at the bottom to z -2 at the top; its texture runs as far as the box's diagonal.
    EXPECT_THAT(renderer.Read().positions[8], IsNear(Vector3(1, 0.5f, -2), 1e-6f));
    EXPECT_THAT(renderer.Read().positions[10], IsNear(Vector3(1, -0.5f, 2), 1e-6f));
    // The slope falls 1 m over 4 m, so its normal is (0, 4, 1) divided by √17.
    EXPECT_THAT(renderer.Read().normals[8], IsNear(Vector3(0, 0.9701425f, 0.24253562f), 1e-6f));
    // √(2² + 1² + 4²) = √21, about 4.58, which is more than the slope's own length of √17, about
    // 4.12.
    EXPECT_NEAR(renderer.Read().uvs[8].y, std::sqrt(21.0f), 1e-5f);
    const std::vector<Vector2> leftUVs(renderer.Read().uvs.begin() + 12, renderer.Read().uvs.begin() + 15);
    // The side is a triangle 1 m high and 4 m long, textured in metres like the rest.
    EXPECT_THAT(leftUVs, testing::ElementsAre(Vector2(0, 1), Vector2(0, 0), Vector2(4, 0)));
    EXPECT_EQ(collider.Read().positions, renderer.Read().positions);
    EXPECT_EQ(collider.Read().normals, renderer.Read().normals);
    // The collider mesh has the drawn shape, but its texture coordinates are all zero.
    for (const Vector2& uv : collider.Read().uvs) EXPECT_EQ(uv, Vector2(0.0f));
}

class BoxesTest : public CourseTest {
protected:
    // The course is made but not yet started, so a test can look at the baked state first and call
    // Play when the level should take over.
    static Engine::Ref<Level> Build(std::string_view course) { return MakeCourse(course); }

    void Play(Level& level) { EXPECT_TRUE(StartCourse(level)); }
};

TEST_F(BoxesTest, APushBoxBakesIntoAKinematicCrateThatNeverExplodesAndIsFreedByTheLevel) {
    Level& level = *Build("road 12 width=4 | put PushBox at=5 size=(2,1,3) isExplosive=true explosionPower=300");
    PushBox& box = *level.Object().GetComponentInChildren<PushBox>();
    ASSERT_TRUE(box.theRigidbody);
    // The mass follows the size: 9 for a box of 2 × 1 × 3, which is six cubic metres.
    EXPECT_FLOAT_EQ(box.theRigidbody->Mass(), 9.0f);
    EXPECT_FLOAT_EQ(box.theRigidbody->maxAngularVelocity, 20.0f);
    EXPECT_TRUE(box.theRigidbody->IsKinematic());
    // The course asks for an explosive box, and baking drops the flag but keeps the power that
    // came with it.
    EXPECT_FALSE(box.isExplosive);
    EXPECT_FLOAT_EQ(box.explosionPower, 300.0f);
    EXPECT_TRUE(box.Object().CompareTag("PushBox"));
    ASSERT_EQ(box.colliders.size(), 1u);
    // Until the level starts, the crate is kinematic and its collider is off, so nothing can move
    // it from its place.
    EXPECT_FALSE(box.colliders[0]->IsEnabled());
    EXPECT_THAT(static_cast<Engine::BoxCollider&>(*box.colliders[0]).Size(), IsNear(Vector3(2, 1, 3), 1e-6f));
    // The theme's margin and middle.
    EXPECT_EQ(box.renderers[0]->SharedMaterials().size(), 2u);

    Play(level);
    EXPECT_FALSE(box.theRigidbody->IsKinematic());
    EXPECT_TRUE(box.colliders[0]->IsEnabled());
    // Time to settle once it is free. The position is the box's middle, so a crate 1 m high at
    // rest on a road at height 0 is at 0.5.
    RunSeconds(0.5f);
    // It rests on the road, its bottom at the road's top.
    EXPECT_NEAR(box.GetTransform().Position().y, 0.5f, 0.05f);
}

TEST_F(BoxesTest, FixedAndGreyPiecesStandWhereTheyArePutAndCollideAsDrawn) {
    Level& level = *Build(
        "road 20 width=4 | put FixedBox at=4 size=(3,2,1) | put ProtoBox at=9 size=(2,1,4) | "
        "put ProtoRamp at=15 size=(2,1,4)");
    FixedBox& fixed = *level.Object().GetComponentInChildren<FixedBox>();
    ASSERT_TRUE(fixed.theCollider && fixed.theRenderer);
    // A fixed box waits for the level to start, unlike the grey pieces below, whose colliders are
    // on from the beginning.
    EXPECT_FALSE(fixed.theCollider->IsEnabled());
    const auto& fixedMesh = static_cast<Engine::MeshRenderer&>(*fixed.theRenderer).GetMesh();
    EXPECT_THAT(fixedMesh->LocalBounds().max, IsNear(Vector3(1.5f, 1.0f, 0.5f), 1e-5f));
    EXPECT_THAT(static_cast<Engine::BoxCollider&>(*fixed.theCollider).Size(), IsNear(Vector3(3, 2, 1), 1e-6f));

    // The list is typed as plain components so that two unrelated kinds of piece can go through
    // the same checks.
    for (Engine::Component* piece :
         std::initializer_list<Engine::Component*>{level.Object().GetComponentInChildren<ProtoBox>().Get(),
                                                   level.Object().GetComponentInChildren<ProtoRamp>().Get()}) {
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->Object().Layer(), Layers::TerrainStatic);
        EXPECT_TRUE(piece->Object().IsStatic());
        const auto collider = piece->Object().GetComponent<Engine::Collider>();
        ASSERT_TRUE(collider);
        EXPECT_TRUE(collider->IsEnabled());
        // A grey piece is drawn, though it is not dressed.
        const auto renderer = piece->Object().GetComponent<Engine::MeshRenderer>();
        ASSERT_TRUE(renderer);
        ASSERT_FALSE(renderer->SharedMaterials().empty());
        EXPECT_TRUE(renderer->SharedMaterials()[0]);
    }
    // A ramp is a wedge, which a box collider could not follow, so it collides with a mesh.
    EXPECT_TRUE(level.Object().GetComponentInChildren<ProtoRamp>()->Object().GetComponent<Engine::MeshCollider>());

    Play(level);
    // Starting the level switches the collider on and leaves the box with its four materials. It
    // does not fall: 2 m high, it keeps its middle at 1 m.
    EXPECT_TRUE(fixed.theCollider->IsEnabled());
    EXPECT_EQ(fixed.theRenderer->SharedMaterials().size(), 4u);
    // Its bottom middle hangs on the road.
    EXPECT_NEAR(fixed.GetTransform().Position().y, 1.0f, 1e-3f);
}

TEST_F(BoxesTest, ASpawnersCratesArePushBoxesMadeToTheirSize) {
    Level& level = *Build(
        "road 20 width=4 | put ObjectSpawner at=10 y=2 frame=road interval=0.5 objectType=box "
        "objectSize=(0.8,0.6,1.2)");
    Play(level);
    // Twice the spawner's interval of 0.5 s, which leaves room for at least one crate to come out.
    RunSeconds(1.0f);
    const auto crates = level.Object().GetComponentsInChildren<SpawnerBox>();
    // The level may also hold crates that are not out at the moment, so one that is alive has to
    // be looked for.
    const auto out = std::ranges::find_if(crates, [](const auto& crate) { return crate->IsAlive(); });
    ASSERT_NE(out, crates.end());
    const SpawnerBox& crate = **out;
    const auto& mesh = crate.Object().GetComponent<Engine::MeshRenderer>()->GetMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->Read().submeshes.size(), 2u);
    // The same count as a push box of any size, which shows that the crate comes from that
    // generator.
    EXPECT_EQ(mesh->Read().positions.size(), 288u);
    EXPECT_THAT(mesh->LocalBounds().max, IsNear(Vector3(0.4f, 0.3f, 0.6f), 1e-5f));
    // The size is in the mesh and the collider, and the scale stays at one. Scaling a unit crate
    // unevenly would stretch its frame.
    EXPECT_THAT(crate.GetTransform().LocalScale(), IsNear(Math::one, 1e-6f));
    EXPECT_THAT(crate.Object().GetComponent<Engine::BoxCollider>()->Size(), IsNear(Vector3(0.8f, 0.6f, 1.2f), 1e-6f));
}

TEST_F(BoxesTest, ABoxsFacesAndARampsSidesAreSurfacesThatLookIntoIt) {
    // Surface coordinates run from 0 to 1, so (0, 0) is a corner of the face: half of 2, 1 and 4
    // gives 1, 0.5 and 2.
    EXPECT_THAT(BoxSurfaces::At(BoxSurfaces::bottom, {2, 1, 4}, {0, 0}).position, IsNear(Vector3(-1, -0.5f, 2), 1e-6f));
    const OrientedPoint top = BoxSurfaces::At(BoxSurfaces::top, {2, 1, 4}, {0.5f, 0.5f});
    // On the top, looking into the box means looking straight down.
    EXPECT_THAT(top.rotation * Math::forward, IsNear(-Math::up, 1e-6f));

    // Entered before the ramp is created and held until the test ends, when the mode is put back.
    const Engine::Scene::ScopedMode editing{true, false};
    auto& ramp = Engine::SceneObject::Create("ramp").AddComponent<LevelProtoRamp>();
    ramp.size = {2, 1, 4};
    // A wedge has five faces, but four are offered as surfaces, so the valid indexes are 0 to 3.
    EXPECT_EQ(ramp.GetSurfacesCount(), 4);
    // The middle of the upright end, at z -2, where the slope is at its highest.
    EXPECT_THAT(ramp.GetSurfacePoint(1, {0.5f, 0.5f}, Space::Self).position, IsNear(Vector3(0, 0, -2), 1e-6f));
    EXPECT_THAT(ramp.GetSurfacePoint(2, {0, 0}, Space::Self).position, IsNear(Vector3(1, -0.5f, -2), 1e-6f));
    // One past the last, further past, and negative: each must give the zero point instead of
    // reading outside the surfaces.
    for (const int none : {4, 5, -1}) {
        const OrientedPoint zero = ramp.GetSurfacePoint(none, {0.5f, 0.5f}, Space::Self);
        EXPECT_EQ(zero.position, OrientedPoint::zero.position) << none;
        EXPECT_EQ(zero.rotation, OrientedPoint::zero.rotation) << none;
    }
}

}  // namespace
}  // namespace Vessa
