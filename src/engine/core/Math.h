#pragma once

// Vectors, rotations and the arithmetic on them. Space is left-handed: x right, y up, z forward.
// Angles are degrees. Vectors start as zero, rotations and matrices as the identity.

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;  // Its constructor takes w first.
using Matrix4 = glm::mat4;

namespace Math {

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float degToRad = pi / 180.0f;
inline constexpr float radToDeg = 180.0f / pi;

inline constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 back{0.0f, 0.0f, -1.0f};
inline constexpr Quaternion identity{1.0f, 0.0f, 0.0f, 0.0f};

// Numbers

/// Unlike `std::clamp` it accepts a minimum above the maximum.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// For numbers, vectors and colours; `t` is held in 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}
/// 1 for zero too.
constexpr float Sign(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

/// Halves go to the even integer. Values beyond the range of an int stop at its ends; NaN gives 0.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
float Round(float value);

bool Approximately(float a, float b);
float Repeat(float value, float length);
float PingPong(float value, float length);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// The shortest turn, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
/// A critically damped spring; `velocity` carries its state from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// Vectors

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

inline float SqrLength(const Vector2& vector) {
    return dot(vector, vector);
}
inline float SqrLength(const Vector3& vector) {
    return dot(vector, vector);
}
/// Zero for a vector shorter than 1e-5.
Vector2 Normalized(const Vector2& vector);
Vector3 Normalized(const Vector3& vector);
Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float deltaTime);
Vector3 Project(const Vector3& vector, const Vector3& onto);
Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& normal);
/// Turns the direction and blends the length.
Vector3 Slerp(const Vector3& from, const Vector3& to, float t);
float Angle(const Vector3& from, const Vector3& to);
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
/// Closer than 1e-5.
bool Approximately(const Vector3& a, const Vector3& b);

// Rotations. `a * b` applies b first; `rotation * vector` turns the vector.

/// Applied z, then x, then y.
Quaternion Euler(const Vector3& angles);
Quaternion Euler(float x, float y, float z);
/// Each angle in 0..360.
Vector3 EulerAngles(const Quaternion& rotation);
Quaternion AngleAxis(float angle, const Vector3& axis);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
/// A zero `direction` gives the identity; an `upwards` that is zero or parallel to it, the shortest turn from +z.
Quaternion LookRotation(const Vector3& direction, const Vector3& upwards = up);
inline Quaternion Inverse(const Quaternion& rotation) {
    return glm::conjugate(rotation);
}
/// Both take the short way round, with `t` held in 0..1.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxAngle);
float Angle(const Quaternion& a, const Quaternion& b);

// Matrices

/// Scales, then turns, then moves.
Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale = one);
inline Vector3 MultiplyPoint(const Matrix4& matrix, const Vector3& point) {
    return Vector3(matrix * Vector4(point, 1.0f));
}
inline Vector3 MultiplyVector(const Matrix4& matrix, const Vector3& vector) {
    return Vector3(matrix * Vector4(vector, 0.0f));
}

}  // namespace Math
