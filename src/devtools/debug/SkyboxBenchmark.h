#pragma once

#include <map>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Vessa {

class CameraOperator;
class DebugWorldsPanel;

/// Compares what two worlds' skies and themes cost to draw: on the home screen it switches between world A (the saved
/// one) and B (the forced one) for four cycles, lets each switch settle, then turns the camera once around the ball.
/// Each frame is tagged with a profiler marker that names its world and phase. Anything else on the screen aborts it.
class SkyboxBenchmark final : public Engine::Component {
public:
    static constexpr int CodeDone = 9000;
    static constexpr int CodeAborted = 9001;
    static constexpr int Cycles = 4;
    static constexpr int PansPerWorld = 1;
    static constexpr float PanSeconds = 3.0f;
    static constexpr float SettleSeconds = 0.5f;
    static constexpr int SettleMinFrames = 30;

    /// False when it can't start: a run is on, the camera is missing, A or B is empty or both are the same, or
    /// nothing is to be switched.
    bool Run(DebugWorldsPanel& host, Engine::Ref<CameraOperator> camOp, std::string worldA, std::string worldB,
             bool switchSkybox, bool switchTheme, Engine::Action<const std::string&> onFinished);
    [[nodiscard]] bool IsRunning() const { return running; }
    void DrawRunningGUI();
    /// "[3D]" for a world whose sky is a scene of its own, else "[flat]".
    static std::string SkyboxTag(const std::string& worldId);

private:
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;
    void OnApplicationQuit() override;
    void TagCamera(Engine::Camera& camera);
    Engine::Routine RunCycles();
    void Finish(int code, const std::string& text, bool restoreWorld);
    [[nodiscard]] std::string AbortReason() const;
    [[nodiscard]] std::string ProgressText() const;

    DebugWorldsPanel* host = nullptr;  // the panel of the menu on this object; valid while it runs
    Engine::Ref<CameraOperator> camOp;
    std::string worldA, worldB, tagA, tagB, switchedSuffix, savedForced, lastApplied;
    bool switchSkybox = false;
    bool switchTheme = false;
    Engine::Action<const std::string&> onFinished;
    Engine::RoutineHandle routine;
    int startWindows = 0;
    bool running = false;
    bool stopRequested = false;
    int currentCode = 0;
    int pendingCode = 0;
    float segStartTime = 0;
    int segStartFrame = 0;
    std::map<int, std::string> segMarkers;
    std::map<const Engine::Camera*, std::string> camMarkers;  // made once a camera, the first time it draws
    bool overrideCam = false;
    Vector3 basePos{};
    Quaternion baseRot = Math::identity;
    Vector3 pivot{};
    std::string progressText;
};

}  // namespace Vessa
