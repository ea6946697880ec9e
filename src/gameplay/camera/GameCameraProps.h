#pragma once

#include "foundation/math/OrientedPoint.h"

namespace Vessa {

/// A view, told from the point that it is built around. Metres and degrees.
struct GameCameraProps {
    Vector3 targetPosition;
    /// How far the camera stands back along its line of sight.
    float distance = 0.0f;
    /// 0 looks along world forward and 90 along world right. Not kept within one turn.
    float angleHorizontal = 0.0f;
    /// Positive looks down.
    float angleVertical = 0.0f;
    float verticalOffset = 0.0f;

    /// The chase view of a ball at rest.
    static GameCameraProps Resting(const Vector3& targetPosition, float angleHorizontal);
    static GameCameraProps Lerp(const GameCameraProps& from, const GameCameraProps& to, float t);

    [[nodiscard]] OrientedPoint ToPose() const;
};

/// How fast each value of a view closes on its destination: a share of the gap per second.
struct GameCameraLerpFactors {
    float distance = 0.0f;
    float angleHorizontal = 0.0f;
    float angleVertical = 0.0f;
    float verticalOffset = 0.0f;

    static constexpr GameCameraLerpFactors All(float rate) { return {rate, rate, rate, rate}; }
};

/// The horizontal angle, in 0..360, that looks along a direction; 0 for one that points straight up or down.
float CompassHeading(const Vector3& direction);

}  // namespace Vessa
