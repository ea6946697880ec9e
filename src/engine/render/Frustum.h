#pragma once

#include <array>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace Engine {

/// The part of the world that a camera or a light sees.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// May say yes to a box just outside a corner; never says no to one that shows.
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> planes{};
};

}  // namespace Engine
