/*
 * Gives the collider base a capsule along one axis, and has the shape renewed when a measure
 * changes.
 */
#include "engine/physics/CapsuleCollider.h"

namespace Engine {

REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius)("height", height)("direction", direction);
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int value) {
    direction = value;
    ShapeChanged();
}

ColliderGeometry CapsuleCollider::Geometry(const Vector3& scale) const {
    const int axis = Math::Clamp(direction, 0, 2);
    const Vector3 radii = glm::abs(scale * radius);
    // The wider cross axis sets the radius, and half the height is never less. Radius 0.5 and
    // height 2 along y, scaled by (3, 1, 1), give 1.5 for both: a ball.
    Vector3 halfSize(std::max(radii[(axis + 1) % 3], radii[(axis + 2) % 3]));
    halfSize[axis] = std::max(halfSize[axis], std::abs(height * scale[axis]) / 2.0f);
    return {.kind = ColliderGeometry::Kind::Capsule, .halfSize = halfSize, .axis = axis};
}

}  // namespace Engine
