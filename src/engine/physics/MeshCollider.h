#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A collider made of a mesh's triangles, or of their convex hull. Colliders of one mesh share the work of building it.
class MeshCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    /// Set it again after changing the mesh.
    [[nodiscard]] const Asset<Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(const Asset<Mesh>& value);
    /// Two meshes touch only if one of them is convex, so a mesh that physics moves should be.
    [[nodiscard]] bool Convex() const { return convex; }
    void SetConvex(bool value);

private:
    [[nodiscard]] ColliderGeometry Geometry(const Vector3& scale) const override;

    Asset<Mesh> mesh;
    bool convex = false;
};

}  // namespace Engine
