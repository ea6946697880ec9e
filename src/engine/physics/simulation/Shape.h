#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

#include "engine/physics/ColliderGeometry.h"

namespace Engine::Simulation {

class MeshShapes;

/// A geometry with its Bullet shape, which is built only once something comes near; a mesh's triangles, whose search
/// tree takes milliseconds, once the shape is placed (`BuildEarly`).
class Shape {
public:
    using Kind = ColliderGeometry::Kind;

    Shape() = default;
    explicit Shape(ColliderGeometry shapeGeometry);

    /// Whether this is that geometry, rounding errors aside.
    [[nodiscard]] bool Matches(const ColliderGeometry& other) const;

    [[nodiscard]] Kind GetKind() const { return geometry.kind; }
    [[nodiscard]] btVector3 HalfSize() const;
    [[nodiscard]] btVector3 Center() const;
    [[nodiscard]] float Radius() const { return geometry.halfSize.x; }
    [[nodiscard]] float Volume() const;
    /// The moments of inertia of one kilogram, about the shape's own axes through its centre.
    [[nodiscard]] btVector3 UnitInertia() const;
    [[nodiscard]] btDbvtVolume Bounds(const btTransform& pose) const;

    /// Null for a mesh without triangles.
    [[nodiscard]] btCollisionShape* Built() const;
    /// Builds what would take long, so that it is done in the frame that placed the shape and not in the one where
    /// something first comes near.
    void BuildEarly() const;

private:
    [[nodiscard]] std::unique_ptr<btCollisionShape> Build() const;

    ColliderGeometry geometry;
    mutable std::shared_ptr<MeshShapes> meshShapes;
    mutable std::unique_ptr<btCollisionShape> built;
};

}  // namespace Engine::Simulation
