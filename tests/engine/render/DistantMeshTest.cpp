#include <cmath>
#include <limits>
#include <set>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/DistantMesh.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "support/MeshChecks.h"

namespace Engine {
namespace {

using DistantMeshTest = EngineTest;

size_t Triangles(const Mesh& mesh) {
    size_t count = 0;
    for (const auto& indices : mesh.Read().submeshes) count += indices.size() / 3;
    return count;
}

float Channel(const Color& color, int channel) {
    return channel == 0 ? color.r : (channel == 1 ? color.g : color.b);
}

/// The directions along the axes that some triangle faces, each as its index in x+, x-, y+, y-, z+, z-.
std::set<int> SidesFaced(const Mesh& mesh) {
    std::set<int> sides;
    for (const auto& indices : mesh.Read().submeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3 a = mesh.Read().positions[indices[i]];
            const Vector3 facing =
                glm::cross(mesh.Read().positions[indices[i + 1]] - a, mesh.Read().positions[indices[i + 2]] - a);
            for (int axis = 0; axis < 3; ++axis) {
                if (std::abs(facing[axis]) > 0.9f * glm::length(facing)) sides.insert(axis * 2 + (facing[axis] < 0));
            }
        }
    }
    return sides;
}

// A ball, a coin lying flat (its two faces share every cell, and must not fold into one), a rounded box, and a model
// of two submeshes.
TEST_F(DistantMeshTest, AGatheredMeshKeepsItsOutlineSidesAndColoursWithFarFewerTriangles) {
    const char* const models[]{
        R"({"shape": "sphere", "radius": 1, "segments": 48, "color": "FF0000",
            "paint": {"band": [-0.2, 0.2], "color": "00FF00"}})",
        R"({"shape": "lathe", "segments": 24, "color": "FFC41F",
            "points": [[0, -0.05], [0.36, -0.05], [0.4, 0], [0.36, 0.05], [0, 0.05]]})",
        R"({"shape": "box", "size": [2, 1, 1], "round": 0.2, "color": "3050FF"})",
        R"({"shapes": [{"shape": "cylinder", "radius": 0.3, "height": 2},
                       {"shape": "sphere", "radius": 0.5, "position": [0, 1.2, 0], "submesh": 1}]})",
    };
    for (const char* model : models) {
        SCOPED_TRACE(model);
        const auto mesh = Mesh::FromJson(Json::Parse(model, "Model.json"));
        const auto gathered = Gathered(*mesh, 4);

        EXPECT_LE(Triangles(*gathered) * 4, Triangles(*mesh));
        EXPECT_GT(Triangles(*gathered), 0u);
        ASSERT_EQ(gathered->Read().submeshes.size(), mesh->Read().submeshes.size());
        for (const auto& indices : gathered->Read().submeshes) EXPECT_FALSE(indices.empty());
        EXPECT_EQ(CountBackwardTriangles(*gathered), 0);
        EXPECT_EQ(SidesFaced(*gathered), SidesFaced(*mesh));

        const Bounds& before = mesh->LocalBounds();
        const Bounds& after = gathered->LocalBounds();
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(after.min, before.min - 1e-5f)) &&
                    glm::all(glm::lessThanEqual(after.max, before.max + 1e-5f)));
        EXPECT_GT(after.Size().x, before.Size().x * 0.7f);
        EXPECT_GT(after.Size().y, before.Size().y * 0.7f);
        // A model all of the default colour has none listed, nor has its copy.
        ASSERT_EQ(gathered->Read().colors.size(), mesh->Read().colors.empty() ? 0 : gathered->Read().positions.size());
        ASSERT_EQ(gathered->Read().normals.size(), gathered->Read().positions.size());
        for (size_t i = 0; i < gathered->Read().positions.size(); ++i) {
            EXPECT_NEAR(glm::length(gathered->Read().normals[i]), 1.0f, 1e-4f);
            for (int channel = 0; channel < 3 && !mesh->Read().colors.empty(); ++channel) {
                const auto [low, high] =
                    std::ranges::minmax(mesh->Read().colors, {}, [&](const Color& c) { return Channel(c, channel); });
                EXPECT_GE(Channel(gathered->Read().colors[i], channel), Channel(low, channel) - 1e-5f);
                EXPECT_LE(Channel(gathered->Read().colors[i], channel), Channel(high, channel) + 1e-5f);
            }
        }
    }
}

TEST_F(DistantMeshTest, ADistantCopyIsKeptUntilTheMeshChangesAndSmallMeshesHaveNone) {
    const auto ball = Mesh::FromJson(Json::Parse(R"({"shape": "sphere", "segments": 32})", "Ball.json"));
    const Mesh& far = ball->Distant(4);
    EXPECT_NE(&far, ball.get());
    EXPECT_EQ(&ball->Distant(4), &far);
    EXPECT_NE(&ball->Distant(16), &far);
    EXPECT_EQ(&ball->Distant(0), ball.get());

    for (Vector3& position : ball->Edit().positions) position.x += 10.0f;
    ball->Changed();
    EXPECT_NEAR(ball->Distant(4).LocalBounds().Center().x, 10.0f, 0.05f);

    const auto box = Mesh::Cube();
    EXPECT_EQ(&box->Distant(4), box.get());

    // A corner that is not a number lands in some cell and spoils nothing else.
    ball->Edit().positions[0] = Vector3(std::numeric_limits<float>::quiet_NaN());
    ball->Changed();
    EXPECT_LT(Triangles(ball->Distant(4)), Triangles(*ball));
}

