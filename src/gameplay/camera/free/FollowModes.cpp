#include "gameplay/camera/free/FollowModes.h"

#include "engine/core/Time.h"

namespace TelvaneX {

Vector3 FixedFollowMode::GetIntermediateValue(const Vector3& /*current*/, const Vector3& desired) const {
    return desired;
}

Vector3 LerpFollowMode::GetIntermediateValue(const Vector3& current, const Vector3& desired) const {
    return Math::Lerp(current, desired, easeFactor);
}

Vector3 ConstantSpeedFollowMode::GetIntermediateValue(const Vector3& current, const Vector3& desired) const {
    return Math::MoveTowards(current, desired, speed * Engine::Time::DeltaTime());
}

Vector3 SmoothDampFollowMode::GetIntermediateValue(const Vector3& current, const Vector3& desired) const {
    const Vector3 withinReach = Math::MoveTowards(current, desired, maxSpeed * smoothTime);
    Vector3 velocity;
    return Math::SmoothDamp(current, withinReach, velocity, smoothTime, Engine::Time::DeltaTime());
}

}  // namespace TelvaneX
