/*
 * Sweeps cross-sections along backbones into meshes and checks the results by count, by facing and
 * by position. Most generators return the first and last slice along with the statistics, and the
 * joining tests feed such a slice to the next generator to see that the seam matches. The longest
 * test compares the thinned-out road that is drawn with one that has all its rings, using a
 * point-to-triangle distance defined here.
 */
#include "engine/render/Mesh.h"
#include "gameplay/geometry/generators/GeneratorHalfPipe.h"
#include "gameplay/geometry/generators/GeneratorPipe.h"
#include "gameplay/geometry/generators/GeneratorTerrain.h"
#include "gameplay/geometry/generators/GeneratorTerrainEdge.h"
#include "gameplay/geometry/generators/GeneratorTerrainLink.h"
#include "gameplay/geometry/generators/SupersededGenerators.h"
#include "support/EngineTest.h"
#include "support/MeshChecks.h"

namespace Vessa::BBCurve {
namespace {

using Engine::Mesh;

// The shared path is 10 m long and 8 m wide, so its sides lie at x = -4 and 4; the positions and
// texture coordinates expected below rest on these numbers.
const Backbone straight({.zScale = 10, .widthInitial = 8});

// Closes both ends of the sweep. For the road this adds 16 vertices and 24 triangles, half of them
// at each end.
template <class Generator>
Generator WithLids() {
    Generator generator;
    generator.settings.fadeRear.bottom = generator.settings.fadeFront.bottom = true;
    return generator;
}

TEST(GeneratorsTest, MakeMeshesOfTheRightSizeThatFaceOutwards) {
    // The lambdas capture nothing, which lets them convert to plain function pointers; they can
    // still use the path above because it is at namespace scope. Each makes its own generator, so
    // no setting carries over from one case to the next.
    const struct {
        const char* name;
        MeshStats (*generate)(Mesh&);
        MeshStats expected;
    } cases[] = {
        {"road", [](Mesh& m) { return GeneratorTerrain().GenerateRendererMesh(straight, m).stats; }, {24, 36}},
        {"road with lids",
         [](Mesh& m) { return WithLids<GeneratorTerrain>().GenerateRendererMesh(straight, m).stats; },
         {40, 60}},
        {"road collider",
         [](Mesh& m) { return GeneratorTerrain().GenerateColliderMesh(straight, m).stats; },
         {44, 240}},
        {"cap", [](Mesh& m) { return GeneratorTerrainEdge().GenerateMesh(false, m).stats; }, {56, 132}},
        {"cap collider", [](Mesh& m) { return GeneratorTerrainEdge().GenerateMesh(true, m).stats; }, {20, 78}},
        {"link",
         [](Mesh& m) {
             return GeneratorTerrainLink{12, 6}.GenerateMesh(false, m).stats;
         },
         {96, 252}},
        {"link collider",
         [](Mesh& m) {
             return GeneratorTerrainLink{12, 6}.GenerateMesh(true, m).stats;
         },
         {32, 168}},
        {"pipe",
         [](Mesh& m) { return WithLids<GeneratorPipe>().GenerateRendererMesh(4, straight, m).stats; },
         {34, 48}},
        {"half-pipe",
         [](Mesh& m) { return WithLids<GeneratorHalfPipe>().GenerateRendererMesh(2, straight, m).stats; },
         {38, 60}},
        {"old cap", [](Mesh& m) { return GeneratorTerrainEdge_Old().GenerateMesh(m, false); }, {50, 126}},
        {"old link",
         [](Mesh& m) {
             return GeneratorTerrainLink_Old{12, 6}.GenerateMesh(m, false);
         },
         {100, 276}},
        {"no backbone",
         [](Mesh& m) { return GeneratorTerrain().GenerateRendererMesh(Backbone({.zScale = 0}), m).stats; },
         {0, 0}},
    };
    for (const auto& [name, generate, expected] : cases) {
        Mesh mesh;
        const MeshStats stats = generate(mesh);
        EXPECT_EQ(std::pair(stats.vertices, stats.triangles), std::pair(expected.vertices, expected.triangles)) << name;
        // The right count says nothing about winding, so a mesh with flipped triangles would pass
        // the check above and fail only here.
        EXPECT_EQ(CountBackwardTriangles(mesh), 0) << name;
    }
}

TEST(GeneratorsTest, ACapContinuesTheRoadPointForPoint) {
    Mesh mesh;
    GeneratorTerrain road;
    road.rimRadius = 0.2f;
    // The slice is kept by value, so it outlasts the refilling of the mesh by the cap. The cap
    // receives its address, so it must stay alive until the cap is made.
    const Slice3D end = road.GenerateRendererMesh(straight, mesh).slice1;
    const Slice3D joint =
        GeneratorTerrainEdge{.rimRadius = 0.2f, .connection = {&end}}.GenerateMesh(false, mesh).slice0;

    // The middle begins 0.4 m inside the left side, at x = -3.6, and the texture repeats every 4
    // m: u is 0.5 - 3.6 * 0.25 = -0.4, and v after 10 m is 2.5.
    EXPECT_THAT(end.edges[4].points[0].uv, IsNear(Vector2(0.5f - 3.6f * 0.25f, 2.5f), 1e-4f));
    for (size_t edge = 0; edge < end.edges.size(); ++edge) {
        for (size_t i = 0; i < end.edges[edge].points.size(); ++i) {
            const Point3D& before = end.edges[edge].points[i];
            const Point3D& after = joint.edges[edge].points.at(i);
            // The cap is built round its own origin, while the road ends at z = 10, hence the
            // shift.
            EXPECT_THAT(after.position + Vector3(0, 0, 10), IsNear(before.position, 1e-4f));
            EXPECT_THAT(after.normal, IsNear(before.normal, 1e-4f));
            EXPECT_THAT(after.uv, IsNear(before.uv, 1e-4f));
        }
    }
}

// How far a point lies from the nearest triangle of a submesh.
float DistanceToSubmesh(const Mesh& mesh, int submesh, Vector3 point) {
    const auto& positions = mesh.Read().positions;
    const auto& indices = mesh.Read().submeshes[submesh];
    // Stays infinite for a submesh without triangles, so a missing surface exceeds the callers'
    // limit instead of passing as a perfect match.
    float nearest = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        // Nearest on the plane if it falls inside, else on the nearest edge.
        const Vector3 normal = glm::cross(b - a, c - a);
        const float area = glm::length(normal);
        // The length of the cross product is twice the triangle's area. A sliver has no usable
        // normal and would make the division below blow up, so it goes straight to its edges.
        if (area > 1e-9f) {
            // The normal is not of unit length, so it is divided out twice, once for the distance
            // and once for the direction. For the triangle (0, 0, 0), (1, 0, 0), (0, 1, 0) and the
            // point (0.25, 0.25, 2), this lands on (0.25, 0.25, 0), which is inside and 2 away.
            const Vector3 onPlane = point - normal * (glm::dot(point - a, normal) / (area * area));
            const auto inside = [&](Vector3 from, Vector3 to) {
                return glm::dot(glm::cross(to - from, onPlane - from), normal) >= 0.0f;
            };
            if (inside(a, b) && inside(b, c) && inside(c, a)) {
                nearest = std::min(nearest, glm::distance(point, onPlane));
                continue;
            }
        }
        for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
            // The clamp keeps the nearest point between the edge's two ends; without it a point
            // far to the side would be measured against the endless line and seem too close.
            const float along =
                glm::clamp(glm::dot(point - from, to - from) / glm::dot(to - from, to - from), 0.0f, 1.0f);
            nearest = std::min(nearest, glm::distance(point, from + (to - from) * along));
        }
    }
    return nearest;
}

