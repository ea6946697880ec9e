#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace Engine {

class Mesh;

/// A collider's shape in metres, with its transform's scale applied: what the simulation builds from.
struct ColliderGeometry {
    enum class Kind { Sphere, Capsule, Box, Hull, Triangles };

    Kind kind = Kind::Box;
    Vector3 halfSize{0.0f};      // Of the box around the shape.
    Vector3 boundsCenter{0.0f};  // Of that box; only a mesh lies off its origin.
    int axis = 1;                // Along which a capsule lies.
    std::shared_ptr<const Mesh> mesh{};
    Vector3 meshScale{1.0f};
};

}  // namespace Engine
