/*
 * Checks the geometry a canvas produces and what a frame may leave out because of it. The first
 * test builds one small canvas per case and adds up the area of its triangles. The second puts
 * different covers over the same scene and compares which cameras were drawn, and with how many
 * draw calls.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/paint/CanvasBatch.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using CanvasBatchTest = EngineTest;

// Each three indices make a triangle, whose area is half the length of the cross product of two
// sides. Lengths are never negative, so winding does not matter and overlapping triangles count
// twice instead of cancelling out.
float DrawnArea(const CanvasBatch& batch) {
    float area = 0.0f;
    for (std::size_t i = 0; i < batch.Indices().size(); i += 3) {
        const auto corner = [&](std::size_t n) { return batch.Vertices()[batch.Indices()[i + n]].position; };
        area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2.0f;
    }
    return area;
}

TEST_F(CanvasBatchTest, FillsSlicesTilesAndMasksCoverWhatTheyShould) {
    // A plain rectangle here is 100 by 100, so a fill of 0.3 covers 3000. The tiles must be cut at
    // the edges without overlapping to give exactly 10000. The inner mask is shifted by half a
    // side each way, which leaves 50 by 50, or 2500, for the large turned image.
    const std::pair<std::string_view, float> cases[]{
        {R"("Image": {"fillAmount": 0.3, "fill": "Top"})", 3000},
        {R"("Image": {"fillAmount": 0.125, "fill": "Clockwise"})", 1250},
        {R"("Image": {"fillAmount": 0.75, "fill": "CounterClockwise", "fillStart": 90})", 7500},
        {R"("Image": {"sprite": "UI/Icons/CoinPile"})", 7200},
        {R"("Image": {"sprite": "UI/Icons/CoinPile", "border": 60})", 10000},
        {R"("Image": {"sprite": "UI/Icons/Coin", "tileSize": 30, "tileOffset": 0.4})", 10000},
        {R"("Mask": {}, "children": [{"position": [50, 50, 0], "Mask": {}, "children": [{"scale": 9, "rotation": [0, 0, 30], "Image": {}}]}])",
         2500},
    };
    for (const auto& [content, area] : cases) {
        SceneObject& root =
            Build(fmt::format(R"({{"Canvas": {{}}, "children": [{{"RectTransform": {{}}, {}}}]}})", content));
        EXPECT_NEAR(DrawnArea(root.GetComponent<Canvas>()->CurrentBatch()), area, 1.0f) << content;
    }
}

TEST_F(CanvasBatchTest, AnOpaqueCanvasOverTheWholeScreenLeavesOutTheCamerasAndCanvasesBehindIt) {
    Screen::SetSize({64, 96});
    Build(R"({"name": "Screen", "Camera": {"backgroundColor": "0000FF"}})");
    const auto picture = Build(R"({"name": "Picture", "Camera": {"depth": -1}})").GetComponent<Camera>();
    // A camera that draws into a texture is not behind the cover, so it is expected in every frame
    // below.
    picture->targetTexture = std::make_shared<RenderTexture>(8, 8);
    Build(R"({"Canvas": {}, "children": [{"RectTransform": {"size": 20}, "Image": {"color": "00FF00"}}]})");
    std::vector<std::string> drawn;
    const Owner watcher;
    Camera::OnPreCull.Add(watcher, [&](Camera& camera) { drawn.push_back(camera.Object().Name()); });
    const auto draw = [&](std::string_view cover) {
        // The cover's text comes last, so that its RectTransform or Image stands in for the one
        // given before it. Destroying the canvas after the frame gives the next cover the same
        // scene.
        SceneObject& canvas = Build(fmt::format(
            R"({{"Canvas": {{"sortingOrder": 90}}, "children": [{{"RectTransform": {{}}, "Image": {{}}, {}}}]}})",
            cover));
        drawn.clear();
        Graphics::DrawFrame();
        const int calls = Graphics::DrawCalls();
        DestroyImmediate(canvas);
        return std::pair(drawn, calls);
    };

    const auto [hidden, hiddenCalls] = draw(R"("RectTransform": {"margins": -4})");
    EXPECT_THAT(hidden, testing::ElementsAre("Picture"));
    // None of these hides everything: one is half transparent, one leaves a margin of 2 open, and
    // one is turned by a degree and so misses the corners.
    for (const std::string_view cover :
         {R"("RectTransform": {"margins": 0}, "Image": {"color": "FFFFFF80"})", R"("RectTransform": {"margins": 2})",
          R"("RectTransform": {"margins": 0}, "rotation": [0, 0, 1])"}) {
        const auto [cameras, calls] = draw(cover);
        EXPECT_THAT(cameras, testing::ElementsAre("Picture", "Screen")) << cover;
        EXPECT_GT(calls, hiddenCalls) << cover;
    }
}

}  // namespace
