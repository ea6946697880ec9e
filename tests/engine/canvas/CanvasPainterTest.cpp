#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/paint/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using CanvasPainterTest = EngineTest;

// The first canvas drawn hands the driver's preparing of every kind of run to other threads: flat colour, pictures of
// the atlas, and a picture across the window. Each of those draws is then one that was rehearsed; a picture of another
// kind is not.
TEST_F(CanvasPainterTest, TheFirstCanvasRehearsesEveryKindOfRunThatASplashDraws) {
    Screen::SetSize({96, 96});
    Build(R"({"Camera": {"backgroundColor": "0000FF", "antiAliasing": false}})");
    Graphics::DrawFrame();
    if (!Graphics::CanRehearse()) GTEST_SKIP() << "the driver cannot be readied on other threads here";
    const auto picture = [](float pixels) {
        return fmt::format(R"({{"RectTransform": {{"size": {}}}, "Image": {{"sprite": "Splash/Splash"}}}})",
                           pixels / Canvas::ScaleFactor());
    };
    const int before = Graphics::RehearsedDraws();
    Graphics::CheckRehearsals(true);
    SceneObject& canvas = Build(fmt::format(R"({{"Canvas": {{}}, "children": [
        {{"RectTransform": {{"size": 20}}, "Image": {{"color": "00FF00"}}}},
        {{"RectTransform": {{"size": 20}}, "Image": {{"sprite": "UI/Icons/Coin"}}}}, {}]}})",
                                            picture(700.0f)));
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::RehearsedDraws(), before + 3);
    EXPECT_EQ(Graphics::DrawCalls(), 3);
    EXPECT_EQ(Graphics::UnrehearsedDraws(), 0);

    // Twice as large, the picture's longer side is a power of two, which the driver prepares for apart.
    DestroyImmediate(canvas);
    Build(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", picture(1000.0f)));
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::UnrehearsedDraws(), 1);
    Graphics::CheckRehearsals(false);
}

// A picture too large for the atlas has a texture of its own, whose pixels go once the graphics card has them, and
// which goes with the last image that shows it: the splash's clouds held 2.6 MB all through the game. While shown, it
// is the same picture from frame to frame, whatever changes.
TEST_F(CanvasPainterTest, APictureTooLargeForTheAtlasLastsOnlyWhileShownAndKeepsNoPixels) {
    Screen::SetSize({96, 96});
    Build(R"({"Camera": {"backgroundColor": "0000FF", "antiAliasing": false}})");
    const float pixels = 700.0f;
    SceneObject& canvas = Build(fmt::format(R"({{"Canvas": {{}}, "children": [
        {{"RectTransform": {{"size": {}}}, "Image": {{"sprite": "Splash/Clouds"}}}}]}})",
                                            pixels / Canvas::ScaleFactor()));
    Graphics::DrawFrame();
    const Asset<Sprite> sprite = Assets::Find<Sprite>("Splash/Clouds");
    std::weak_ptr<Texture> texture = sprite->PictureFor(pixels).texture;
    ASSERT_FALSE(texture.expired());
    EXPECT_FALSE(texture.lock()->HoldsPixels());
    EXPECT_EQ(texture.lock()->Width(), Atlas::RoundUpSize(pixels));
    canvas.GetComponentInChildren<Image>()->color = Color::Hex(0xFF8080);
    Graphics::DrawFrame();
    EXPECT_EQ(sprite->PictureFor(pixels).texture, texture.lock());

    DestroyImmediate(canvas);
    RunFrames(3);
    Graphics::DrawFrame();
    EXPECT_TRUE(texture.expired());
}

}  // namespace
