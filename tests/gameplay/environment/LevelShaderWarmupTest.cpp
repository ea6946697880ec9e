#include "engine/render/Camera.h"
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
using LevelShaderWarmupTest = EngineTest;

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

// What waits in a pool is drawn too, so that the first coin or piece taken out in the run draws without a hitch.
TEST_F(LevelShaderWarmupTest, HomesWarmUpDrawsWhatWaitsInThePools) {
    const Ref<Gameplay> gameplay = Instantiate("Prefabs/Game").GetComponent<Gameplay>();
    ASSERT_TRUE(gameplay->GetCameraOperator() && gameplay->GetCameraOperator()->theCamera);
    const Ref<LevelManager> levels = ResourceHandler::LoadLevelManager();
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
