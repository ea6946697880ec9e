/*
 * Plays two gestures in a loop, one for each of the first two curves. StartLesson makes the
 * see-through ball and starts the tween, whose steps call ShowGesture; that moves the curve's
 * mover and places both the hand and the ball from the point it reaches. StopLesson destroys the
 * ball again, and ShowGesture does without it when there is none.
 */
#include "gameplay/tutorials/TutorialLeftRight.h"

#include <limits>

#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "gameplay/tutorials/BezierCurveMover.h"
#include "gameplay/tutorials/UITutorial.h"

namespace Vessa {
namespace {

constexpr float firstPause = 0.2f;  // s
constexpr float gestureSeconds = 1.0f;
constexpr float betweenSeconds = 0.3f;
constexpr float ghostFrom = 0.05f;  // the see-through ball shows between these points of a gesture
constexpr float ghostUntil = 0.95f;
constexpr float captionBackground = 0.333f;
// The overlay hides the hand when it is given a point that is not finite.
constexpr float nowhere = std::numeric_limits<float>::quiet_NaN();

}  // namespace

REGISTER_COMPONENT(TutorialLeftRight);

void TutorialLeftRight::Describe(Engine::Fields& fields) {
    HeldTutorial::Describe(fields);
    fields("curveMovers", curveMovers)("helpText", helpText)("ghostTemplate", ghostTemplate);
}

void TutorialLeftRight::StartLesson() {
    ghostSphere = Engine::Instantiate(ghostTemplate, &GetTransform());
    // It stays hidden through the first pause, until a gesture reaches ghostFrom.
    ghostSphere->SetActive(false);
    ani.Kill();
    ani.Start(*this)
        .Delay(firstPause)
        .Progress(gestureSeconds, Engine::Ease::InQuad, [this](float gesture) { ShowGesture(0, gesture); })
        .Wait(betweenSeconds)
        .Progress(gestureSeconds, Engine::Ease::InQuad, [this](float gesture) { ShowGesture(1, gesture); })
        .Loop();
    Overlay().SetActiveLabelBottom(true, helpText, captionBackground);
    Overlay().SetVignetteActive(true);
}

void TutorialLeftRight::StopLesson() {
    if (ghostSphere) Engine::Destroy(*ghostSphere);
    ghostSphere = nullptr;
}

void TutorialLeftRight::ShowGesture(std::size_t curve, float gesture) {
    // Without its curve a gesture shows nothing new, but the loop still spends its time on it.
    if (curve >= curveMovers.size() || !curveMovers[curve]) return;
    BezierCurveMover& mover = *curveMovers[curve];
    mover.SetPositionAt(gesture);
    const Vector3 point = mover.CurrentPosition();
    UITutorial& overlay = Overlay();
    overlay.SetHandAlpha(HandAlpha(gesture));
    const Engine::Ref<Engine::Camera> camera = GameCamera();
    // Behind the camera the point has no place on the screen.
    const Vector3 screen = camera ? camera->WorldToScreenPoint(point) : Vector3(nowhere);
    // This has to follow SetHandAlpha, which could otherwise switch a hand behind the camera on
    // again. Without a camera z is NaN, the comparison fails and the hand is hidden too.
    overlay.SetHandAtScreenPoint(screen.z > 0.0f ? Vector2(screen) : Vector2(nowhere));
    if (!ghostSphere) return;
    ghostSphere->GetTransform().SetPosition(point);
    ghostSphere->SetActive(gesture >= ghostFrom && gesture <= ghostUntil);
}

}  // namespace Vessa
