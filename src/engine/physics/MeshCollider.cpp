/*
 * Turns a mesh and its transform's scale into collider geometry, and reports each setter call as a
 * change of shape, even for the same mesh.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/render/Mesh.h"

namespace Engine {

REGISTER_COMPONENT(MeshCollider);

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("mesh", mesh)("convex", convex);
}

void MeshCollider::SetSharedMesh(const Asset<Mesh>& value) {
    mesh = value;
    ShapeChanged();
}

void MeshCollider::SetConvex(bool value) {
    convex = value;
    ShapeChanged();
}

ColliderGeometry MeshCollider::Geometry(const Vector3& scale) const {
    Bounds bounds;
    if (mesh) bounds = mesh->LocalBounds();
    // A mirroring scale flips the centre but not the size: extent 3 and centre 1 at scale -2
    // become 6 and -2.
    return {.kind = convex ? ColliderGeometry::Kind::Hull : ColliderGeometry::Kind::Triangles,
            .halfSize = bounds.Extents() * glm::abs(scale),
            .boundsCenter = bounds.Center() * scale,
            .mesh = mesh,
            .meshScale = scale};
}

}  // namespace Engine
