/*
 * Takes six clip planes from a view projection matrix and tests boxes against them.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

namespace Engine {

Frustum::Frustum(const Matrix4& viewProjection) {
    const Matrix4 rows = glm::transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Intersects(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vector3 center = bounds.Center();
    const Vector3 extents = bounds.Extents();
    return std::ranges::all_of(planes, [&](const Vector4& plane) {
        const Vector3 normal(plane);
        // Rejects a box only if its corner farthest along the normal lies behind a plane. Both
        // sides scale with the normal, so planes need no normalising.
        return glm::dot(normal, center) + plane.w >= -glm::dot(glm::abs(normal), extents);
    });
}

}  // namespace Engine
