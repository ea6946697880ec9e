/*
 * Gives the collider base a box that follows the transform's scale; the absolute value keeps its
 * half size positive under a mirrored scale.
 */
#include "engine/physics/BoxCollider.h"

namespace Engine {

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

void BoxCollider::SetSize(const Vector3& value) {
    size = value;
    ShapeChanged();
}

ColliderGeometry BoxCollider::Geometry(const Vector3& scale) const {
    return {.kind = ColliderGeometry::Kind::Box, .halfSize = glm::abs(size * scale) / 2.0f};
}

}  // namespace Engine
