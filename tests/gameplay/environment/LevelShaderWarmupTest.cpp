#include <chrono>
#include <thread>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "foundation/pools/PoolParent.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/environment/LevelShaderWarmup.h"
#include "gameplay/level/LevelManager.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using namespace Engine;
class LevelShaderWarmupTest : public EngineTest {
protected:
    /// A far camera with a sky and scenery, below the game camera, which is still off and smooths its edges; and a
    /// course of a solid floor and a see-through window for it.
    struct OverFarScenery {
        Ref<Camera> far;
        Ref<Camera> camera;
        std::vector<Ref<Transform>> roots;
    };
    static OverFarScenery BuildOverFarScenery() {
        constexpr int farLayer = 9;
        auto skybox = std::make_shared<Material>("Sky");
        skybox->SetMainTexture(Texture::White());
        RenderSettings::Current().skybox = skybox;
        Build(R"({ "rotation": [50, 30, 0], "Light": {} })");
        OverFarScenery scene;
        scene.far = Build(R"({ "Camera": { "depth": -1, "shadows": false } })").GetComponent<Camera>();
        scene.far->cullingMask = LayerMask::Of(farLayer);
        SceneObject& scenery = Build(R"({ "position": [0, 0, 40],
            "MeshRenderer": { "mesh": { "shape": "box", "size": 10 }, "material": { "color": "8090A0", "lit": false } } })");
        scenery.SetLayer(farLayer);
        scene.camera = Build(R"({ "tag": "MainCamera", "Camera": { "enabled": false, "clearMode": "Depth" } })")
                           .GetComponent<Camera>();
        scene.camera->cullingMask = ~LayerMask::Of(farLayer);
        scene.roots = {Build(R"({ "position": [0, 0, 6], "children": [
          { "name": "Floor", "position": [0, -1, 0],
            "MeshRenderer": { "mesh": { "shape": "box", "size": [8, 0.2, 8] }, "material": "Materials/Glossy" } },
          { "name": "Window", "MeshRenderer": { "mesh": { "shape": "quad" }, "material": "Materials/Beam" } } ] })")
                           .GetTransform()};
        return scene;
    }

    /// Frames drawn one after another, as in the game, which smooths their edges, until the warm-up has landed.
    bool DrawUntilLanded(int frames) {
        for (int frame = 0; frame < frames && LevelShaderWarmup::InFlight(); ++frame) {
            Graphics::DrawFrame();
            RunFrames();
        }
        return !LevelShaderWarmup::InFlight();
    }
};

// Two renderers share the red material; one stands on the interface's layer, which the game camera leaves out.
constexpr std::string_view level = R"({ "children": [
  { "name": "A", "MeshRenderer": { "mesh": { "shape": "box", "color": "FF5460" }, "material": "Materials/Glossy" } },
  { "name": "B", "MeshRenderer": { "mesh": { "shape": "sphere" }, "material": "Materials/Glossy" } },
  { "name": "C", "MeshRenderer": { "mesh": { "shape": "box" }, "materials": ["Materials/Glossy", "Materials/Glow"] } },
  { "name": "Hud", "layer": "UI", "MeshRenderer": { "mesh": { "shape": "box" }, "material": "Materials/Beam" } } ] })";

TEST_F(LevelShaderWarmupTest, EachMaterialIsDrawnOnceOffScreenAndNeverAgain) {
    const Ref<Camera> camera = Build(R"({ "Camera": { "cullingMask": { "except": ["UI"] } } })").GetComponent<Camera>();
    const std::vector<Ref<Transform>> roots{Build(level).GetTransform()};

    LevelShaderWarmup::ScanAndDraw(roots, *camera);
    EXPECT_EQ(LevelShaderWarmup::WarmedCount(), 2);
    EXPECT_TRUE(LevelShaderWarmup::InFlight());
    ASSERT_TRUE(RunUntil([] { return !LevelShaderWarmup::InFlight(); }, 0.2f));

    LevelShaderWarmup::ScanAndDraw(roots, *camera);
    EXPECT_EQ(LevelShaderWarmup::WarmedCount(), 2);
    EXPECT_FALSE(LevelShaderWarmup::InFlight());
}

