#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <cstdint>
#include <memory>
#include <vector>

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
    /// The mesh's positions and the corners of the triangles that have an area, which the physics library reads in
    /// place: a copy of its own would hold each triangle's three corners whole, and room to grow.
    std::vector<float> points;
    std::vector<int> corners;
    std::unique_ptr<btTriangleIndexVertexArray> soup;
    std::unique_ptr<btBvhTriangleMeshShape> triangles;
    std::unique_ptr<btConvexHullShape> hull;
    MemoryTally::Share held;
};

}  // namespace Engine::Simulation
