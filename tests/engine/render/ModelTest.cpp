#include <map>

#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ModelTest = EngineTest;
using Math::pi;

Asset<Mesh> Model(std::string_view text) {
    return Mesh::FromJson(Json::Parse(text, "Model.json"));
}

template <class Measure>
float SumOverTriangles(const Mesh& mesh, Measure measure) {
    float sum = 0.0f;
    for (const auto& indices : mesh.Read().submeshes) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vector3 a = mesh.Read().positions[indices[i]];
            sum += measure(indices[i], Math::cross(mesh.Read().positions[indices[i + 1]] - a,
                                                   mesh.Read().positions[indices[i + 2]] - a) *
                                           0.5f);
        }
    }
    return sum;
}

// A hole, a face turned inwards or a misplaced copy each spoil the volume.
TEST_F(ModelTest, ShapesAreClosedAndFaceOutwards) {
    const std::pair<const char*, float> cases[]{
        {R"({"shape": "box", "size": [1, 2, 3], "round": 0.05})", 6.0f},
        {R"({"shape": "sphere", "radius": 1})", 4.0f / 3.0f * pi},
        {R"({"shape": "sphere", "radius": 1, "arc": 90, "position": [3, 1, 2]})", pi / 3.0f},
        {R"({"shape": "capsule", "radius": 1, "height": 4})", 10.0f / 3.0f * pi},
        {R"({"shape": "cone", "radius": 1, "height": 3})", pi},
        {R"({"shape": "torus", "radius": 2, "tube": 0.5})", pi * pi},
        // A tube of six steps round is a hexagon swept about the axis.
        {R"({"shape": "torus", "radius": 2, "tube": 0.5, "tubeSegments": 6})", 2.0f * pi * 2.0f * 0.6495f},
        {R"({"shape": "lathe", "points": [[0, 1], [1, 1], [1, 0], [0, 0]]})", pi},
        {R"({"shape": "extrude", "points": [[0,0], [0,2], [1,2], [1,1], [2,1], [2,0]], "depth": 1, "bevel": 0.05})",
         3.0f},
        {R"({"shape": "tube", "points": [[0,0,0], [0,0,9]], "radius": 1, "segments": 32})", 31.0f / 3.0f * pi},
        {R"({"shape": "rail", "points": [[0,0], [1,0], [1,1], [0,1]], "path": [[0,0,1], [0,0,5]]})", 4.0f},
        {R"({"shape": "box", "position": [2, 0, 0], "repeat": {"count": 3, "around": "y"}, "mirror": "x"})", 6.0f},
        {R"({"shape": "box", "size": [1, 4, 1], "detail": 0.3, "bend": 20})", 4.0f},
    };
    for (const auto& [text, volume] : cases) {
        const auto mesh = Model(text);
        const auto cone = [&](uint32_t corner, Vector3 area) {
            return Math::dot(mesh->Read().positions[corner], area) / 3.0f;
        };
        EXPECT_NEAR(SumOverTriangles(*mesh, cone), volume, volume * 0.04f) << text;
    }
}

TEST_F(ModelTest, PaintCoversItsShareHoweverCoarseTheShape) {
    const std::pair<const char*, float> cases[]{
        {R"("band": [0, 0.5])", 1.0f},
        {R"("spot": 0.3, "position": [0.4, -0.2, 0])", 0.09f * pi},
        {R"("stripes": 0.5, "width": 0.25, "position": [0, 0.25, 0])", 1.0f},
        {R"("wedges": 4, "axis": "z", "within": {"spot": 1})", pi / 2.0f},
        {R"("wedges": 3, "axis": "z")", 2.0f},
        {R"("checks": [0.5, 0.5, 0], "axis": "z")", 2.0f},
        {R"("decal": {"sides": 4, "radius": 0.5}, "axis": "z", "position": [0, 0, -1], "invert": true)", 3.5f},
    };
    for (const auto& [coat, expected] : cases) {
        const auto mesh =
            Model(fmt::format(R"({{"shape": "quad", "size": 2, "paint": {{{}, "color": "000000"}}}})", coat));
        const auto painted = [&](uint32_t corner, Vector3 area) {
            return (1.0f - mesh->Read().colors[corner].r) * Math::length(area);
        };
        EXPECT_NEAR(SumOverTriangles(*mesh, painted), expected, expected * 0.05f) << coat;
    }
}