TEST(GeneratorsTest, ADrawnSweepLaysRingsOnlyWhereThePathBendsAndStaysOnTheFullOne) {
    using enum BackboneShape::WaveType;
    const struct {
        const char* name;
        BackboneShape shape;
        bool fadeMargin;
        int mostRings;  // of the drawn road; the full one has a ring a metre
    } cases[] = {
        {"straight", {.zScale = 20}, false, 2},
        {"straight, a margin fading in", {.zScale = 20}, true, 3},
        {"a dip", {.yWave = Sine, .yScale = -2.2f, .zScale = 22, .yFinish = 1.0f}, false, 24},
        {"twisted", {.twistWave = Linear, .zScale = 20, .twistScale = 30}, false, 8},
        {"widening", {.widthWave = Linear, .zScale = 20, .widthScale = 2}, false, 2},
    };
    for (const auto& [name, shape, fadeMargin, mostRings] : cases) {
        GeneratorTerrain road;
        road.rimRadius = 0.2f;
        road.settings.fadeRear.marginLeft = fadeMargin;
        Mesh drawn;
        Mesh full;
        const GeneratedMesh sparse = road.GenerateRendererMesh(Backbone(shape), drawn);
        // Sweeps the same cross-section as the drawn road, but with every ring, to serve as the
        // reference.
        const GeneratedMesh dense = road.GenerateMesh(Backbone(shape), GeneratorTerrain::GetRendererSlice(0.2f), full);
        // Triangles in the strip between two neighbouring rings, taking one strip a metre. A
        // number of rings makes one strip fewer, so the straight road with its 2 rings may have a
        // single strip where the full one has 20.
        const int ringTriangles = dense.stats.triangles / static_cast<int>(Backbone(shape).Length());
        EXPECT_LE(sparse.stats.triangles, ringTriangles * (mostRings - 1)) << name;
        // Both ends are the same, for the neighbours that join them.
        EXPECT_THAT(sparse.slice1.edges[2].points[0].position, IsNear(dense.slice1.edges[2].points[0].position, 1e-5f))
            << name;
        EXPECT_THAT(sparse.slice1.edges[4].points[0].uv, IsNear(dense.slice1.edges[4].points[0].uv, 1e-5f)) << name;
        for (int submesh = 0; submesh < GeneratorTerrain::SubmeshCount; ++submesh) {
            float farthest = 0.0f;
            // Measures from the full mesh to the drawn one, because the drawn mesh lacks the rings
            // between: its own vertices could all be right while its long triangles cut across a
            // bend.
            for (const uint32_t index : full.Read().submeshes[submesh]) {
                farthest = std::max(farthest, DistanceToSubmesh(drawn, submesh, full.Read().positions[index]));
            }
            EXPECT_LE(farthest, GeneratorCommon::drawnRings.distance + 1e-4f) << name << ", submesh " << submesh;
        }
        EXPECT_EQ(CountBackwardTriangles(drawn), 0) << name;

        // Seen from 16 times as far, it strays 16 times as far at most, and keeps its ends.
        Mesh far;
        const GeneratedMesh coarse = road.GenerateRendererMesh(Backbone(shape), far, 16.0f);
        EXPECT_LE(coarse.stats.triangles, sparse.stats.triangles) << name;
        EXPECT_THAT(coarse.slice1.edges[2].points[0].position, IsNear(dense.slice1.edges[2].points[0].position, 1e-5f))
            << name;
        for (int submesh = 0; submesh < GeneratorTerrain::SubmeshCount; ++submesh) {
            float farthest = 0.0f;
            for (const uint32_t index : full.Read().submeshes[submesh]) {
                farthest = std::max(farthest, DistanceToSubmesh(far, submesh, full.Read().positions[index]));
            }
            EXPECT_LE(farthest, GeneratorCommon::DrawnRingsFrom(16.0f).distance + 1e-4f) << name;
        }
        // Only the dip has rings enough to lose. The other shapes are allowed 8 at most when seen
        // close, so halving their triangles is not asked of them.
        if (mostRings > 8) {
            EXPECT_LT(coarse.stats.triangles * 2, sparse.stats.triangles) << name;
        }
    }
}

