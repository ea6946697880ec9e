#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "foundation/math/OrientedPoint.h"

namespace Vessa {

namespace Shared {
class VessaTarget;
}

class SkipDrone;
class VisualSphereGameController;

/// The skip drone's carry: the drone comes down over the still ball, lifts it and flies it along a curve that keeps
/// well above the ground to the spawn point it skips to, and lets go there. It moves the ball's state while the
/// physics is out of play; the visible ball follows.
class SkipDroneAnimator final : public Engine::Component {
public:
    /// Builds the path from the ball to `destination` and starts the drone and the carry.
    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return playing; }

    /// While the drone comes down, the ball turns to its heading.
    void UpdateDroneOnPickup(float value);
    /// 0 as the drone lifts the ball, 1 over the destination.
    void UpdateDroneOnPath(float value);
    void TakeOff();
    void OnArrivedAtDestination();

    /// The point of the uniform Catmull-Rom spline through at least four points: 0 at `points[1]`, 1 at the one
    /// before the last. Fewer points are an error and give the origin.
    [[nodiscard]] static Vector3 GetPointOnCatmullRom(const std::vector<Vector3>& points, float t);
    [[nodiscard]] Vector3 GetCurvedPoint(float t) const { return GetPointOnCatmullRom(bezierPoints, t); }
    [[nodiscard]] Vector3 GetDirection(float t) const;
    [[nodiscard]] float Seconds() const;
    void StopAni() { ani.Kill(); }

    Engine::Action<> OnTakeOff;
    Engine::Action<> OnComplete;
    Engine::Ref<SkipDrone> skipDrone;
    Engine::Ref<Shared::VessaTarget> vessaTarget;
    OrientedPoint destination;
    Engine::Ref<VisualSphereGameController> visualSphereGameController;

    OrientedPoint startPoint;
    std::vector<Vector3> bezierPoints;
    std::vector<Vector3> bezierDirections;
    float pathLength = 0.0f;

private:
    void BuildPath();
    /// The ground below `point`, lifted clear of it; none where no probe finds any.
    [[nodiscard]] std::optional<Vector3> GroundBelow(const Vector3& point) const;

    bool playing = false;
    Engine::Tween ani;
    Vector3 vessaStartPosition;
    Vector3 vessaStartHeading;
    Vector3 vessaStartVelocity;
    Vector3 vessaStartRelativeVelocity;
    Vector3 vessaStartAngularVelocity;
};

}  // namespace Vessa