// Paint whose border lies on planes is cut along them: a crack would open where one triangle is cut and the one beside
// it is not, and refining would cost many times the triangles.
TEST_F(ModelTest, PaintAlongPlanesKeepsTheShapeClosedAndSmall) {
    const std::pair<const char*, size_t> cases[]{
        {R"("shape": "cylinder", "radius": 0.5, "height": 0.6, "segments": 24,
            "paint": {"stripes": 0.2, "width": 0.45, "color": "000000"})",
         1000},
        {R"("shape": "box", "size": [9, 0.2, 9], "paint": {"checks": [1.5, 0, 1.5], "color": "000000"})", 500},
        {R"("shape": "box", "size": [2.8, 0.14, 0.9], "round": 0.06,
            "paint": {"stripes": 0.35, "axis": "x", "width": 0.5, "color": "000000"})",
         1500},
        {R"("shape": "torus", "radius": 1.6, "tube": 0.24, "segments": 48,
            "paint": [{"wedges": 16, "width": 0.35, "color": "000000"}, {"band": [-0.05, 0.05], "axis": "z", "color": "FF0000"}])",
         4000},
        {R"("shape": "sphere", "radius": 0.5, "segments": 48, "rotation": [30, 20, 0],
            "paint": {"checks": [0.05, 0.06, 0.05], "within": {"band": [-0.6, 0.05]}, "color": "000000"})",
         20000},
        // The planes across a long shape are counted across its width along each set: those along its length are
        // many, those across it few.
        {R"("shape": "box", "size": [10, 1, 260], "paint": {"checks": [2, 0, 2], "color": "000000"})", 6000},
    };
    for (const auto& [text, mostTriangles] : cases) {
        const auto mesh = Model(fmt::format("{{{}}}", text));
        // Each edge of a closed surface is met once each way.
        std::map<std::pair<std::array<float, 3>, std::array<float, 3>>, int> edges;
        size_t triangles = 0;
        for (const auto& indices : mesh->Read().submeshes) {
            triangles += indices.size() / 3;
            for (size_t i = 0; i < indices.size(); ++i) {
                const Vector3 a = mesh->Read().positions[indices[i]];
                const Vector3 b = mesh->Read().positions[indices[i % 3 == 2 ? i - 2 : i + 1]];
                const std::array from{a.x, a.y, a.z};
                const std::array to{b.x, b.y, b.z};
                edges[std::minmax(from, to)] += from < to ? 1 : -1;
            }
        }
        EXPECT_EQ(std::ranges::count_if(edges, [](const auto& edge) { return edge.second != 0; }), 0) << text;
        EXPECT_LE(triangles, mostTriangles) << text;
    }
}

TEST_F(ModelTest, PaintWithKinksStaysSmall) {
    const auto mesh = Model(R"({"shape": "cone", "radius": 3, "height": 4, "segments": 14, "noise": 0.4, "flat": true,
                                "paint": {"stripes": 1.2, "zigzag": [3, 0.15], "color": "000000"}})");
    EXPECT_LT(mesh->Read().positions.size(), 50000U);
}

