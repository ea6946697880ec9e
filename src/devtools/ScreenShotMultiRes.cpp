#include "devtools/ScreenShotMultiRes.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"

namespace {

using namespace Engine;

}  // namespace

REGISTER_COMPONENT(ScreenShotMultiRes);

void ScreenShotMultiRes::ShotScreen() {
    ShotScreenEvent();
}

void ScreenShotMultiRes::Describe(Fields& fields) {
    fields("automaticCameraDetection", automaticCameraDetection)("cameras", cameras)("resolutions", resolutions);
    fields("numberOfShots", numberOfShots)("framesBetweenShots", framesBetweenShots)("doCapture", doCapture);
    fields("sessionID", sessionID);
}

void ScreenShotMultiRes::Start() {
    // A tool of the editor: a player's game has no use for it.
    if (!Application::Current().isEditor) Destroy(Object());
}

void ScreenShotMultiRes::OnEnable() {
    ShotScreenEvent.Add(*this, &ScreenShotMultiRes::StartCapturing);
}

void ScreenShotMultiRes::OnDisable() {
    ShotScreenEvent.Remove(*this, &ScreenShotMultiRes::StartCapturing);
}

void ScreenShotMultiRes::LateUpdate() {
    if (Input::GetKeyDown(Key::Space)) doCapture = true;
    if (std::exchange(doCapture, false)) StartCapturing();
}

void ScreenShotMultiRes::StartCapturing() {
    if (isCapturing || resolutions.empty()) return;
    Log::Info("[ScreenShotMultiRes] Starting Screen Capture ...");
    isCapturing = true;
    if (automaticCameraDetection) DetectCameras();
    StartRoutine(CaptureAll());
}

void ScreenShotMultiRes::DetectCameras() {
    cameras.clear();
    for (Camera* camera : Camera::All()) {
        if (camera->Object().IsActiveInHierarchy()) cameras.emplace_back(*camera);
    }
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
}

Routine ScreenShotMultiRes::CaptureAll() {
    for (int shot = 0; shot < numberOfShots; ++shot) {
        co_await EndOfFrame();
        for (const Vector2& resolution : resolutions) ShotScreen(resolution);
        if (framesBetweenShots > 0) co_await Frames(framesBetweenShots);
    }
    co_await NextFrame();
    isCapturing = false;
}

std::string ScreenShotMultiRes::GetFileName(int count, Vector2 resolution, const Camera& camera) const {
    return fmt::format("{}_{} {}x{} {}", sessionID, count, static_cast<int>(resolution.x),
                       static_cast<int>(resolution.y), camera.Object().Name());
}

void ScreenShotMultiRes::ShotScreen(Vector2 resolution) {
    ++captureCount;
    const int width = static_cast<int>(resolution.x);
    const int height = static_cast<int>(resolution.y);
    for (const Ref<Camera>& camera : cameras) {
        if (!camera) continue;
        // The engine's off-screen target smooths its edges by its own fixed sampling; a picture that is read back at
        // once is never filtered, so it takes no sample count, filter, anisotropy or mip bias.
        const auto target = std::make_shared<RenderTexture>(width, height, true);
        const Asset<RenderTexture> before = std::exchange(camera->targetTexture, target);
        camera->Render();
        const Bitmap picture = target->ReadPixels();
        // The camera draws where it did before the file is written: a file that cannot be written ends the capture,
        // and must not leave the view drawn off screen.
        camera->targetTexture = before;
        const std::string path =
            fmt::format("{}/{}.png", Application::Current().dataPath, GetFileName(captureCount, resolution, *camera));
        picture.SavePng(path);
        Log::Info("Screenshot saved at: {}", path);
    }
}