// The camera looks down +z from the origin, 96 pixels high; a unit ball seen from 50 m is about 3 pixels across.
TEST_F(DistantMeshTest, ThingsFarAwayAreDrawnFromTheirDistantCopiesAndStillShowInTheirColour) {
    Screen::SetSize({96, 96});
    const auto camera =
        Build(R"({"Camera": {"backgroundColor": "0000FF", "antiAliasing": false}})").GetComponent<Camera>();
    const DrawList list(camera->GetView());
    const Bounds ball = Bounds::Around({0, 0, 0}, Vector3(1.0f));
    const std::pair<float, int> cases[]{{2.0f, 0}, {8.0f, 16}, {15.0f, 4}, {50.0f, 2}};
    for (const auto& [distance, cells] : cases) {
        const Bounds placed = Bounds::Around({0, 0, distance}, ball.Size());
        EXPECT_EQ(list.CellsAcross(placed), cells) << distance;
        DrawList shadows(View{.position = {0, 10, distance}, .viewport = {0, 0, 1024, 1024}});
        EXPECT_EQ(shadows.CellsAcross(placed), 0);
        shadows.SizeBy(camera->GetView());
        EXPECT_EQ(shadows.CellsAcross(placed), cells);
    }
    // A shadow map's own pixels size its list too, by the smaller of the two; as it keeps outlines alone, a ball of 35
    // of its pixels (1.73 m of radius at 20 a metre) is gathered, though the camera shows it whole from 2 m; and so it
    // is when the camera's pixels are the fewer; below 16 of them, from half the cells that the camera's would take.
    const std::tuple<float, float, int> mapCases[]{
        {2.0f, 20.0f, 16}, {2.0f, 1.0f, 2}, {2.0f, 10.0f, 8}, {2.0f, 100.0f, 16}, {50.0f, 100.0f, 2}};
    for (const auto& [distance, pixelsPerMetre, cells] : mapCases) {
        DrawList shadows(View{.viewport = {0, 0, 1024, 1024}, .pixelsPerMetre = pixelsPerMetre});
        shadows.SizeBy(camera->GetView());
        EXPECT_EQ(shadows.CellsAcross(Bounds::Around({0, 0, distance}, ball.Size())), cells) << distance;
    }

    auto& renderer = *Build(R"({"MeshRenderer": {"mesh": {"shape": "sphere", "segments": 40, "radius": 4},
                                                 "material": {"lit": false, "color": "FF0000"}}})")
                          .GetComponent<MeshRenderer>();
    renderer.GetTransform().SetPosition({0, 0, 300});
    DrawList far(camera->GetView());
    renderer.Collect(far);
    ASSERT_EQ(far.Entries().size(), 1u);
    EXPECT_EQ(far.Entries()[0].item.mesh, &renderer.GetMesh()->Distant(2));
    EXPECT_LT(Triangles(*far.Entries()[0].item.mesh) * 8, Triangles(*renderer.GetMesh()));

    Graphics::DrawFrame();
    const Color middle = Graphics::Screenshot().At(48, 48).ToColor();
    EXPECT_THAT(Vector3(middle.r, middle.g, middle.b), IsNear(Vector3(1, 0, 0), 0.03f));

    renderer.GetTransform().SetPosition({0, 0, 10});
    DrawList near(camera->GetView());
    renderer.Collect(near);
    ASSERT_EQ(near.Entries().size(), 1u);
    EXPECT_EQ(near.Entries()[0].item.mesh, renderer.GetMesh().get());
}

// A ball laid for being seen from 1 m, whose coarser forms have fewer segments the farther off they are for: the one
// for four times as far would save little, and is not kept.
TEST_F(DistantMeshTest, AMeshFarOffIsDrawnFromTheCoarserFormForItsDistance) {
    const auto ball = [](int segments) {
        return Mesh::FromJson(
            Json::Parse(fmt::format(R"({{"shape": "sphere", "radius": 4, "segments": {}}})", segments), "Ball.json"));
    };
    const auto mesh = ball(64);
    std::vector<float> asked;
    mesh->KeepCoarserRecipe(1.0f, [&](float farther) {
        asked.push_back(farther);
        return ball(farther < 10.0f ? 62 : static_cast<int>(64.0f / std::sqrt(farther)))->Read();
    });
    const std::pair<float, int> cases[]{{2.0f, 64}, {5.0f, 64}, {20.0f, 16}, {70.0f, 8}, {1000.0f, 8}};
    for (const auto& [distance, segments] : cases) {
        EXPECT_EQ(Triangles(mesh->Coarser(distance)), Triangles(*ball(segments))) << distance;
        EXPECT_EQ(&mesh->Coarser(distance) == mesh.get(), segments == 64) << distance;
    }
    EXPECT_EQ(asked, (std::vector<float>{4.0f, 16.0f, 64.0f}));

    // A renderer shows it, large on screen, from the form for its nearest point: 26 m off.
    Screen::SetSize({96, 96});
    const auto camera = Build(R"({"Camera": {"antiAliasing": false}})").GetComponent<Camera>();
    auto& renderer = *Build(R"({"MeshRenderer": {"material": {"lit": false}}})").GetComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.GetTransform().SetPosition({0, 0, 30});
    DrawList list(camera->GetView());
    renderer.Collect(list);
    ASSERT_EQ(list.Entries().size(), 1u);
    EXPECT_EQ(list.Entries()[0].item.mesh, &mesh->Coarser(20.0f));

    // Edited, the mesh forgets its forms, which no longer fit it.
    mesh->Edit();
    mesh->Changed();
    EXPECT_EQ(&mesh->Coarser(1000.0f), mesh.get());
}

}  // namespace
}  // namespace Engine
