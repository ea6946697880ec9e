/*
 * Each phase's Begin sets the drone's approach rates, tilt and often its first targets, then
 * starts a timed sequence or leaves the work to Follow. A sequence turns a linear 0 to 1 into
 * eased shares and writes new targets from them. At its end it adds the phase that comes next,
 * which removes this one, or deactivates the drone. Screen points are worked out again on each
 * step, so a flight keeps its place on the screen while the camera moves.
 */
#include "gameplay/drone/SkipDroneMove.h"

#include "engine/animation/Ease.h"
#include "gameplay/drone/SkipDrone.h"

namespace Vessa {
using Engine::Ease;
using Engine::Eased;

REGISTER_COMPONENT(SkipDroneMove_StartToIdle);
REGISTER_COMPONENT(SkipDroneMove_Idle);
REGISTER_COMPONENT(SkipDroneMove_IdleToOut);
REGISTER_COMPONENT(SkipDroneMove_IdleToTarget);
REGISTER_COMPONENT(SkipDroneMove_OutToTarget);
REGISTER_COMPONENT(SkipDroneMove_FollowTarget);
REGISTER_COMPONENT(SkipDroneMove_TargetToOut);

namespace {
constexpr float flightSeconds = 0.666f;
constexpr Vector3 offRight{1.5f, 0.15f, 0.6f};

float Eased01(float v, Ease ease) {
    // Kept within 0 to 1 whatever the ease gives, because callers use the share in unclamped lerps
    // and plain sums.
    return Math::Clamp01(Eased(0.0f, 1.0f, v, ease));
}
}  // namespace

void SkipDroneMove_StartToIdle::Begin() {
    // This is the mover's own idle point, not the drone's field of the same name.
    screenLocationTo = idleScreenLocation;
    SetTarget(ScreenPoint(screenLocationFrom), skipDrone->GetCameraLookingRotation(), idleScale);
    StillAndJumping();
    skipDrone->targetLocalEulerOffset = droneEulerOffsetIdle;
    // The root goes to its starting point at once, as the flight itself waits 0.3 seconds.
    skipDrone->ApplyTargetValues();
    Sequence()
        .Wait(0.3f)
        .Value(0.0f, 1.0f, 1.0f, Ease::Linear,
               [this](float v) {
                   if (!skipDrone) return;
                   // Fast at first, then settling: at v = 0.5 the share is 0.875, so x has already
                   // gone from 1.5 to 0.3625.
                   const Vector3 at =
                       Math::LerpUnclamped(screenLocationFrom, screenLocationTo, Eased01(v, Ease::OutCubic));
                   SetTarget(ScreenPoint(at), skipDrone->GetCameraLookingRotation(), idleScale);
               })
        .Call([this] {
            // Adding the next phase destroys this one, so it has to be the last thing the sequence
            // does.
            if (skipDrone) Object().AddComponent<SkipDroneMove_Idle>();
        });
}

void SkipDroneMove_Idle::Begin() {
    // The position jumps to its target each frame, so the drone stays fixed to its screen point;
    // only turn and scale are eased.
    skipDrone->lerpPosition = -1.0f;
    skipDrone->lerpRotation = skipDrone->lerpScale = 6.0f;
    skipDrone->targetBobbingScale = idleBobbingScale;
    skipDrone->targetSwayScale = idleSwayScale;
    skipDrone->targetLocalEulerOffset = droneEulerOffsetIdle;
}

void SkipDroneMove_Idle::Follow() {
    SetTarget(ScreenPoint(idleScreenLocation), skipDrone->GetCameraLookingRotation(), idleScale);
}

void SkipDroneMove_IdleToOut::Begin() {
    screenLocationFrom = idleScreenLocation;
    StillAndJumping();
    skipDrone->targetLocalEulerOffset = droneEulerOffsetIdle;
    Sequence()
        .Value(0.0f, 1.0f, flightSeconds, Ease::Linear,
               [this](float v) {
                   if (!skipDrone) return;
                   // Slow at first: at v = 0.5 the share is 0.125, and x has only gone from 0.2 to
                   // 0.1125.
                   const Vector3 at =
                       Math::LerpUnclamped(screenLocationFrom, screenLocationTo, Eased01(v, Ease::InCubic));
                   SetTarget(ScreenPoint(at), skipDrone->GetCameraLookingRotation(), idleScale);
               })
        .Call([this] { DeactivateDrone(); });
}

void SkipDroneMove_IdleToTarget::Begin() {
    screenLocationFrom = idleScreenLocation;
    StillAndJumping();
    skipDrone->targetLocalEulerOffset = droneEulerOffsetIdle;
    FlyToBall(screenLocationFrom, Ease::InOutQuad, Ease::OutCubic);
}

void SkipDroneMove_OutToTarget::Begin() {
    SetTarget(ScreenPoint(screenLocationFrom), skipDrone->GetCameraLookingRotation(), idleScale);
    StillAndJumping();
    skipDrone->targetLocalEulerOffset = droneEulerOffsetTarget;
    skipDrone->ApplyTargetValues();
    FlyToBall(offRight, Ease::OutSine, Ease::OutSine);
}

void SkipDroneMoveToBall::FlyToBall(const Vector3& screenFrom, Ease along, Ease turn) {
    Sequence()
        .Value(0.0f, 1.0f, flightSeconds, Ease::Linear,
               [this, screenFrom, along, turn](float v) {
                   if (!skipDrone) return;
                   // The way and the growth share one clamped value, while the turn has its own
                   // ease. With an idleScale of 0.13, f = 0.5 gives a scale of 0.565. Both ends
                   // are read anew on each step, so the flight still meets a ball that moves.
                   const float f = Eased01(v, along);
                   const Quaternion rotation =
                       Math::Lerp(skipDrone->GetCameraLookingRotation(), BallRotation(), Eased(0.0f, 1.0f, v, turn));
                   SetTarget(Math::Lerp(ScreenPoint(screenFrom), AtBall(droneOffsetTarget), f), rotation,
                             idleScale + (1.0f - idleScale) * f);
               })
        .Call([this] {
            if (skipDrone) Object().AddComponent<SkipDroneMove_FollowTarget>();
        });
}

void SkipDroneMove_FollowTarget::Begin() {
    skipDrone->targetBobbingScale = 0.0f;
    skipDrone->targetSwayScale = 0.0f;
    skipDrone->lerpPosition = -1.0f;
    skipDrone->lerpRotation = skipDrone->lerpScale = 6.0f;
    skipDrone->targetLocalEulerOffset = droneEulerOffsetTarget;
}

void SkipDroneMove_FollowTarget::Follow() {
    constexpr float growthPerSecond = 3.0f;
    skipDrone->targetPosition = AtBall(droneOffsetTarget);
    skipDrone->targetRotation = BallRotation();
    float& scale = skipDrone->targetScale;
    // Finishes growth that the flight left undone, at 3 per second: from 0.13 it would take 0.29
    // seconds. From 0.999 on the scale is set to exactly 1.
    scale = scale < 0.999f ? std::min(scale + growthPerSecond * Engine::Time::DeltaTime(), 1.0f) : 1.0f;
}

void SkipDroneMove_TargetToOut::Begin() {
    // The start is kept as a fixed world pose, while the end follows the camera. The drone holds
    // this rotation all the way out.
    startPosition = GetTransform().Position();
    startRotation = GetTransform().Rotation();
    StillAndJumping();
    skipDrone->targetLocalEulerOffset = droneEulerOffsetTarget;
    Sequence()
        .Value(0.0f, 1.0f, flightSeconds, Ease::Linear,
               [this](float v) {
                   if (!skipDrone) return;
                   const float f = Eased01(v, Ease::InSine);
                   // Runs from full size down to idleScale; with 0.13, f = 0.5 gives 0.565.
                   SetTarget(Math::Lerp(startPosition, ScreenPoint(offRight), f), startRotation,
                             1.0f + (idleScale - 1.0f) * f);
               })
        .Call([this] { DeactivateDrone(); });
}

}  // namespace Vessa
