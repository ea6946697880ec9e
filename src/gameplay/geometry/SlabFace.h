#pragma once

// One face of a slab that a generator builds: where it lies and which way its two coordinates run. Its third axis
// looks into the slab.

#include "engine/core/Math.h"

namespace Vessa::BBCurve {

struct SlabFace {
    Vector3 normal;
    Vector3 origin;
    Vector3 across;  // its x
    Vector3 up;      // its y
    Vector2 extent;  // along those two

    Vector3 At(Vector2 point) const { return origin + across * point.x + up * point.y; }
    Vector3 Inward() const { return glm::cross(across, up); }
};

}  // namespace Vessa::BBCurve
