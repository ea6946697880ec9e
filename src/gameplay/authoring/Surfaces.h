#pragma once

// The conventions of the surfaces that items hang on. A surface's frame looks into its item.

#include "foundation/math/OrientedPoint.h"

namespace Vessa::Surfaces {

// Of a piece of road or pipe.
inline constexpr int start = 0;
inline constexpr int end = 1;
inline constexpr int top = 2;

inline constexpr Vector2 middle{0.5f, 0.5f};

/// Half a turn about its own up axis: from looking into one item to looking into the one that hangs on it.
inline OrientedPoint Turned(const OrientedPoint& point) {
    return {point.position, point.rotation * Quaternion(0.0f, 0.0f, 1.0f, 0.0f)};
}

/// From a path's frame to that of its top surface: +z down, +y along the path.
inline Quaternion FacingDown() {
    return Math::Euler(90.0f, 0.0f, 0.0f);
}

/// From a path's frame to that of an item that stands on it: +z up, +y along the path, +x left.
inline Quaternion Standing() {
    return Turned({Math::zero, FacingDown()}).rotation;
}

/// Keeps only the heading.
inline Quaternion Levelled(const Quaternion& rotation) {
    return Math::LookRotation(Math::ProjectOnPlane(rotation * Math::forward, Math::up));
}

/// Whether two ends that lie this far apart count as joined. Any distance sideways does.
inline bool IsFlush(const Vector3& displacement) {
    constexpr float tolerance = 0.1f;
    return std::abs(displacement.y) < tolerance && std::abs(displacement.z) < tolerance;
}

}  // namespace Vessa::Surfaces
