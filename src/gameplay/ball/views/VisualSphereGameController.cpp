/*
 * Makes a ball's view follow the simulated ball held in the target. UpdateVessa turns the heading
 * and spin containers by one step, while LateUpdate places the view each frame, leans it to the
 * ground and feeds the jetpack display. Position is the target's plus an offset, and the arrival
 * works through that offset, so it blends with a moving ball. The rewind, skip, drone and finish
 * animations run in separate components on the same object, made when first needed and handed the
 * target before they play.
 */
#include "gameplay/ball/views/VisualSphereGameController.h"

#include "engine/render/Camera.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/Layers.h"
#include "gameplay/ball/transitions/FinishAnimator.h"
#include "gameplay/ball/transitions/RewindAnimator.h"
#include "gameplay/ball/transitions/SkipAnimator.h"
#include "gameplay/ball/transitions/SkipDroneAnimator.h"
#include "gameplay/ball/views/VisualSphereView.h"

namespace Vessa {
namespace {

/// The heading follows at this share a step; on a slope a slow ball turns more slowly still.
constexpr float headingFollow = 0.25f;
constexpr float tiltSpeed = 45.0f;  // degrees a second
constexpr float arriveSeconds = 0.5f;
/// How far in front of the camera the ball starts its arrival.
constexpr float arriveDistance = 10.0f;  // m

bool IsJetpackMode(Shared::PhysicsMode mode) {
    using enum Shared::PhysicsMode;
    return mode == jetpack || mode == jetpackPowerup || mode == jetpackButton;
}

}  // namespace

REGISTER_COMPONENT(VisualSphereGameController);

void VisualSphereGameController::SetVessaTarget(Engine::Ref<Shared::VessaTarget> target) {
    vessaTarget = target;
    if (vessaTarget) vessaTarget->visualSphereTransform = GetTransform();
    // Brings the jetpack in line with the new target at once.
    UpdatePhysicsMode();
}

void VisualSphereGameController::UpdatePhysicsMode() {
    // The view is told only when the mode changes, so repeated calls cost nothing.
    if (!vessaTarget || vessaTarget->currentPhysicsMode == currentPhysicsMode) return;
    currentPhysicsMode = vessaTarget->currentPhysicsMode;
    if (view) view->ShowJetpack(IsJetpackMode(currentPhysicsMode));
}

void VisualSphereGameController::UpdateVessa() {
    if (!vessaTarget || !view) return;
    const Shared::VessaTarget& target = *vessaTarget;
    const Vector3& spin = target.angularVelocity;
    const float speed = target.relativeVelocityMagnitude;
    const Vector3& heading = target.heading;
    const auto direction = static_cast<float>(target.headingDirection);

    // The roll axis crossed with up gives the way of travel: a spin of (5, 0, 0) gives (0, 0, 5).
    // A spin purely about up gives zero.
    if (Math::SqrLength(spin) >= 1e-10f) lookDirection = Math::cross(spin, Math::up);
    // Nearly at rest, the spin tells little about direction, so the target's heading is used,
    // flattened to the ground plane.
    if (speed < 0.001f) {
        lookDirection = {heading.x, 0.0f, heading.z};
    } else {
        lookDirection.y = 0.0f;
    }
    lookDirection *= direction;

    Engine::Transform& headingTransform = view->headingContainer->GetTransform();
    // A zero vector has no direction to look in, so the heading then stays as it is.
    if (lookDirection != Math::zero) {
        // Level means that the heading lies within one degree of horizontal.
        const bool level = std::abs(Math::Angle(Math::up, heading) - 90.0f) <= 1.0f;
        // On level ground both bounds are 0.25, so speed doesn't matter. On a slope a speed of 0.3
        // gives 0.09, and from 0.5 upwards the full 0.25 applies.
        const float follow = Math::Clamp(speed * speed, level ? headingFollow : 0.0f, headingFollow);
        const Quaternion toward = Math::LookRotation(Math::Normalized(lookDirection), Math::up);
        headingTransform.SetLocalRotation(Math::Lerp(headingTransform.LocalRotation(), toward, follow));
    }
    // The spin's horizontal length, taken as degrees a step: close to the true roll of a ball of this size.
    const float roll = Math::length(Vector2(spin.x, spin.z)) * direction;
    Engine::Transform& spinTransform = view->spinContainer->GetTransform();
    // Multiplied on the right, the roll turns about the ball's own right axis and adds to earlier
    // steps. A spin of 3 in x and 4 in z adds 5 degrees.
    spinTransform.SetLocalRotation(spinTransform.LocalRotation() * Math::AngleAxis(roll, Math::right));
}

// Keeps the heading but takes the ground normal as up: right crossed with normal is the forward
// direction lying in the ground plane.
Quaternion VisualSphereGameController::TiltTarget() const {
    const Vector3 right = view->headingContainer->GetTransform().Right();
    const Vector3& normal = vessaTarget->groundNormal;
    return Math::LookRotation(Math::cross(right, normal), normal);
}

void VisualSphereGameController::LateUpdate() {
    if (!vessaTarget || !view) return;
    const Shared::VessaTarget& target = *vessaTarget;
    // Done after the frame's updates, so the offset set by an arrival is already in place.
    GetTransform().SetPosition(target.position + vessaTargetPositionOffset);

    Engine::Transform& tilt = view->tiltContainer->GetTransform();
    // Limits the lean to 45 degrees a second, so a sudden 30 degree change of slope takes about
    // two thirds of a second.
    tilt.SetRotation(Math::RotateTowards(tilt.Rotation(), TiltTarget(), tiltSpeed * Engine::Time::DeltaTime()));

    if (IsJetpackMode(target.currentPhysicsMode)) {
        // The share of charge left, such as 0.25 for 1.5 of 6; a total of zero counts as empty
        // instead of dividing by it.
        const float charge =
            target.jetpackChargeTotalTime > 0.0f ? target.jetpackChargeTimeLeft / target.jetpackChargeTotalTime : 0.0f;
        view->UpdateJetpack(target.usingJetPack, charge);
    }
}

// Snaps heading and tilt to their goals without easing. UpdateVessa runs first because it works
// out the look direction used here; it also adds one step of roll.
void VisualSphereGameController::Sync() {
    UpdateVessa();
    if (!vessaTarget || !view) return;
    view->headingContainer->GetTransform().SetLocalRotation(
        Math::LookRotation(Math::Normalized(lookDirection), Math::up));
    view->tiltContainer->GetTransform().SetRotation(TiltTarget());
}

void VisualSphereGameController::StopAnimations() {
    if (finishAnimator) finishAnimator->Stop();
    if (rewindAnimator) rewindAnimator->Stop();
    if (skipAnimator) skipAnimator->Stop();
    // A ball stopped on its way in would stay on the transition layer with that camera on.
    if (tweenArrive.IsActive()) {
        tweenArrive.Kill();
        EndArrive();
    }
    // Without this, LateUpdate would keep the ball beside its target, and an arrival cut short
    // would leave it at a partial scale.
    vessaTargetPositionOffset = Math::zero;
    GetTransform().SetLocalScale(1.0f);
}

void VisualSphereGameController::Hide() {
    // Comes before hiding, so the ball is next shown at full size and on its target.
    StopAnimations();
    VisualSphereBaseController::Hide();
}

template <class Animator>
static Animator& AnimatorOn(Engine::SceneObject& object, Engine::Ref<Animator>& kept) {
    // Found or added on first use, then kept in the caller's field and reused by later animations.
    if (!kept) kept = object.GetOrAddComponent<Animator>();
    return *kept;
}

void VisualSphereGameController::StartRewindAnimation(const OrientedPoint& destination) {
    RewindAnimator& animator = AnimatorOn(Object(), rewindAnimator);
    animator.visualSphereGameController = *this;
    // Set again on each start, as the animator outlives one animation and the target may have
    // changed.
    animator.vessaTarget = vessaTarget;
    animator.destination = destination;
    animator.Play();
}

void VisualSphereGameController::StartSkipAnimation(const OrientedPoint& destination) {
    SkipAnimator& animator = AnimatorOn(Object(), skipAnimator);
    animator.visualSphereGameController = *this;
    animator.vessaTarget = vessaTarget;
    animator.destination = destination;
    animator.Play();
}

void VisualSphereGameController::StartSkipDroneAnimator(const OrientedPoint& destination,
                                                        Engine::Ref<SkipDrone> skipDrone, Engine::Action<> onTakeOff,
                                                        Engine::Action<> onComplete) {
    SkipDroneAnimator& animator = AnimatorOn(Object(), skipDroneAnimator);
    animator.visualSphereGameController = *this;
    animator.vessaTarget = vessaTarget;
    animator.destination = destination;
    animator.skipDrone = skipDrone;
    // Replaces the callbacks of an earlier flight before this one plays.
    animator.OnTakeOff = std::move(onTakeOff);
    animator.OnComplete = std::move(onComplete);
    animator.Play();
}

void VisualSphereGameController::StartFinishAnimation(const OrientedPoint& finishPoint) {
    FinishAnimator& animator = AnimatorOn(Object(), finishAnimator);
    animator.vessaTarget = vessaTarget;
    animator.finishPoint = finishPoint;
    animator.Play();
}

void VisualSphereGameController::StartArriveFromAnimation(Engine::Ref<Engine::Camera> camera,
                                                          const Vector3& screenPosition, const Vector3& scale) {
    cam = camera;
    fromScreenPos = screenPosition;
    fromScale = scale;
    // Held for the whole arrival and let go in EndArrive.
    cameraUse = CameraUse(cam);
    view->SetLayer(Layers::VessaSphereUITransition);
    // Hidden until the first progress value has placed and scaled it; otherwise it could show at
    // its target before flying in.
    view->SetActive(false);
    tweenArrive.Start(*this)
        .Value(0.0f, 1.0f, arriveSeconds, Engine::Ease::InSine, [this](float value) { SetArriveProgress(value); })
        .OnComplete([this] { EndArrive(); });
}

void VisualSphereGameController::SetArriveProgress(float value) {
    const float v = Math::Clamp01(value);
    view->SetActive(true);
    const Vector3 position = vessaTarget->position;
    // Worked out anew each time, so camera and ball may both move during the arrival. With no
    // camera the start is the target itself, which leaves no offset.
    const Vector3 from = cam ? cam->ScreenPointToRay(Vector2(fromScreenPos)).PointAt(arriveDistance) : position;
    // Stored relative to the target because LateUpdate adds the target's position. Starting 8 m
    // away, the offset is 6 m at 0.25 and zero at 1.
    vessaTargetPositionOffset = Math::Lerp(from, position, v) - position;
    GetTransform().SetLocalScale(Math::Lerp(fromScale, Math::one, v));
}

// Ends an arrival both when it completes and when StopAnimations cuts it short, returning the ball
// to its normal layer.
void VisualSphereGameController::EndArrive() {
    if (view) view->SetLayer(Layers::VessaSphere);
    cameraUse.Release();
}

}  // namespace Vessa
