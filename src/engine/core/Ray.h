#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A half line; its direction has length 1.
struct Ray {
    Vector3 origin;
    Vector3 direction = Math::forward;

    [[nodiscard]] Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
