#include "devtools/debug/DebugControls.h"
#include "devtools/debug/DebugWorldsPanel.h"
#include "devtools/debug/SkyboxBenchmark.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Profiler.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/camera/CameraOperator.h"
#include "support/EngineTest.h"

namespace {

using namespace Vessa;

using SkyboxBenchmarkTest = EngineTest;

// While it runs, each camera that draws tags the frame with a marker of its own name; quitting ends the run, and
// from then on no camera tags anything.
TEST_F(SkyboxBenchmarkTest, CamerasTagTheirFramesWhileItRunsAndQuittingEndsIt) {
    auto& menu = *Build(R"({"DebugControls": {}})").GetComponent<DebugControls>();
    auto& rig = *Build(R"({"CameraOperator": {}})").GetComponent<CameraOperator>();
    auto& camera = *Build(R"({"name": "Sky Camera", "Camera": {}})").GetComponent<Engine::Camera>();
    SkyboxBenchmark& benchmark = menu.Benchmark();
    std::string finished;
    ASSERT_TRUE(benchmark.Run(menu.WorldsPanel(), rig, "Default", "City", true, false,
                              {menu, [&](const std::string& text) { finished = text; }}));
    Engine::Profiler::Clear();
    Engine::Camera::OnPreRender(camera);
    Engine::Camera::OnPreRender(camera);
    EXPECT_EQ(Engine::Profiler::Samples().at("SkyBench.Cam/Sky Camera"), 2);

    Engine::SceneGraph::AnnounceQuit();
    EXPECT_EQ(finished, "Benchmark aborted: quitting");
    EXPECT_FALSE(benchmark.IsRunning());
    Engine::Camera::OnPreRender(camera);
    EXPECT_EQ(Engine::Profiler::Samples().at("SkyBench.Cam/Sky Camera"), 2);
}

}  // namespace