// The game camera's first look at a lit and shadowed level, with a spark that draws no mesh of its own, compiles no
// shader once the warm-up has drawn: neither the shadowed surfaces, nor the shadow map's, nor the spark's.
TEST_F(LevelShaderWarmupTest, AfterTheWarmUpTheFirstLookCompilesNothing) {
    Build(R"({ "rotation": [50, 30, 0], "Light": {} })");
    const Ref<Camera> camera =
        Build(R"({ "Camera": { "enabled": false, "clearMode": "SolidColor", "antiAliasing": false } })")
            .GetComponent<Camera>();
    const std::vector<Ref<Transform>> roots{Build(R"({ "position": [0, 0, 6], "children": [
      { "name": "Floor", "position": [0, -1, 0],
        "MeshRenderer": { "mesh": { "shape": "box", "size": [8, 0.2, 8] }, "material": "Materials/Glossy" } },
      { "name": "Crate", "MeshRenderer": { "mesh": { "shape": "box", "gloss": 0.5 }, "material": "FFB21E" } },
      { "name": "Spark", "position": [1, 1, 0], "SpriteRenderer": { "material": "Materials/Glow" } } ] })")
                                                .GetTransform()};

    LevelShaderWarmup::ScanAndDraw(roots, *camera);
    // The driver's work is shared out over frames, the first of which draws one of the three. They are drawn apart,
    // as stills are, so that they take the same shaders as the first look below.
    const auto drawAFlight = [this] {
        Graphics::DrawFrame();
        RunFrames(2);
    };
    drawAFlight();
    EXPECT_TRUE(LevelShaderWarmup::InFlight());
    for (int flight = 0; flight < 5 && LevelShaderWarmup::InFlight(); ++flight) drawAFlight();
    ASSERT_FALSE(LevelShaderWarmup::InFlight());
    const int compiled = Graphics::ShaderVariantsCompiled();

    RunFrames();  // two frames drawn one after the other draw more sparingly, with other shaders
    camera->SetEnabled(true);
    Graphics::DrawFrame();
    EXPECT_GE(Graphics::DrawCalls(), 4);  // the shadow map, the floor, the crate and the spark
    EXPECT_EQ(Graphics::ShaderVariantsCompiled(), compiled);
}

// Over the far scenery's camera, the game camera's solid things mark the pixels that they cover, the far camera draws
// its sky and scenery in the gaps, and the edges are smoothed: the warm-up draws all of that as it will be drawn, while
// the game camera is still off, so the first look draws nothing in a state that the driver has not prepared.
TEST_F(LevelShaderWarmupTest, OverTheFarSceneryTheFirstLookDrawsNothingNew) {
    const auto [far, camera, roots] = BuildOverFarScenery();
    ASSERT_EQ(Graphics::CameraBelow(*camera), far);

    Graphics::DrawFrame();
    RunFrames();
    LevelShaderWarmup::ScanAndDraw(roots, *camera);
    ASSERT_TRUE(DrawUntilLanded(20));
    const int compiled = Graphics::ShaderVariantsCompiled();
    const int states = Graphics::DrawStatesSeen();

    camera->SetEnabled(true);
    Graphics::DrawFrame();
    RunFrames();
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::ShaderVariantsCompiled(), compiled);
    EXPECT_EQ(Graphics::DrawStatesSeen(), states);
}

// A rehearsal ahead of the warm-up draws nothing and leaves the warm-up all to do, yet it hands the other threads every
// draw that the warm-up and then the first look make, in the same state: the screen's flights and the marking of
// covered pixels included.
TEST_F(LevelShaderWarmupTest, ARehearsalHandsOverEveryDrawOfTheWarmUpAndTheFirstLook) {
    const auto [far, camera, roots] = BuildOverFarScenery();
    Graphics::DrawFrame();
    RunFrames();
    if (!Graphics::CanRehearse()) GTEST_SKIP() << "the driver cannot be readied on other threads here";
    const int states = Graphics::DrawStatesSeen();
    const int handedOver = Graphics::RehearsedDraws();

    LevelShaderWarmup::RehearseScanAndDraw(roots, *camera);
    ASSERT_TRUE(DrawUntilLanded(20));
    EXPECT_GE(Graphics::RehearsedDraws(), handedOver + 4);  // at least the floor, the window, the sky and the smoothing
    EXPECT_EQ(Graphics::DrawStatesSeen(), states);
    EXPECT_EQ(LevelShaderWarmup::WarmedCount(), 0);
    const int compiled = Graphics::ShaderVariantsCompiled();

    LevelShaderWarmup::ScanAndDraw(roots, *camera);
    // Only the warm-up's own draws are checked: the far camera, drawn alone meanwhile, draws as it did before.
    far->SetEnabled(false);
    Graphics::CheckRehearsals(true);
    // The flights wait a little for the threads, without holding up the frames.
    ASSERT_TRUE(DrawUntilLanded(400));
    EXPECT_GT(LevelShaderWarmup::WarmedCount(), 0);
    far->SetEnabled(true);
    camera->SetEnabled(true);
    Graphics::DrawFrame();
    RunFrames();
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::UnrehearsedDraws(), 0);
    EXPECT_EQ(Graphics::ShaderVariantsCompiled(), compiled);
    Graphics::CheckRehearsals(false);
}

