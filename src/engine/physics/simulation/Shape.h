#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

#include "engine/physics/ColliderGeometry.h"

namespace Engine::Simulation {

class MeshShapes;

/// A geometry with its Bullet shape, which is built when something comes near, or ahead of that if it takes long.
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
    /// A mesh's triangles, whose search tree can take milliseconds, until it is built.
    [[nodiscard]] bool TakesLongToBuild() const;

private:
    [[nodiscard]] std::unique_ptr<btCollisionShape> Build() const;

    ColliderGeometry geometry;
    mutable std::shared_ptr<MeshShapes> meshShapes;
    mutable std::unique_ptr<btCollisionShape> built;
};

}  // namespace Engine::Simulation
