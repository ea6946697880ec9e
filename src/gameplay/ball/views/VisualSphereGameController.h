#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "foundation/ball/PhysicsMode.h"
#include "foundation/math/OrientedPoint.h"
#include "foundation/scene/CameraUse.h"
#include "gameplay/ball/views/VisualSphereBaseController.h"

namespace Engine {
class Camera;
}

namespace Vessa {

namespace Shared {
class VessaTarget;
}

class FinishAnimator;
class RewindAnimator;
class SkipAnimator;
class SkipDrone;
class SkipDroneAnimator;

/// The visible ball in play. It follows a ball's state: it turns to the heading and rolls in each physics step, and
/// takes its place and tilts to the ground after each frame's updates. It also plays the ball's transitions.
class VisualSphereGameController : public VisualSphereBaseController {
public:
    void SetVessaTarget(Engine::Ref<Shared::VessaTarget> target);
    [[nodiscard]] Engine::Ref<Shared::VessaTarget> GetVessaTarget() const { return vessaTarget; }
    /// Shows the jetpack in the jetpack modes.
    void UpdatePhysicsMode();
    /// Turns to the heading and the ground at once.
    void Sync();
    void StopAnimations();
    void Hide() override;

    void StartRewindAnimation(const OrientedPoint& destination);
    void StartSkipAnimation(const OrientedPoint& destination);
    void StartFinishAnimation(const OrientedPoint& finishPoint);
    /// The skip drone lifts the ball and carries it to the destination: `onTakeOff` as it lifts, `onComplete` as it
    /// lets go. Once begun it runs to its end; stopping the other animations leaves it be.
    void StartSkipDroneAnimator(const OrientedPoint& destination, Engine::Ref<SkipDrone> skipDrone,
                                Engine::Action<> onTakeOff, Engine::Action<> onComplete);
    /// The ball flies from a point of the screen, at a scale, to its place, drawn by `cam` over the interface.
    void StartArriveFromAnimation(Engine::Ref<Engine::Camera> cam, const Vector3& fromScreenPos,
                                  const Vector3& fromScale);
    /// An arrival under way ends on the road at once, as it would have ended.
    void FinishArriveAnimation() { tweenArrive.Complete(); }
    [[nodiscard]] bool IsArriving() const { return tweenArrive.IsActive(); }

protected:
    /// One physics step of heading and roll.
    virtual void UpdateVessa();

    Engine::Ref<Shared::VessaTarget> vessaTarget;

private:
    /// Turns and rolls with the physics, and so moves no further between steps.
    void FixedUpdate() final { UpdateVessa(); }
    void LateUpdate() override;
    [[nodiscard]] Quaternion TiltTarget() const;
    void SetArriveProgress(float value);
    void EndArrive();

    Vector3 lookDirection = Math::forward;
    /// Added to the state's position while the ball arrives.
    Vector3 vessaTargetPositionOffset;
    Shared::PhysicsMode currentPhysicsMode = Shared::PhysicsMode::none;
    Engine::Ref<RewindAnimator> rewindAnimator;
    Engine::Ref<SkipAnimator> skipAnimator;
    Engine::Ref<SkipDroneAnimator> skipDroneAnimator;
    Engine::Ref<FinishAnimator> finishAnimator;
    Engine::Tween tweenArrive;
    Engine::Ref<Engine::Camera> cam;
    CameraUse cameraUse;
    Vector3 fromScale;
    Vector3 fromScreenPos;
};

}  // namespace Vessa
