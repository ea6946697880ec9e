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

const Backbone straight({.zScale = 10, .widthInitial = 8});

template <class Generator>
Generator WithLids() {
    Generator generator;
    generator.settings.fadeRear.bottom = generator.settings.fadeFront.bottom = true;
    return generator;
}

TEST(GeneratorsTest, MakeMeshesOfTheRightSizeThatFaceOutwards) {
    const struct {
        const char* name;
        MeshStats (*generate)(Mesh&);
        MeshStats expected;
    } cases[] = {
        {"road", [](Mesh& m) { return GeneratorTerrain().GenerateRendererMesh(straight, m).stats; }, {132, 360}},
        {"road with lids",
         [](Mesh& m) { return WithLids<GeneratorTerrain>().GenerateRendererMesh(straight, m).stats; },
         {148, 384}},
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
         {79, 264}},
        {"half-pipe",
         [](Mesh& m) { return WithLids<GeneratorHalfPipe>().GenerateRendererMesh(2, straight, m).stats; },
         {101, 384}},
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
        EXPECT_EQ(CountBackwardTriangles(mesh), 0) << name;
    }
}

TEST(GeneratorsTest, ACapContinuesTheRoadPointForPoint) {
    Mesh mesh;
    GeneratorTerrain road;
    road.rimRadius = 0.2f;
    const Slice3D end = road.GenerateRendererMesh(straight, mesh).slice1;
    const Slice3D joint =
        GeneratorTerrainEdge{.rimRadius = 0.2f, .connection = {&end}}.GenerateMesh(false, mesh).slice0;

    EXPECT_THAT(end.edges[4].points[0].uv, IsNear(Vector2(0.5f - 3.6f * 0.25f, 2.5f), 1e-4f));
    for (size_t edge = 0; edge < end.edges.size(); ++edge) {
        for (size_t i = 0; i < end.edges[edge].points.size(); ++i) {
            const Point3D& before = end.edges[edge].points[i];
            const Point3D& after = joint.edges[edge].points.at(i);
            EXPECT_THAT(after.position + Vector3(0, 0, 10), IsNear(before.position, 1e-4f));
            EXPECT_THAT(after.normal, IsNear(before.normal, 1e-4f));
            EXPECT_THAT(after.uv, IsNear(before.uv, 1e-4f));
        }
    }
}

TEST(GeneratorsTest, MarginsTaperAtAFadedEndAndNeverCross) {
    Mesh mesh;
    GeneratorTerrain road;
    road.settings.fadeRear.marginLeft = true;
    const GeneratedMesh faded = road.GenerateRendererMesh(straight, mesh);
    EXPECT_FLOAT_EQ(faded.slice0.edges[4].points[0].position.x, -4.0f);
    EXPECT_FLOAT_EQ(faded.slice0.edges[4].points[1].position.x, 3.6f);
    EXPECT_FLOAT_EQ(faded.slice1.edges[4].points[0].position.x, -3.6f);
    EXPECT_NEAR(road.GenerateRendererMesh(Backbone({.widthInitial = 0.6f}), mesh).slice1.edges[4].length, 0.0f, 1e-6f);
}

TEST(GeneratorsTest, SubdividedRowsShareTheirVertices) {
    Mesh mesh;
    GeneratorPipe pipe;
    pipe.settings.triangulation = Triangulation::ZigZag;
    // Two points make two sides of 2.5 m, in three rows.
    EXPECT_EQ(pipe.GenerateRendererMesh(2, Backbone({.zScale = 2, .widthInitial = 2.5f}), mesh).stats,
              (MeshStats{21, 72}));
}

TEST(GeneratorsTest, APipeJoinsOnlyAParentWithEnoughPoints) {
    Mesh mesh;
    GeneratorPipe pipe;
    const Slice3D parent = pipe.GenerateRendererMesh(8, straight, mesh).slice1;
    pipe.settings.connection.connectSlice = &parent;
    EXPECT_NEAR(pipe.GenerateRendererMesh(8, straight, mesh).slice0.edges[0].points.back().uv.y, 9.9f, 1e-4f);
    EXPECT_EQ(pipe.GenerateRendererMesh(16, straight, mesh).slice0.edges[0].points.back().uv.y, 0.0f);
}

}  // namespace
}  // namespace Vessa::BBCurve
