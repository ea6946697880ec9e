#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <cstdint>
#include <memory>

#include "engine/core/MemoryTally.h"

namespace Engine {
class Mesh;
}

namespace Engine::Simulation {

/// The costly, unscaled shapes of one mesh. Each is built when first asked for and shared by every collider of the
/// mesh.
class MeshShapes {
public:
    /// The shapes of the mesh as it is now.
    static std::shared_ptr<MeshShapes> Of(const std::shared_ptr<const Mesh>& mesh);

    explicit MeshShapes(std::shared_ptr<const Mesh> source);
    ~MeshShapes();

    /// Null when the mesh has no triangle.
    btBvhTriangleMeshShape* Triangles();
    const btConvexHullShape& Hull();

private:
    void TallyShapes();

    std::shared_ptr<const Mesh> mesh;
    std::uint64_t revision;
    std::unique_ptr<btTriangleMesh> soup;
    std::unique_ptr<btBvhTriangleMeshShape> triangles;
    std::unique_ptr<btConvexHullShape> hull;
    MemoryTally::Share held;
};

}  // namespace Engine::Simulation