TEST_F(ModelTest, FaultsNameTheirPlace) {
    const std::pair<const char*, const char*> cases[]{
        {R"({"shapes": [{"shape": "sphere", "radios": 1}]})", "/shapes/0/radios"},
        {R"({"shape": "blob"})", "/shape"},
        {R"({"shape": "box", "paint": [{"color": "FFFFFF"}]})", "/paint/0"},
        {R"({"shape": "lathe", "points": [[1, 1]]})", "points"},
        {R"({"use": "Models/Nothing"})", "/use"},
        // What a model may make is counted before the work: each cut below makes several times the triangles of the
        // last, and the second would pass what a model may make in all.
        {R"({"shape": "sphere", "radius": 5.5, "segments": 48, "paint": [
            {"stripes": 0.16, "width": 0.3, "axis": "x"}, {"stripes": 0.16, "width": 0.3, "axis": "y"},
            {"stripes": 0.16, "width": 0.06, "axis": "x"}]})",
         "/paint/1"},
        // Each point painted is measured against every seam of every copy: sixty sets of eight ask too much.
        {R"({"shape": "sphere", "radius": 0.5, "segments": 48, "paint": [
            {"seams": 8, "repeat": {"count": 60, "sphere": true}, "color": "5A6070"}]})",
         "/paint/0: this paint passes the 8000000 measures"},
        // Copies of a heavy shape, each small enough alone, pass what one shape may hold.
        {R"({"shapes": [{"shape": "sphere", "segments": 256, "detail": 0.05, "repeat": {"count": 40}}]})", "/shapes/0"},
        {R"({"shape": "box", "repeat": [{"count": 1000}, {"count": 1000}]})", "/repeat"},
        {R"({"shape": "sphere", "segments": 100000})", "/segments"},
        {R"({"shape": "box", "repeat": {"step": [1, 0, 0]}})", "/repeat: \"count\" must be"},
        {R"({"shape": "extrude", "star": 5, "smooth": 100000})", "/smooth"},
        {R"({"params": {"segments": 20}, "shape": "sphere", "segments": "$segments",
             "coarser": {"with": [{"segmnts": 8}]}})",
         "/coarser/with/0/segmnts"},
        {R"({"params": {"n": 20}, "shape": "sphere", "segments": "$n", "coarser": {"with": [{}, {}, {}, {}]}})",
         "/coarser"},
    };
    // Each coat spends what the shape holds: the second passes what a model may make in all.
    std::string coats = R"({"gradient": [0, 1], "color": "000000"})";
    for (int i = 0; i < 2; ++i) coats += R"(, {"gradient": [0, 1], "color": "000000"})";
    const std::string manyCoats = fmt::format(R"({{"shape": "sphere", "segments": 256, "paint": [{}]}})", coats);
    for (const auto& [text, place] : cases) {
        EXPECT_THAT([text = text] { Model(text); }, testing::ThrowsMessage<DataError>(testing::AllOf(
                                                        testing::HasSubstr("Model.json"), testing::HasSubstr(place))));
    }
    EXPECT_THAT([&] { Model(manyCoats); }, testing::ThrowsMessage<DataError>(testing::AllOf(
                                               testing::HasSubstr("/paint/1"), testing::HasSubstr("in all"))));
}

// Far off, a model is drawn from its coarser forms: itself with other values of its params, one for four, 16 and 64
// times the distance that it is laid for in turn, the last for all farther. A model used in another is a part of it.
TEST_F(ModelTest, AModelsCoarserFormsAreItselfWithOtherParams) {
    const auto ball = Model(R"({"params": {"segments": 32}, "shape": "sphere", "segments": "$segments",
                                "coarser": {"laidFor": 2, "with": [{"segments": 16}, {"segments": 8}]}})");
    const auto triangles = [](const Mesh& mesh) { return mesh.IndexCount() / 3; };
    const auto sphere = [&](int segments) {
        return triangles(*Model(fmt::format(R"({{"shape": "sphere", "segments": {}}})", segments)));
    };
    const std::pair<float, int> cases[]{{7.0f, 32}, {8.0f, 16}, {40.0f, 8}, {500.0f, 8}};
    for (const auto& [distance, segments] : cases) {
        EXPECT_EQ(triangles(ball->Coarser(distance)), sphere(segments)) << distance;
    }
    EXPECT_EQ(ball->Coarser(500.0f).Read().positions, Model(R"({"shape": "sphere", "segments": 8})")->Read().positions);

    // A form that its params make faulty is reported, naming the model, and the model itself is drawn instead.
    const auto faulty = Model(R"({"params": {"segments": 32}, "shape": "sphere", "segments": "$segments",
                                  "coarser": {"with": [{"segments": 100000}]}})");
    EXPECT_EQ(&faulty->Coarser(500.0f), faulty.get());
    EXPECT_TRUE(TookError("Model.json"));
    EXPECT_EQ(&faulty->Coarser(500.0f), faulty.get());
    EXPECT_FALSE(TookError("Model.json"));

    const auto two = Model(
        R"({"shapes": [{"use": "Models/Level/Pickups#Coin"}, {"use": "Models/Level/Pickups#Coin", "position": [2, 0, 0]}]})");
    EXPECT_EQ(&two->Coarser(500.0f), two.get());
}

}  // namespace
}  // namespace Engine