// While the other threads have draws in hand, a flight waits for them and draws nothing meanwhile, not even with the
// cameras of the flight before. The list waits a few frames in all, and then flies regardless.
TEST_F(LevelShaderWarmupTest, AFlightThatWaitsForTheThreadsDrawsNothingMeanwhile) {
    const auto [far, camera, roots] = BuildOverFarScenery();
    Graphics::DrawFrame();
    RunFrames();
    if (!Graphics::CanRehearse()) GTEST_SKIP() << "the driver cannot be readied on other threads here";
    const auto framesUntilDrawn = [&](int most) {
        for (int frame = 0; frame < most; ++frame) {
            Graphics::DrawFrame();
            RunFrames();
            if (Graphics::DrawCalls() > 0) return frame;
        }
        return most;
    };
    const auto handOverOneMore = [&] {
        const auto hidden = Build(R"({"Camera": {"enabled": false, "shadows": false}})").GetComponent<Camera>();
        hidden->targetTexture = std::make_shared<RenderTexture>(8, 8);
        hidden->rehearsed = true;
        const int before = Graphics::RehearsedDraws();
        Graphics::DrawToTexture(*hidden);
        return Graphics::RehearsedDraws() > before;
    };

    Graphics::HoldRehearsals(true);
    LevelShaderWarmup::RehearseScanAndDraw(roots, *camera);
    ASSERT_TRUE(DrawUntilLanded(20));
    LevelShaderWarmup::ScanAndDraw(roots, *camera);
    // Only the warm-up draws from here on.
    far->SetEnabled(false);
    EXPECT_EQ(framesUntilDrawn(3), 3);
    Graphics::HoldRehearsals(false);
    const auto start = std::chrono::steady_clock::now();
    while (Graphics::RehearsedDrawsDone() < Graphics::RehearsedDraws() &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(30))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The sky below flies, and the smoothing with the floor is on its way.
    EXPECT_LT(framesUntilDrawn(3), 3);

    // The window's flight waits for a draw handed over meanwhile.
    Graphics::HoldRehearsals(true);
    ASSERT_TRUE(handOverOneMore());
    EXPECT_LT(framesUntilDrawn(1), 1);
    ASSERT_TRUE(LevelShaderWarmup::InFlight());
    EXPECT_EQ(framesUntilDrawn(5), 5);
    // It flies regardless once the list has waited long enough, and the warm-up lands.
    EXPECT_LT(framesUntilDrawn(40), 40);
    Graphics::HoldRehearsals(false);
    EXPECT_TRUE(DrawUntilLanded(5));
}

// What waits in a pool is drawn too, so that the first coin or piece taken out in the run draws without a hitch.
TEST_F(LevelShaderWarmupTest, HomesWarmUpDrawsWhatWaitsInThePools) {
    const Ref<Gameplay> gameplay = Instantiate("Prefabs/Game").GetComponent<Gameplay>();
    ASSERT_TRUE(gameplay->GetCameraOperator() && gameplay->GetCameraOperator()->theCamera);
    const Ref<LevelManager> levels = ResourceHandler::LoadLevelManager();
    RunFrames();  // the ball takes its look as it starts
    LevelShaderWarmup::WarmMenu(*levels, *gameplay);
    const int withoutPool = LevelShaderWarmup::WarmedCount();

    SceneObject& pooled =
        Build(R"({ "active": false, "MeshRenderer": { "mesh": { "shape": "box" }, "material": "Materials/Beam" } })");
    pooled.GetTransform().SetParent(&ResourceHandler::PoolParent());
    ASSERT_TRUE(RunUntil([] { return !LevelShaderWarmup::InFlight(); }, 0.2f));
    LevelShaderWarmup::WarmMenu(*levels, *gameplay);
    EXPECT_EQ(LevelShaderWarmup::WarmedCount(), withoutPool + 1);
}

TEST_F(LevelShaderWarmupTest, TheSwitchCountsFromTheNextStart) {
    EXPECT_TRUE(LevelShaderWarmup::Enabled());
    LevelShaderWarmup::SetEnabledPref(false);
    EXPECT_TRUE(LevelShaderWarmup::Enabled());
    Restart();
    EXPECT_FALSE(LevelShaderWarmup::Enabled());
    const Ref<Camera> camera = Build(R"({ "Camera": {} })").GetComponent<Camera>();
    LevelShaderWarmup::ScanAndDraw({Build(level).GetTransform()}, *camera);
    EXPECT_EQ(LevelShaderWarmup::WarmedCount(), 0);
}

}  // namespace
}  // namespace Vessa
