/*
 * Runs the multi-resolution capture against a real camera and looks at the files it leaves in the
 * data folder, its count and the camera's target texture. Both tests set the options, let one
 * frame pass, start the capture and then run frames until it ends.
 */
#include <filesystem>

#include "devtools/ScreenShotMultiRes.h"
#include "engine/device/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

struct ScreenShotMultiResTest : EngineTest {
    ScreenShotMultiResTest() { Application::Current().isEditor = true; }
    // The editor flag belongs to the shared Application object, so it is put back for the tests
    // that follow.
    ~ScreenShotMultiResTest() override { Application::Current().isEditor = false; }

    Camera& camera =
        *Build(R"({"name": "Cam", "Camera": {"cullingMask": [], "backgroundColor": "3366CC"}})").GetComponent<Camera>();
    ScreenShotMultiRes& shots = *Build(R"({"ScreenShotMultiRes": {}})").GetComponent<ScreenShotMultiRes>();
};

TEST_F(ScreenShotMultiResTest, EverySetIsNumberedBySizeAndCameraAndTheCaptureIgnoresRequestsWhileItRuns) {
    // Two sizes times two shots make four pictures, with the number running on across the sets.
    // The width 15.9 is cut to 15 in the name, not rounded to 16.
    shots.resolutions = {{24, 16}, {15.9f, 24}};
    shots.numberOfShots = 2;
    shots.framesBetweenShots = 1;
    RunFrames(1);
    shots.StartCapturing();
    EXPECT_TRUE(shots.IsCapturing());
    shots.StartCapturing();
    EXPECT_TRUE(RunUntil([&] { return !shots.IsCapturing(); }, 1.0f));
    for (const char* name : {"_1 24x16 Cam.png", "_2 15x24 Cam.png", "_3 24x16 Cam.png", "_4 15x24 Cam.png"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(DataPath()) / name)) << name;
    EXPECT_EQ(shots.CaptureCount(), 4);
    EXPECT_EQ(camera.targetTexture, nullptr);
}

TEST_F(ScreenShotMultiResTest, APictureThatCannotBeWrittenEndsTheCaptureAndTheCameraDrawsOnScreenAgain) {
    shots.resolutions = {{24, 16}, {16, 24}};
    shots.sessionID = "no such folder/road";
    RunFrames(1);
    shots.StartCapturing();
    // The count stays at 1 although two sizes were asked for: the failed picture is counted and
    // the second is not begun.
    RunFrames(3);
    EXPECT_TRUE(TookError("cannot write the picture"));
    EXPECT_EQ(camera.targetTexture, nullptr);
    EXPECT_EQ(shots.CaptureCount(), 1);
}

}  // namespace
