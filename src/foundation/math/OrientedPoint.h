#pragma once

#include <limits>
#include <string>

#include "engine/core/Math.h"

namespace Engine {
class Fields;
class Transform;
}  // namespace Engine

/// A place with a facing: a rigid frame that carries points, directions and other frames into and out of itself.
struct OrientedPoint {
    Vector3 position = Math::zero;
    Quaternion rotation = Math::identity;

    static const OrientedPoint zero;
    /// Stands for the absence of a pose. Test for it with `IsNone`, and never transform it.
    static const OrientedPoint none;

    constexpr OrientedPoint() = default;
    constexpr OrientedPoint(const Vector3& position, const Quaternion& rotation)
        : position(position), rotation(rotation) {}
    /// The transform's world pose.
    explicit OrientedPoint(const Engine::Transform& transform);

    /// `t` is held in 0..1.
    static OrientedPoint Lerp(const OrientedPoint& pointA, const OrientedPoint& pointB, float t, bool slerp = false);

    void Describe(Engine::Fields& fields);

    [[nodiscard]] bool IsNone() const;

    [[nodiscard]] Vector3 Forward() const { return rotation * Math::forward; }
    [[nodiscard]] Vector3 Up() const { return rotation * Math::up; }
    void SetForward(const Vector3& forward) { rotation = Math::LookRotation(forward, Up()); }
    void SetUp(const Vector3& up) { rotation = Math::LookRotation(Forward(), up); }

    [[nodiscard]] Matrix4 LocalToWorldMatrix() const { return Math::Compose(position, rotation); }

    [[nodiscard]] Vector3 TransformPoint(const Vector3& point) const { return position + rotation * point; }
    [[nodiscard]] Vector3 TransformDirection(const Vector3& direction) const { return rotation * direction; }
    [[nodiscard]] OrientedPoint TransformOrientedPoint(const OrientedPoint& point) const;

    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& point) const {
        return InverseTransformDirection(point - position);
    }
    [[nodiscard]] Vector3 InverseTransformDirection(const Vector3& direction) const {
        return Math::Inverse(rotation) * direction;
    }
    [[nodiscard]] OrientedPoint InverseTransformOrientedPoint(const OrientedPoint& point) const;

    [[nodiscard]] std::string ToString() const;
    /// Marks the pose with a ball that touches nothing.
    void Debug_ShowInWorld(std::string name) const;
};

inline constexpr OrientedPoint OrientedPoint::zero{};
inline constexpr OrientedPoint OrientedPoint::none{Vector3(std::numeric_limits<float>::max()), Math::identity};
