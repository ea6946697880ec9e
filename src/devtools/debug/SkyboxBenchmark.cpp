/*
 * Alternates the home screen between two worlds and tags each frame for the profiler with the
 * world, phase and cycle it belongs to. The routine only posts the next segment in pendingCode;
 * Update takes it up, restarts the segment's clock and samples its marker, and LateUpdate turns
 * the camera by that same clock. Any end, whether completed, stopped or aborted, goes through
 * Finish, which gives back the forced world and reports once. The panel is the host: it applies
 * the worlds and tells whether the home screen still shows.
 */
#include "devtools/debug/SkyboxBenchmark.h"

#include "devtools/debug/DebugControls.h"
#include "devtools/debug/DebugWorldsPanel.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Profiler.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/environment/Environment.h"
#include "ui/framework/UIWindowManager.h"

namespace Vessa {
namespace {

using namespace Engine;

constexpr int switchPhase = 1;
constexpr int settlePhase = 2;
constexpr int measurePhase = 3;
constexpr float aheadOfCamera = 5.0f;  // m: the pivot of the turn without a ball

// Packs a segment into decimal digits that ProgressText takes apart again: measuring side B (2) in
// cycle 1, pan 1 gives 3000 + 200 + 10 + 1 = 3211. Cycle and pan must stay below 10, or they would
// spill into the next digit.
int Code(int phase, int side, int cycle, int pan) {
    return phase * 1000 + side * 100 + cycle * 10 + pan;
}

int OpenWindows() {
    const Ref<UIWindowManager> windows = UIWindowManager::Instance();
    return windows ? windows->OpenedWindowsCount() : 0;
}

}  // namespace

REGISTER_COMPONENT(SkyboxBenchmark);

std::string SkyboxBenchmark::SkyboxTag(const std::string& worldId) {
    const Asset<Environment> environment = ResourceHandler::LoadEnvironment(worldId);
    return environment && environment->skyboxManagerTemplate ? "[3D]" : "[flat]";
}

bool SkyboxBenchmark::Run(DebugWorldsPanel& panel, Ref<CameraOperator> camera, std::string a, std::string b,
                          bool skybox, bool theme, Action<const std::string&> whenFinished) {
    if (running || !camera || a.empty() || b.empty() || (!skybox && !theme) || a == b) return false;
    host = &panel;
    camOp = std::move(camera);
    worldA = std::move(a);
    worldB = std::move(b);
    switchSkybox = skybox;
    switchTheme = theme;
    onFinished = std::move(whenFinished);
    tagA = skybox ? SkyboxTag(worldA) : "";
    tagB = skybox ? SkyboxTag(worldB) : "";
    switchedSuffix = skybox && theme ? "sky+theme" : skybox ? "sky" : "theme";
    // Must be read before the routine starts, because each switch overwrites the forced world.
    savedForced = panel.ForcedWorld();
    startWindows = OpenWindows();
    lastApplied.clear();
    stopRequested = false;
    currentCode = pendingCode = 0;
    progressText = "SkyBench starting";

    // The texts are made before the run so that formatting them adds nothing to the measured
    // frames. For measuring, only pan 1 gets a marker; a code without one is just not sampled.
    segMarkers.clear();
    for (int cycle = 1; cycle <= Cycles; ++cycle) {
        for (const int side : {1, 2}) {
            const std::string path = fmt::format("/{}:{}{}/c{}", side == 1 ? "A" : "B", side == 1 ? worldA : worldB,
                                                 side == 1 ? tagA : tagB, cycle);
            segMarkers[Code(switchPhase, side, cycle, 0)] = fmt::format("SkyBench/switch{}/{}", path, switchedSuffix);
            segMarkers[Code(settlePhase, side, cycle, 0)] = fmt::format("SkyBench/settle{}/{}", path, switchedSuffix);
            segMarkers[Code(measurePhase, side, cycle, 1)] =
                fmt::format("SkyBench/measure{}/p1/{}", path, switchedSuffix);
        }
    }
    Transform& rig = camOp->GetTransform();
    basePos = rig.Position();
    baseRot = rig.Rotation();
    // The camera circles the ball, or without one a point 5 m ahead of its starting pose.
    pivot = camOp->vessaTarget ? camOp->vessaTarget->GetTransform().Position()
                               : basePos + baseRot * Vector3(0, 0, aheadOfCamera);
    overrideCam = true;
    camMarkers.clear();
    // Removing first keeps the handler from being registered twice.
    Camera::OnPreRender.RemoveAll(*this);
    Camera::OnPreRender.Add(*this, &SkyboxBenchmark::TagCamera);
    // Set before the routine starts, since Update and Finish do nothing while it is false.
    running = true;
    routine = StartRoutine(RunCycles());
    return true;
}

// Each cycle shows B and then A, with a switch, a settling time and the pans for each.
Routine SkyboxBenchmark::RunCycles() {
    for (int cycle = 1; cycle <= Cycles; ++cycle) {
        for (const int side : {2, 1}) {
            const std::string world = side == 1 ? worldA : worldB;
            pendingCode = Code(switchPhase, side, cycle, 0);
            // The wait gives Update a frame to take up the posted code and stamp the start of the
            // segment. Without it, the conditions below would measure from the previous segment
            // and could pass at once.
            co_await NextFrame();
            host->SetForcedWorld(world);
            if (!host->ApplyWorldToMenu(world, switchSkybox, switchTheme)) {
                Finish(CodeAborted, "Benchmark aborted: apply " + world + " failed", true);
                co_return;
            }
            // Recorded only after success, so Finish knows which world is really on show.
            lastApplied = world;
            Assets::UnloadUnused();
            pendingCode = Code(settlePhase, side, cycle, 0);
            co_await NextFrame();
            // Both limits must be met: at a low frame rate the time alone would pass after too few
            // frames.
            co_await Until([this] {
                return Time::UnscaledNow() - segStartTime >= SettleSeconds &&
                       Time::FrameCount() - segStartFrame >= SettleMinFrames;
            });
            for (int pan = 1; pan <= PansPerWorld; ++pan) {
                pendingCode = Code(measurePhase, side, cycle, pan);
                co_await NextFrame();
                co_await Until([this] { return Time::UnscaledNow() - segStartTime >= PanSeconds; });
            }
        }
    }
    Finish(CodeDone, fmt::format("Benchmark done (A={}, B={}, {} cycles)", worldA, worldB, Cycles), true);
}

// An empty text means that the run may go on. The pointers are tested before the later checks use
// them.
std::string SkyboxBenchmark::AbortReason() const {
    if (stopRequested) return "stopped";
    const Ref<DebugControls> menu = DebugControls::Instance();
    if (!host || !camOp || !menu) return "debug controls destroyed";
    if (menu->OpenPage() != DebugControls::Page::Worlds) return "debug panel closed";
    if (!host->IsInStateMenu()) return "left the home menu";
    if (OpenWindows() != startWindows) return "a window opened";
    return "";
}

void SkyboxBenchmark::Update() {
    if (!running) return;
    if (const std::string reason = AbortReason(); !reason.empty()) {
        return Finish(CodeAborted, "Benchmark aborted: " + reason, true);
    }
    // The only place where a segment begins: code, time and frame number change together, so the
    // clock always belongs to the current code.
    if (pendingCode != currentCode) {
        currentCode = pendingCode;
        segStartTime = Time::UnscaledNow();
        segStartFrame = Time::FrameCount();
        progressText = ProgressText();
    }
    if (const auto marker = segMarkers.find(currentCode); marker != segMarkers.end()) Profiler::Sample(marker->second);
    // No frame timings or thermal values are sampled beside the markers: this engine's profiler only tags frames, and
    // keeps no counters or metadata that could carry them (what a frame costs is the driver's `measure`), and the
    // thermal sources are a phone's battery and power service, which a desktop has not. Nor does it hold the screen
    // awake: a desktop's screen saver is the player's to set, not the game's.
}

// Places the camera from the stored base pose rather than from its last one, so no error builds
// up. Halfway through a pan the turn is 0.5 * 360 = 180 degrees about the pivot; while switching
// or settling it is 0, which holds the base pose.
void SkyboxBenchmark::LateUpdate() {
    if (!running || !overrideCam || !camOp) return;
    const bool measuring = currentCode / 1000 == measurePhase;
    const float turned = measuring ? std::clamp((Time::UnscaledNow() - segStartTime) / PanSeconds, 0.0f, 1.0f) : 0.0f;
    const Quaternion turn = glm::angleAxis(glm::radians(360.0f * turned), Math::up);
    camOp->GetTransform().SetPosition(pivot + turn * (basePos - pivot));
    camOp->GetTransform().SetRotation(turn * baseRot);
}

std::string SkyboxBenchmark::ProgressText() const {
    const int phase = currentCode / 1000;
    const int side = currentCode / 100 % 10;
    const int cycle = currentCode / 10 % 10;
    const int pan = currentCode % 10;
    const char* const phases[] = {"", "switch", "settle", "measure"};
    return fmt::format("SkyBench {} c{} {}{}", side == 1 ? "A:" + worldA : "B:" + worldB, cycle,
                       phases[std::clamp(phase, 0, 3)], phase == measurePhase ? fmt::format(" p{}", pan) : "");
}

void SkyboxBenchmark::OnApplicationPause(bool paused) {
    if (paused && running) Finish(CodeAborted, "Benchmark aborted: app paused", true);
}

// The marker's text is built the first time a camera renders in a run and reused afterwards.
void SkyboxBenchmark::TagCamera(Camera& camera) {
    if (!running) return;
    auto marker = camMarkers.find(&camera);
    if (marker == camMarkers.end()) marker = camMarkers.emplace(&camera, "SkyBench.Cam/" + camera.Name()).first;
    Profiler::Sample(marker->second);
}

// Here and in OnDisable the menu's look is not restored, as the scene may be going away; Finish
// still puts the forced id back.
void SkyboxBenchmark::OnApplicationQuit() {
    if (running) Finish(CodeAborted, "Benchmark aborted: quitting", false);
}

void SkyboxBenchmark::OnDisable() {
    if (running) Finish(CodeAborted, "Benchmark aborted: component disabled", false);
}

// The check for a running state makes a second call harmless, for example when the component is
// disabled after an abort.
void SkyboxBenchmark::Finish(int /*code*/, const std::string& text, bool restoreWorld) {
    if (!running) return;
    routine.Stop();
    Camera::OnPreRender.RemoveAll(*this);
    overrideCam = false;
    if (restoreWorld && host && host->IsInStateMenu()) {
        if (camOp) {
            camOp->GetTransform().SetPosition(basePos);
            camOp->GetTransform().SetRotation(baseRot);
        }
        // The look is reapplied only if it differs from the world forced at the start. A full run
        // with B forced ends on A, so B is shown again; an abort while B is on show needs no
        // change.
        if (!lastApplied.empty() && lastApplied != savedForced && !savedForced.empty()) {
            host->SetForcedWorld(savedForced);
            host->ApplyWorldToMenu(savedForced, switchSkybox, switchTheme);
        }
    }
    // Done outside the branch above, so the id is also put back after the home screen was left.
    if (host) host->SetForcedWorld(savedForced);
    running = false;
    Log::Info("[SkyboxBenchmark] {}", text);
    onFinished.CallOnce(text);
}

void SkyboxBenchmark::DrawRunningGUI() {
    const Vector2 screen = Screen::Size();
    const float font = std::clamp(std::round(std::min(screen.x, screen.y) * 0.03f), 14.0f, 40.0f);
    Gui::SetFontSize(font);
    Gui::Label({8, 8, screen.x * 0.6f, 2.2f * font}, progressText, {.background = Color::black.WithAlpha(0.6f)});
    // Only leaves a request; the next Update finds it through AbortReason and finishes there, not
    // in the middle of the GUI pass.
    if (Gui::Button({8, 8 + 2.2f * font, 5 * font, 2.2f * font}, "Stop")) stopRequested = true;
}

}  // namespace Vessa