TEST(GeneratorsTest, MarginsTaperAtAFadedEndAndNeverCross) {
    Mesh mesh;
    GeneratorTerrain road;
    road.settings.fadeRear.marginLeft = true;
    const GeneratedMesh faded = road.GenerateRendererMesh(straight, mesh);
    // The rear end fades the left margin only: there the middle reaches out to the side at -4,
    // while the right margin keeps its 0.4 m and ends the middle at 3.6. At the front the left
    // margin is back to full width, at -3.6.
    EXPECT_FLOAT_EQ(faded.slice0.edges[4].points[0].position.x, -4.0f);
    EXPECT_FLOAT_EQ(faded.slice0.edges[4].points[1].position.x, 3.6f);
    EXPECT_FLOAT_EQ(faded.slice1.edges[4].points[0].position.x, -3.6f);
    // Half of 0.6 m is less than one margin of 0.4 m, so unchecked margins would put the middle's
    // left point at 0.1 and its right one at -0.1. They meet instead, and the middle has no
    // length.
    EXPECT_NEAR(road.GenerateRendererMesh(Backbone({.widthInitial = 0.6f}), mesh).slice1.edges[4].length, 0.0f, 1e-6f);
}

TEST(GeneratorsTest, SubdividedRowsShareTheirVertices) {
    Mesh mesh;
    GeneratorPipe pipe;
    pipe.settings.triangulation = Triangulation::ZigZag;
    // Two points make two sides of 2.5 m, in three rows (the collider's: the drawn pipe needs only two rows here).
    EXPECT_EQ(pipe.GenerateColliderMesh(2, Backbone({.zScale = 2, .widthInitial = 2.5f}), mesh).stats,
              (MeshStats{21, 84}));
}

TEST(GeneratorsTest, APipeJoinsOnlyAParentWithEnoughPoints) {
    Mesh mesh;
    GeneratorPipe pipe;
    const Slice3D parent = pipe.GenerateRendererMesh(8, straight, mesh).slice1;
    // The settings keep a pointer to the slice, so it has to outlive both calls below.
    pipe.settings.connection.connectSlice = &parent;
    // With matching points the texture carries on from the parent's end, at 9.9, instead of
    // starting again. A pipe of 16 points finds too few in a parent of 8, so it ignores the
    // connection and starts at 0.
    EXPECT_NEAR(pipe.GenerateRendererMesh(8, straight, mesh).slice0.edges[0].points.back().uv.y, 9.9f, 1e-4f);
    EXPECT_EQ(pipe.GenerateRendererMesh(16, straight, mesh).slice0.edges[0].points.back().uv.y, 0.0f);
}

}  // namespace
}  // namespace Vessa::BBCurve
