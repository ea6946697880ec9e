#pragma once

// Interchangeable rules for following a moving point, one frame at a time.

#include "engine/core/Math.h"

namespace TelvaneX {

class IFollowMode {
public:
    virtual ~IFollowMode() = default;
    [[nodiscard]] virtual Vector3 GetIntermediateValue(const Vector3& current, const Vector3& desired) const = 0;
};

/// Arrives at once.
class FixedFollowMode final : public IFollowMode {
public:
    [[nodiscard]] Vector3 GetIntermediateValue(const Vector3& current, const Vector3& desired) const override;
};

/// Closes the same share of the gap in each frame, however long the frame is.
class LerpFollowMode final : public IFollowMode {
public:
    explicit LerpFollowMode(float easeFactor) : easeFactor(easeFactor) {}
    [[nodiscard]] Vector3 GetIntermediateValue(const Vector3& current, const Vector3& desired) const override;

private:
    float easeFactor;
};

class ConstantSpeedFollowMode final : public IFollowMode {
public:
    explicit ConstantSpeedFollowMode(float speed) : speed(speed) {}
    [[nodiscard]] Vector3 GetIntermediateValue(const Vector3& current, const Vector3& desired) const override;

private:
    float speed;  // m/s
};

/// A damped spring that starts from rest in each frame.
class SmoothDampFollowMode final : public IFollowMode {
public:
    SmoothDampFollowMode(float smoothTime, float maxSpeed) : smoothTime(smoothTime), maxSpeed(maxSpeed) {}
    [[nodiscard]] Vector3 GetIntermediateValue(const Vector3& current, const Vector3& desired) const override;

private:
    float smoothTime;  // s
    float maxSpeed;    // m/s
};

}  // namespace TelvaneX
