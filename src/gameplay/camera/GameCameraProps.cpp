#include "gameplay/camera/GameCameraProps.h"

#include "foundation/game/GameConfig.h"

namespace Vessa {

GameCameraProps GameCameraProps::Resting(const Vector3& targetPosition, float angleHorizontal) {
    return {targetPosition, GameConfig::CAMERA_DISTANCE(), angleHorizontal, GameConfig::CAMERA_ANGLE_VERTICAL(),
            GameConfig::CAMERA_VERTICAL_OFFSET};
}

GameCameraProps GameCameraProps::Lerp(const GameCameraProps& from, const GameCameraProps& to, float t) {
    return {Math::Lerp(from.targetPosition, to.targetPosition, t), Math::Lerp(from.distance, to.distance, t),
            Math::Lerp(from.angleHorizontal, to.angleHorizontal, t),
            Math::Lerp(from.angleVertical, to.angleVertical, t), Math::Lerp(from.verticalOffset, to.verticalOffset, t)};
}

OrientedPoint GameCameraProps::ToPose() const {
    // Looking over the ball leaves the upper screen to the road ahead.
    constexpr float sightHeight = 1.0f;
    const Quaternion rotation = Math::Euler(angleVertical, angleHorizontal, 0.0f);
    return {targetPosition + rotation * Vector3(0.0f, sightHeight, -distance) + Math::up * verticalOffset, rotation};
}

float CompassHeading(const Vector3& direction) {
    constexpr float shortest = 1e-15f;
    if (std::hypot(direction.x, direction.z) < shortest) return 0.0f;
    const float angle = std::atan2(direction.x, direction.z) * Math::radToDeg;
    return angle < 0.0f ? angle + 360.0f : angle;
}

}  // namespace Vessa
