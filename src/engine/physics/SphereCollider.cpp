/*
 * Describes a ball that stays round under uneven scale, and reports a new radius as a change of
 * shape.
 */
#include "engine/physics/SphereCollider.h"

namespace Engine {

REGISTER_COMPONENT(SphereCollider);

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

ColliderGeometry SphereCollider::Geometry(const Vector3& scale) const {
    // Mirrored scales count by size: radius 0.5 at scale (1, -3, 2) gives 1.5.
    const Vector3 radii = glm::abs(scale * radius);
    return {.kind = ColliderGeometry::Kind::Sphere, .halfSize = Vector3(std::max({radii.x, radii.y, radii.z}))};
}

}  // namespace Engine
