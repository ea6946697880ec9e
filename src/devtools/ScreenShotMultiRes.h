#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

/// Pictures of the scene at several sizes at once: every chosen camera at every listed resolution, drawn off screen and
/// written as PNG into the data folder, on Space, on `doCapture` or on `ShotScreen()`. It serves in the editor; in a
/// player's game it removes itself on its first frame.
class ScreenShotMultiRes final : public Engine::Component {
public:
    static inline Engine::Event<> ShotScreenEvent;
    /// Every enabled one captures.
    static void ShotScreen();

    void Describe(Engine::Fields& fields) override;
    void StartCapturing();
    [[nodiscard]] bool IsCapturing() const { return isCapturing; }
    [[nodiscard]] int CaptureCount() const { return captureCount; }
    [[nodiscard]] std::string GetFileName(int count, Vector2 resolution, const Engine::Camera& camera) const;

    bool automaticCameraDetection = true;
    std::vector<Engine::Ref<Engine::Camera>> cameras;
    std::vector<Vector2> resolutions;
    int numberOfShots = 1;
    int framesBetweenShots = 1;
    bool doCapture = false;
    std::string sessionID;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void DetectCameras();
    Engine::Routine CaptureAll();
    void ShotScreen(Vector2 resolution);

    bool isCapturing = false;
    int captureCount = 0;
};
