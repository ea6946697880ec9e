/*
 * Does the arithmetic on numbers, vectors and rotations, with shared templates doing the work for
 * several overloads. Degenerate input is mostly caught by `Normalized`, which gives zero for a
 * vector too short to have a direction; the rotation functions test for that zero and fall back to
 * the identity or another turn. Angles become radians only around the trigonometric calls.
 */
#include "engine/core/Math.h"

#include <limits>

namespace Math {
namespace {

constexpr float shortestLength = 1e-5f;

// Casting NaN or an outsized double to int is undefined, so both are handled before the cast: 3e9
// gives 2147483647.
int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(whole) ? 0 : static_cast<int>(Clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class Vector>
Vector NormalizedOrZero(const Vector& vector) {
    const float size = length(vector);
    return size < shortestLength ? Vector{} : vector / size;
}

template <class Vector>
Vector Shortened(const Vector& vector, float maxLength) {
    const float size = length(vector);
    // (3, 4) held to 2.5 becomes (1.5, 2). The test against 0 prevents a division by zero when
    // `maxLength` is negative.
    return size > maxLength && size > 0.0f ? vector * (maxLength / size) : vector;
}

template <class T>
T DampedSpring(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime) {
    // The floor keeps a smooth time of zero from dividing by zero; the value then all but jumps to
    // the target.
    const float frequency = 2.0f / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const T offset = current - target;
    // Needs the old velocity, so it comes before the update below.
    const T drift = (velocity + offset * frequency) * deltaTime;
    velocity = (velocity - drift * frequency) * decay;
    return target + (offset + drift) * decay;
}

}  // namespace

int RoundToInt(double value) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return Saturate(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturate(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

float Round(float value) {
    return std::nearbyint(value);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the numbers, so nothing but zero itself is close to zero.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Repeat(float value, float length) {
    // Rounding down keeps negative values in range: -30 over 360 gives 330. The clamp catches
    // results that rounding pushes just outside.
    return length == 0.0f ? 0.0f : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // With length 3, the value 4 stays 4 within 0..6, lies 1 from the middle and gives 2, on its
    // way back down.
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float SmoothStep(float from, float to, float t) {
    return LerpUnclamped(from, to, glm::smoothstep(0.0f, 1.0f, t));
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 repeats to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float delta = Repeat(to - from, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: from 350 to 10 it ends at 370.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return DampedSpring(current, target, velocity, smoothTime, deltaTime);
}

Vector2 Normalized(const Vector2& vector) {
    return NormalizedOrZero(vector);
}

Vector3 Normalized(const Vector3& vector) {
    return NormalizedOrZero(vector);
}

Vector2 ClampMagnitude(const Vector2& vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vector3 ClampMagnitude(const Vector3& vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    return distance(current, target) <= maxDistance ? target : current + Shortened(target - current, maxDistance);
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime) {
    return DampedSpring(current, target, velocity, smoothTime, deltaTime);
}

Vector3 Project(const Vector3& vector, const Vector3& onto) {
    // If `onto` is too short this is zero, and so is the projection; `ProjectOnPlane` then returns
    // its vector unchanged.
    const Vector3 direction = Normalized(onto);
    return direction * dot(vector, direction);
}

Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& normal) {
    return vector - Project(vector, normal);
}

Vector3 Slerp(const Vector3& from, const Vector3& to, float t) {
    // Without two directions there is nothing to turn between, so the vectors are blended in a
    // straight line.
    if (length(from) < shortestLength || length(to) < shortestLength) return Lerp(from, to, t);
    return Slerp(identity, FromToRotation(from, to), t) * Normalized(from) * Lerp(length(from), length(to), t);
}

float Angle(const Vector3& from, const Vector3& to) {
    if (from == zero || to == zero) return 0.0f;
    // The arctangent needs no unit vectors and stays accurate near 0 and 180 degrees, where an
    // arccosine loses digits.
    return std::atan2(length(cross(from, to)), dot(from, to)) * radToDeg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Sign(dot(axis, cross(from, to)));
}

bool Approximately(const Vector3& a, const Vector3& b) {
    return distance(a, b) < shortestLength;
}

Quaternion Euler(const Vector3& angles) {
    const Vector3 radians = angles * degToRad;
    return glm::angleAxis(radians.y, up) * glm::angleAxis(radians.x, right) * glm::angleAxis(radians.z, forward);
}

Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}

Vector3 EulerAngles(const Quaternion& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The third column is the turned forward axis. Its horizontal length is the cosine of the
    // pitch, and near zero the yaw and roll formulas would work on noise.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vector3 radians(std::atan2(-axes[2].y, level), 0.0f, 0.0f);
    if (level > 1e-3f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    // Rounding noise just below zero must not read back as 360.
    const auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360.0f : std::max(angle, 0.0f); };
    return {wrap(radians.x * radToDeg), wrap(radians.y * radToDeg), wrap(radians.z * radToDeg)};
}

Quaternion AngleAxis(float angle, const Vector3& axis) {
    const Vector3 direction = Normalized(axis);
    return direction == zero ? identity : glm::angleAxis(angle * degToRad, direction);
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 start = Normalized(from);
    const Vector3 end = Normalized(to);
    if (start == zero || end == zero) return identity;
    const Vector3 axis = cross(start, end);
    // Parallel and opposite directions both have a cross product near zero, which gives no axis;
    // the dot product below tells them apart.
    if (length(axis) >= shortestLength) return AngleAxis(Angle(start, end), axis);
    if (dot(start, end) > 0.0f) return identity;
    // For a half turn any perpendicular axis will do. It is made from up, or from right when
    // `start` is itself nearly vertical.
    return AngleAxis(180.0f, std::abs(start.y) < 0.9f ? ProjectOnPlane(up, start) : ProjectOnPlane(right, start));
}

Quaternion LookRotation(const Vector3& direction, const Vector3& upwards) {
    const Vector3 z = Normalized(direction);
    const Vector3 x = Normalized(cross(Normalized(upwards), z));
    // Also reached with a zero direction, for which `FromToRotation` gives the identity.
    if (x == zero) return FromToRotation(forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, cross(z, x), z)));
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so a negative dot product flips `to` to
    // blend the short way.
    return glm::normalize(from * (1.0f - t) + to * (t * Sign(dot(from, to))));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxAngle) {
    const float angle = Angle(from, to);
    // At 90 degrees apart with a limit of 30, t is a third. Equal rotations return above, before
    // the division, for any limit from zero up.
    return angle <= maxAngle ? to : Slerp(from, to, maxAngle / angle);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion turn = Inverse(a) * b;
    // The absolute value treats a quaternion and its negative alike and keeps the angle in 0..180.
    return 2.0f * std::atan2(length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * radToDeg;
}

Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns, which are the turned axes, applies the scale before the rotation.
    return {Vector4(axes[0] * scale.x, 0.0f), Vector4(axes[1] * scale.y, 0.0f), Vector4(axes[2] * scale.z, 0.0f),
            Vector4(position, 1.0f)};
}

}  // namespace Math
