/*
 * Gives lessons what they share: the zone's events, passed on to virtual handlers while the lesson
 * is enabled, the game's camera, and a hand that repeats a gesture on the overlay. StartSwipe runs
 * the tween and passes its progress to a callback, where ShowSwipe can turn it into the hand's
 * place and opacity. There is one tween, so a new gesture ends the one before.
 */
#include "gameplay/tutorials/TutorialBehaviour.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/level/Level.h"
#include "gameplay/tutorials/TutorialZoneTrigger.h"
#include "gameplay/tutorials/UITutorial.h"

namespace Vessa {
namespace {

constexpr float fadeIn = 0.1f;
constexpr float holdUntil = 0.35f;
constexpr float firstPause = 0.2f;  // s

}  // namespace

float TutorialBehaviour::HandAlpha(float gesture) {
    if (gesture < fadeIn) return Engine::Eased(0.0f, 1.0f, gesture / fadeIn, Engine::Ease::InSine);
    if (gesture <= holdUntil) return 1.0f;
    // The fade runs from 0.35 to 0.7: at 0.525 half of it has passed and the alpha is about 0.71.
    // Beyond 0.7 the clamp keeps the hand unseen for the rest of its way.
    return Engine::Eased(1.0f, 0.0f, Math::Clamp(gesture / holdUntil - 1.0f, 0.0f, 1.0f), Engine::Ease::InSine);
}

void TutorialBehaviour::Describe(Engine::Fields& fields) {
    fields("tutorialZoneTrigger", tutorialZoneTrigger)("level", level);
}

void TutorialBehaviour::PrepareForGame(Level& newLevel) {
    level = newLevel;
}

void TutorialBehaviour::OnEnable() {
    // The trigger must be set before the lesson is enabled; one set later is not heard until the
    // lesson is enabled again.
    if (!tutorialZoneTrigger) return;
    tutorialZoneTrigger->OnEnter.Add(*this, [this] { OnZoneEnter(); });
    tutorialZoneTrigger->OnExit.Add(*this, [this] { OnZoneExit(); });
}

void TutorialBehaviour::OnDisable() {
    if (!tutorialZoneTrigger) return;
    tutorialZoneTrigger->OnEnter.RemoveAll(*this);
    tutorialZoneTrigger->OnExit.RemoveAll(*this);
}

Engine::Ref<Gameplay> TutorialBehaviour::Hub() {
    return Gameplay::Instance();
}

Engine::Ref<Engine::Camera> TutorialBehaviour::GameCamera() {
    if (const Engine::Ref<Gameplay> hub = Hub()) {
        if (const auto rig = hub->GetCameraOperator(); rig && rig->theCamera) return rig->theCamera;
    }
    // Serves when there is no gameplay, no camera operator, or an operator without a camera.
    return Engine::Camera::Main();
}

UITutorial& TutorialBehaviour::Overlay() {
    return UITutorial::Instance();
}

void TutorialBehaviour::ShowSwipe(Vector2 from, Vector2 to, float gesture) {
    const Vector2 screen(Engine::Screen::Size());
    UITutorial& overlay = Overlay();
    overlay.SetHandAlpha(HandAlpha(gesture));
    // The points are shares of the screen: halfway from x 0.2 to 0.8 is 0.5, which on a screen
    // 1000 pixels wide is 500.
    overlay.SetHandAtScreenPoint(Math::Lerp(from, to, gesture) * screen);
}

void TutorialBehaviour::StartSwipe(float seconds, const std::function<void(float)>& show) {
    ani.Kill();
    // The callback gets eased progress: after half of the time InQuad gives 0.25, so the hand sets
    // off slowly and is still fully seen.
    ani.Start(*this).Delay(firstPause).Progress(seconds, Engine::Ease::InQuad, show).Loop();
}

void TutorialBehaviour::StopGesture() {
    ani.Kill();
    UITutorial& overlay = Overlay();
    overlay.SetHandAlpha(0.0f);
    overlay.SetActiveLabelBottom(false, "", 1.0f / 3.0f);
}

}  // namespace Vessa
