/*
 * Handles the change from one flight phase to the next and holds the helpers that phases share. A
 * new phase takes over in Awake: it becomes the current mover, removes the others and calls Begin.
 * After that LateUpdate calls Follow each frame, ahead of the drone's own LateUpdate, so new
 * targets count in the same frame.
 */
#include "gameplay/drone/SkipDroneMover.h"

#include "foundation/ball/VessaTarget.h"
#include "gameplay/drone/SkipDrone.h"

namespace Vessa {

void SkipDroneMover::Awake() {
    skipDrone = GetComponent<SkipDrone>();
    // Without a drone Begin never runs, and the first LateUpdate removes the component.
    if (!skipDrone) return;
    skipDrone->currentMover = *this;
    for (const Engine::Ref<SkipDroneMover>& other : Object().GetComponents<SkipDroneMover>()) {
        if (other.Get() == this) continue;
        // Disabled as well, so that the old phase sets no more targets even if its destruction
        // takes effect later.
        other->SetEnabled(false);
        Engine::Destroy(*other);
    }
    Begin();
}

void SkipDroneMover::LateUpdate() {
    if (!skipDrone) {
        Engine::Destroy(*this);
        return;
    }
    Follow();
}

void SkipDroneMover::StopAni() {
    ani.Kill();
}

Engine::Ref<Engine::Camera> SkipDroneMover::gameCamera() const {
    return skipDrone ? skipDrone->gameCamera : nullptr;
}

Engine::Ref<Shared::VessaTarget> SkipDroneMover::vessaTarget() const {
    return skipDrone ? skipDrone->vessaTarget : nullptr;
}

Quaternion SkipDroneMover::BallRotation() const {
    const Engine::Ref<Shared::VessaTarget> ball = vessaTarget();
    if (!ball) return Math::identity;
    const Vector3 heading = ball->heading;
    // A zero heading gives no direction to look along.
    return Math::SqrLength(heading) > 0.0f ? Math::LookRotation(heading, Math::up) : Math::identity;
}

Vector3 SkipDroneMover::AtBall(const Vector3& offset) const {
    const Engine::Ref<Shared::VessaTarget> ball = vessaTarget();
    // The offset turns with the ball; (0, 0.666, 0) lies straight above it while the heading is
    // level.
    return (ball ? ball->position : Math::zero) + BallRotation() * offset;
}

void SkipDroneMover::StillAndJumping() {
    skipDrone->targetBobbingScale = 0.0f;
    skipDrone->targetSwayScale = 0.0f;
    // The sequences do their own easing; a positive rate would ease a second time and lag behind.
    skipDrone->lerpPosition = skipDrone->lerpRotation = skipDrone->lerpScale = -1.0f;
}

void SkipDroneMover::SetTarget(const Vector3& position, const Quaternion& rotation, float scale) {
    skipDrone->targetPosition = position;
    skipDrone->targetRotation = rotation;
    skipDrone->targetScale = scale;
}

Vector3 SkipDroneMover::ScreenPoint(const Vector3& screenLocation) const {
    return skipDrone->GetPositionForScreenLocation(screenLocation);
}

void SkipDroneMover::DeactivateDrone() {
    if (skipDrone) skipDrone->Object().SetActive(false);
}

}  // namespace Vessa
