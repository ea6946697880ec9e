/*
 * Turns the ball on show in the garage, by itself or as a drag drives it, and slides it in and out
 * of place. Each frame reads the pointer before it turns the ball, so a drag acts in the frame it
 * is read. The drag methods pass on velocity and haveInput, and Turn picks the idle turn or Coast
 * by them. MoveTo and MoveFrom run beside this: they tween positionOffset, which Update adds to
 * the target's position.
 */
#include "gameplay/ball/views/VisualSphereGarageController.h"

#include <cmath>

#include "engine/canvas/pointer/EventSystem.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereView.h"

namespace Vessa {
namespace {

/// A drag begins only this far inside every edge of the screen.
constexpr float edgeShare = 0.1f;
constexpr float shortestDragStep = 0.0001f;  // s
/// The ball bobs this high above its place, this much either way.
constexpr float bobHeight = 0.1f;  // m
constexpr float bobReach = 0.05f;  // m

// Tests only where a drag starts; once begun it may go on past these bounds. On a screen of 1000
// by 500 the point must lie between 100 and 900 across and between 50 and 450 up.
bool CanBeginDrag(const Vector2& point, bool overUI) {
    const Vector2 size = Vector2(Engine::Screen::Size());
    return !overUI && point.x > size.x * edgeShare && point.x < size.x * (1 - edgeShare) &&
           point.y > size.y * edgeShare && point.y < size.y * (1 - edgeShare);
}

}  // namespace

REGISTER_COMPONENT(VisualSphereGarageController);

void VisualSphereGarageController::SetView(Engine::Ref<VisualSphereView> sphereView) {
    VisualSphereBaseController::SetView(sphereView);
    rotation = 0.0f;
    rotationOffset = view->GetRotationOffsetY();
    // Clears any roll the view still carries. Init must have made spinContainer before this.
    view->spinContainer->GetTransform().SetLocalRotation(Math::identity);
}

void VisualSphereGarageController::Rest() {
    // The idle turn then starts from a standstill and takes about a second to reach full speed.
    rotationDamper = 0.0f;
    moveType = MoveType::none;
    haveInput = false;
}

void VisualSphereGarageController::Update() {
    ReadInput();
    Turn();
    if (vessaTarget) {
        // The sine swings between -1 and 1, so the ball floats 0.05 to 0.15 m above its target.
        const float bob = std::sin(Engine::Time::Now()) * bobReach + bobHeight;
        GetTransform().SetPosition(vessaTarget->position + Math::up * bob + positionOffset);
    }
}

void VisualSphereGarageController::ReadInput() {
    namespace Input = Engine::Input;
    const Vector2 mouse = Input::MousePosition();
    // A press that CanBeginDrag refuses falls through to the last branch, where DragContinue does
    // nothing while haveInput is false.
    if (Input::GetMouseButtonDown(Engine::MouseButton::Left) &&
        CanBeginDrag(mouse, Engine::EventSystem::IsPointerOverUI())) {
        DragBegin(Vector3(mouse, 0.0f));
    } else if (Input::GetMouseButtonUp(Engine::MouseButton::Left)) {
        DragEnd(Vector3(mouse, 0.0f));
    } else if (Input::GetMouseButton(Engine::MouseButton::Left)) {
        DragContinue(Vector3(mouse, 0.0f));
    }

    const auto touches = Input::Touches();
    if (touches.size() != 1) return;
    const Engine::Touch& touch = touches.front();
    const Vector3 point(touch.position, 0.0f);
    switch (touch.phase) {
        case Engine::TouchPhase::Began:
            if (CanBeginDrag(touch.position, Engine::EventSystem::IsPointerOverUI(touch.fingerId))) DragBegin(point);
            break;
        case Engine::TouchPhase::Ended: DragEnd(point); break;
        case Engine::TouchPhase::Moved:
        case Engine::TouchPhase::Stationary: DragContinue(point); break;
        case Engine::TouchPhase::Canceled: break;
    }
}

void VisualSphereGarageController::Turn() {
    const float dt = Engine::Time::DeltaTime();
    // A held pointer keeps the ball in velocity mode even when it rests; after the release only
    // Coast ends that mode.
    if (haveInput) moveType = MoveType::velocity;
    if (moveType == MoveType::velocity) return Coast();
    rotation += rotationSpeed * rotationDamper * dt;
    GetTransform().SetLocalEulerAngles({0.0f, rotation + rotationOffset, 0.0f});
    if (rotationDamper < 1.0f) rotationDamper = Math::Clamp01(rotationDamper + dt);
}

void VisualSphereGarageController::Coast() {
    const float dt = Engine::Time::DeltaTime();
    rotation += velocity * dt * rotationFactor;
    GetTransform().SetLocalEulerAngles({0.0f, rotation + rotationOffset, 0.0f});
    // A tenth is lost each frame: without input, a velocity of 1 falls below the threshold of
    // 0.001 after 66 frames.
    velocity *= inertiaAcceleration;
    if (!haveInput && std::abs(velocity) < inertiaStopTreshold) {
        moveType = MoveType::none;
        // The turn by itself fades in again over about a second.
        rotationDamper = dt;
    }
}

void VisualSphereGarageController::DragBegin(const Vector3& point) {
    prevInputPoint = point;
    previousTime = Engine::Time::Now();
    velocity = 0.0f;
    haveInput = true;
}

void VisualSphereGarageController::DragContinue(const Vector3& point) {
    if (!haveInput) return;
    const float elapsed = Engine::Time::Now() - previousTime;
    // Moving left gives a positive velocity. On a screen 1000 pixels high, 10 pixels to the left
    // in 0.02 s give 10 / 1000 / 0.02 = 0.5, which Coast turns into 333 degrees a second. Steps
    // too short to divide by count as no movement.
    velocity = elapsed < shortestDragStep
                   ? 0.0f
                   : (prevInputPoint.x - point.x) / static_cast<float>(Engine::Screen::Height()) / elapsed;
    prevInputPoint = point;
    previousTime = Engine::Time::Now();
}

void VisualSphereGarageController::DragEnd(const Vector3& point) {
    if (!haveInput) return;
    prevInputPoint = point;
    previousTime = Engine::Time::Now();
    // The velocity stays, so Coast carries the spin on from here.
    haveInput = false;
}

void VisualSphereGarageController::MoveTo(const Vector3& offset, float duration, Engine::Ease ease,
                                          std::function<void()> onComplete) {
    // Both directions share this callback and one tween, so a new move replaces the callback of
    // the move before.
    OnMoveComplete = std::move(onComplete);
    Move(Math::zero, offset, duration, ease, true);
}

void VisualSphereGarageController::MoveFrom(const Vector3& offset, float duration, Engine::Ease ease,
                                            std::function<void()> onComplete) {
    OnMoveComplete = std::move(onComplete);
    Move(offset, Math::zero, duration, ease, false);
}

void VisualSphereGarageController::Move(const Vector3& from, const Vector3& to, float duration, Engine::Ease ease,
                                        bool release) {
    tweenMoveFrom = from;
    tweenMoveTo = to;
    // The callback runs before the release, so it comes while the view has not yet gone back to
    // the pool.
    tweenMove.Start(*this)
        .Value(0.0f, 1.0f, duration, ease,
               [this](float value) { positionOffset = Math::Lerp(tweenMoveFrom, tweenMoveTo, value); })
        .OnComplete([this, release] {
            if (OnMoveComplete) OnMoveComplete();
            // The ball that moved out goes back to the manager's pool.
            if (release && sphereManager) sphereManager->ReleaseSphereView(view);
        });
}

}  // namespace Vessa
