#include "engine/render/Mesh.h"
#include "gameplay/geometry/generators/GeneratorBalancePlatform.h"
#include "gameplay/geometry/generators/GeneratorHammer.h"
#include "gameplay/geometry/generators/GeneratorMovingPlatform.h"
#include "gameplay/geometry/generators/GeneratorPropeller.h"
#include "gameplay/geometry/generators/GeneratorRoller.h"
#include "gameplay/geometry/generators/GeneratorSpeedBump.h"
#include "support/EngineTest.h"
#include "support/MeshChecks.h"

namespace Vessa::BBCurve {
namespace {

TEST(RoundGeneratorsTest, AHammerIsAHeadOnAHandleFacingOutwards) {
    const GeneratorHammer hammer;
    EXPECT_EQ(hammer.GetFingerPrint(), "0_250__5_000__1_000__2_000__0_666__0_400");

    Engine::Mesh renderer;
    EXPECT_EQ(hammer.GenerateMesh(renderer, false), (MeshStats{784, 1008}));
    ASSERT_EQ(renderer.Read().submeshes.size(), 6u);
    const std::vector<size_t> perSubmesh{48, 96, 48, 24, 24, 96};
    for (size_t i = 0; i < perSubmesh.size(); ++i)
        EXPECT_EQ(renderer.Read().submeshes[i].size(), 3 * perSubmesh[i]) << i;
    EXPECT_EQ(CountBackwardTriangles(renderer), 0);
    // From the head's far side, 5 m below the hinge, to the top of the handle.
    EXPECT_NEAR(renderer.LocalBounds().min.z, -5.0f, 1e-4f);
    EXPECT_NEAR(renderer.LocalBounds().max.z, 0.375f, 1e-4f);
    EXPECT_NEAR(renderer.LocalBounds().max.x, 1.0f, 1e-4f);

    Engine::Mesh collider;
    EXPECT_EQ(hammer.GenerateMesh(collider, true), (MeshStats{240, 288}));
    EXPECT_EQ(CountBackwardTriangles(collider), 0);
    EXPECT_NEAR(collider.LocalBounds().max.z, -4.0f, 1e-4f);
}

TEST(RoundGeneratorsTest, AHammerFarOffHasFewerStepsRoundEachPart) {
    const GeneratorHammer hammer;
    // Triangles of the full hammer, 336, then of its forms for 4, 16 and 64 times the distance it is laid for, and
    // for farther still.
    for (const auto& [farther, triangles] :
         std::vector<std::pair<float, size_t>>{{4, 172}, {16, 92}, {64, 66}, {500, 66}}) {
        Engine::Mesh form;
        hammer.Coarser(farther).GenerateMesh(form, false);
        EXPECT_EQ(form.IndexCount() / 3, triangles) << farther;
        EXPECT_EQ(form.Read().submeshes.size(), 6u) << farther;
        EXPECT_EQ(CountBackwardTriangles(form), 0) << farther;
        EXPECT_NEAR(form.LocalBounds().min.z, -5.0f, 1e-4f) << farther;
    }
    // A hammer laid coarser already is never made finer.
    GeneratorHammer coarse;
    coarse.headResolution = 8;
    EXPECT_EQ(coarse.Coarser(4).headResolution, 8);
}

TEST(RoundGeneratorsTest, ARollerIsACylinderWithBandedEnds) {
    const GeneratorRoller roller;
    Engine::Mesh renderer;
    EXPECT_EQ(roller.GenerateMesh(renderer, false), (MeshStats{624, 864}));
    ASSERT_EQ(renderer.Read().submeshes.size(), 3u);
    EXPECT_EQ(renderer.Read().submeshes[GeneratorRoller::lid].size(), 3 * 48u);
    EXPECT_EQ(renderer.Read().submeshes[GeneratorRoller::margin].size(), 3 * 192u);
    EXPECT_EQ(renderer.Read().submeshes[GeneratorRoller::side].size(), 3 * 48u);
    EXPECT_EQ(CountBackwardTriangles(renderer), 0);
    EXPECT_THAT(renderer.LocalBounds().max, IsNear(Vector3(0.5f, 0.5f, 0.5f), 1e-4f));
    // The lids' discs stop short of the rim by the margin.
    float widestLid = 0.0f;
    for (const auto index : renderer.Read().submeshes[GeneratorRoller::lid]) {
        const Vector3& at = renderer.Read().positions[index];
        widestLid = std::max(widestLid, glm::length(Vector2(at.x, at.z)));
    }
    EXPECT_NEAR(widestLid, 0.35f, 1e-4f);

    Engine::Mesh collider;
    EXPECT_EQ(roller.GenerateMesh(collider, true), (MeshStats{240, 288}));
    EXPECT_EQ(CountBackwardTriangles(collider), 0);
}

TEST(RoundGeneratorsTest, APropellerIsAHubAndOneBladeFacingOutwards) {
    const GeneratorPropeller propeller;
    Engine::Mesh hub;
    EXPECT_EQ(propeller.GenerateMeshHub(hub, false), (MeshStats{240, 288}));
    ASSERT_EQ(hub.Read().submeshes.size(), 2u);
    EXPECT_EQ(hub.Read().submeshes[GeneratorPropeller::hubFace].size(), 3 * 48u);
    EXPECT_EQ(CountBackwardTriangles(hub), 0);
    // The hub stands a little out of the blades at each end; its side's texture runs round it in metres.
    EXPECT_THAT(hub.LocalBounds().max, IsNear(Vector3(0.5f, 0.51f, 0.5f), 1e-4f));
    float widestU = 0.0f;
    for (const auto index : hub.Read().submeshes[GeneratorPropeller::hubSide])
        widestU = std::max(widestU, hub.Read().uvs[index].x);
    EXPECT_NEAR(widestU, std::numbers::pi_v<float>, 1e-4f);

    Engine::Mesh blade;
    EXPECT_EQ(propeller.GenerateMeshBlade(blade, false), (MeshStats{148, 222}));
    ASSERT_EQ(blade.Read().submeshes.size(), 3u);
    const std::vector<size_t> perSubmesh{10, 56, 8};
    for (size_t i = 0; i < perSubmesh.size(); ++i) EXPECT_EQ(blade.Read().submeshes[i].size(), 3 * perSubmesh[i]) << i;
    EXPECT_EQ(CountBackwardTriangles(blade), 0);
    EXPECT_THAT(blade.LocalBounds().min, IsNear(Vector3(-0.5f, -0.5f, 0.0f), 1e-4f));
    EXPECT_THAT(blade.LocalBounds().max, IsNear(Vector3(0.5f, 0.5f, 3.0f), 1e-4f));
    // The sleeve shows from the axis to just past the hub.
    float sleeveEnd = 0.0f;
    for (const auto index : blade.Read().submeshes[GeneratorPropeller::bladeSleeve]) {
        sleeveEnd = std::max(sleeveEnd, blade.Read().positions[index].z);
    }
    EXPECT_NEAR(sleeveEnd, 0.65f, 1e-4f);

    Engine::Mesh hubCollider, bladeCollider;
    EXPECT_EQ(propeller.GenerateMeshHub(hubCollider, true), (MeshStats{120, 144}));
    EXPECT_EQ(propeller.GenerateMeshBlade(bladeCollider, true), (MeshStats{20, 30}));
    EXPECT_EQ(CountBackwardTriangles(hubCollider) + CountBackwardTriangles(bladeCollider), 0);
    // The blade's root lies inside the hub and has no face.
    for (const Engine::Mesh* mesh : {&blade, &bladeCollider}) {
        for (const auto& indices : mesh->Read().submeshes) {
            for (size_t i = 0; i < indices.size(); i += 3) {
                const float far =
                    std::max({mesh->Read().positions[indices[i]].z, mesh->Read().positions[indices[i + 1]].z,
                              mesh->Read().positions[indices[i + 2]].z});
                EXPECT_GT(far, 0.0f);
            }
        }
    }
}

TEST(RoundGeneratorsTest, AMovingPlatformIsAChamferedSlabFramedOnTopAndBottom) {
    const GeneratorMovingPlatform platform{.size = {4.0f, 1.2f, 6.0f}};
    Engine::Mesh mesh;
    EXPECT_EQ(platform.GenerateMesh(mesh), (MeshStats{144, 180}));
    ASSERT_EQ(mesh.Read().submeshes.size(), 5u);
    const std::vector<size_t> perSubmesh{24, 16, 4, 8, 8};
    for (size_t i = 0; i < perSubmesh.size(); ++i) EXPECT_EQ(mesh.Read().submeshes[i].size(), 3 * perSubmesh[i]) << i;
    EXPECT_EQ(CountBackwardTriangles(mesh), 0);
    // Its top lies at the origin, its body below.
    EXPECT_THAT(mesh.LocalBounds().min, IsNear(Vector3(-2.0f, -1.2f, -3.0f), 1e-4f));
    EXPECT_THAT(mesh.LocalBounds().max, IsNear(Vector3(2.0f, 0.0f, 3.0f), 1e-4f));

    // The top's middle stops short of the corners' patches, half the texture to the metre round its middle.
    Engine::Bounds middle, texture;
    for (const auto index : mesh.Read().submeshes[GeneratorMovingPlatform::faceMiddle]) {
        if (mesh.Read().normals[index].y < 0.5f) continue;
        middle.Encapsulate(mesh.Read().positions[index]);
        texture.Encapsulate(Vector3(mesh.Read().uvs[index], 0.0f));
    }
    EXPECT_THAT(middle.max, IsNear(Vector3(1.4f, 0.0f, 2.4f), 1e-4f));
    EXPECT_THAT(texture.min, IsNear(Vector3(-0.2f, -0.7f, 0.0f), 1e-4f));
    EXPECT_THAT(texture.max, IsNear(Vector3(1.2f, 1.7f, 0.0f), 1e-4f));

    // The front right edge is cut at 45 degrees and faces half way between front and right.
    int cutVertices = 0;
    for (const auto index : mesh.Read().submeshes[GeneratorMovingPlatform::sideCorner]) {
        const Vector3& at = mesh.Read().positions[index];
        if (at.x > 1.7f && at.z > 2.7f) {
            ++cutVertices;
            EXPECT_THAT(mesh.Read().normals[index], IsNear(Vector3(0.70710677f, 0.0f, 0.70710677f), 1e-5f));
            EXPECT_NEAR(at.x + at.z, 4.75f, 1e-4f);
        }
    }
    EXPECT_EQ(cutVertices, 6);  // two triangles
}

TEST(RoundGeneratorsTest, ABalancePlatformIsAFlatToppedSlabOnAKeel) {
    const GeneratorBalancePlatform platform{.size = {2.0f, 0.5f, 6.0f}, .middleHeight = 1.0f};
    Engine::Mesh mesh;
    EXPECT_EQ(platform.GenerateMesh(mesh), (MeshStats{112, 156}));
    ASSERT_EQ(mesh.Read().submeshes.size(), 2u);
    EXPECT_EQ(mesh.Read().submeshes[GeneratorBalancePlatform::middle].size(), 3 * 8u);
    EXPECT_EQ(CountBackwardTriangles(mesh), 0);
    // Flat on top; underneath, 0.5 thick at the ends and 1 in the middle.
    EXPECT_THAT(mesh.LocalBounds().min, IsNear(Vector3(-1.0f, -0.5f, -3.0f), 1e-4f));
    EXPECT_THAT(mesh.LocalBounds().max, IsNear(Vector3(1.0f, 0.5f, 3.0f), 1e-4f));
    const auto has = [&](const Vector3& point, const Vector3& normal) {
        for (size_t i = 0; i < mesh.Read().positions.size(); ++i) {
            if (glm::distance(mesh.Read().positions[i], point) < 1e-4f &&
                glm::distance(mesh.Read().normals[i], normal) < 1e-4f)
                return true;
        }
        return false;
    };
    // The long side follows the keel down, from the cut at the end to the middle.
    EXPECT_TRUE(has({1.0f, 0.5f, 2.75f}, Math::right));
    EXPECT_TRUE(has({1.0f, -0.041666668f, 2.75f}, Math::right));
    EXPECT_TRUE(has({1.0f, -0.5f, 0.0f}, Math::right));
    // The front right corner is cut square to the line from the end's strip to the side.
    EXPECT_TRUE(has({0.4f, 0.5f, 3.0f}, {0.3846154f, 0.0f, 0.9230769f}));
}

TEST(RoundGeneratorsTest, ASpeedBumpIsALowArcWithSlopedEnds) {
    const GeneratorSpeedBump bump;
    EXPECT_NEAR(bump.ArcAngle(), 125.2258f, 1e-3f);
    Engine::Mesh mesh;
    EXPECT_EQ(bump.GenerateMesh(mesh), (MeshStats{160, 180}));
    ASSERT_EQ(mesh.Read().submeshes.size(), 2u);
    EXPECT_TRUE(mesh.Read().submeshes[1].empty());
    // Its crown 0.25 up, its arc going on just below the road, its tips 4 apart.
    EXPECT_THAT(mesh.LocalBounds().max, IsNear(Vector3(2.0f, 0.4440f, 0.25f), 1e-3f));
    EXPECT_THAT(mesh.LocalBounds().min, IsNear(Vector3(-2.0f, -0.4440f, -0.02f), 1e-3f));
}

}  // namespace
}  // namespace Vessa::BBCurve
