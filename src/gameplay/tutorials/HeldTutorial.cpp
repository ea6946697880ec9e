/*
 * Holds the ball while a lesson shows. Watch, left to derived classes to call, switches the zone
 * on; the ball's entry then runs Show, which starts the autopilot, turns the camera and blocks
 * input. Watch or the zone's exit ends the lesson through Hide. `tutorialActive` keeps either from
 * running twice in a row, and `gameplayInteractable` tells Watch that the block is over.
 */
#include "gameplay/tutorials/HeldTutorial.h"

#include "foundation/ball/VessaTarget.h"
#include "foundation/math/OrientedPoint.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/PhysicalSphere.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/camera/providers/StartProviders.h"
#include "gameplay/tutorials/TutorialZoneTrigger.h"
#include "gameplay/tutorials/UITutorial.h"

namespace Vessa {
namespace {

constexpr float creepSpeed = 0.05f;
constexpr float blockSeconds = 1.0f;  // of real time
constexpr float learntSpeed = 1.0f;   // m/s

}  // namespace

void HeldTutorial::Describe(Engine::Fields& fields) {
    TutorialBehaviour::Describe(fields);
    fields("ballSnapLocation", ballSnapLocation);
}

void HeldTutorial::Disarm(bool started) {
    // Start and reset both switch the zone off, but after a reset this flag also keeps Watch from
    // arming it until the level starts again.
    isLevelStarted = started;
    if (tutorialZoneTrigger) tutorialZoneTrigger->Object().SetActive(false);
}

void HeldTutorial::Watch() {
    const Engine::Ref<Gameplay> hub = Hub();
    if (!hub || !tutorialZoneTrigger) return;
    const auto sphere = hub->GetPhysicalSphere();
    // Armed again, a zone with the ball already inside hears it come in.
    if (!tutorialZoneTrigger->IsActiveAndEnabled() && isLevelStarted && sphere && sphere->IsInteractable())
        tutorialZoneTrigger->Object().SetActive(true);
    const auto ball = hub->GetVessaTarget();
    // Speed counts only once input is allowed: a ball that comes in at 3 m/s does not end the
    // lesson within its first second.
    if (tutorialActive && gameplayInteractable && ball && ball->velocityMagnitude > learntSpeed) Hide();
}

void HeldTutorial::Show() {
    if (tutorialActive) return;
    const Engine::Ref<Gameplay> hub = Hub();
    if (!hub) return;
    // Without a snap location the ball is drawn to the tutorial's own place.
    const OrientedPoint snap = ballSnapLocation ? OrientedPoint(*ballSnapLocation) : OrientedPoint(GetTransform());
    hub->AutoPilot(GetTransform().Forward(), creepSpeed, snap);
    if (const auto rig = hub->GetCameraOperator()) {
        GameTutorialCameraPoseProvider& provider = rig->GetGameTutorialCameraPoseProvider();
        // Set before the camera mode changes, so that the mode begins with this lesson's view.
        provider.distanceScale = view.distanceScale;
        provider.angleVerticalAdd = view.angleVerticalAdd;
    }
    hub->SetCameraMode(CameraMode::gameTutorial);
    hub->SetInteractable(false);
    gameplayInteractable = false;
    inputBlock.Start(*this).Wait(blockSeconds).Call([this] { AllowInput(); });
    StartLesson();
    tutorialActive = true;
}

void HeldTutorial::AllowInput() {
    // Hide comes here too, perhaps early: if the ball leaves after 0.4 s, the wait is dropped, or
    // it would give input back a second time at 1 s, when something else may be holding it.
    inputBlock.Kill();
    gameplayInteractable = true;
    if (const Engine::Ref<Gameplay> hub = Hub()) hub->SetInteractable(true);
}

void HeldTutorial::Hide() {
    if (!tutorialActive) return;
    StopLesson();
    if (const Engine::Ref<Gameplay> hub = Hub()) {
        hub->StopAutoPilot();
        hub->SetCameraMode(CameraMode::game);
    }
    AllowInput();
    StopGesture();
    Overlay().SetVignetteActive(false);
    tutorialActive = false;
}

}  // namespace Vessa
