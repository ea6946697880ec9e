#include "engine/physics/simulation/MeshShapes.h"

#include <unordered_map>

#include "engine/physics/simulation/BulletMath.h"
#include "engine/render/Mesh.h"

namespace Engine::Simulation {
namespace {

constexpr float smallestTriangle = 1e-12f;  // (twice the area)², m⁴
// What the physics library keeps of a triangle: its three corners and their indices, and about two nodes of the
// search tree; and of a point of a hull.
constexpr double triangleBytes = 3.0 * sizeof(btVector3) + 3.0 * sizeof(int) + 2.0 * sizeof(btQuantizedBvhNode);
constexpr double pointBytes = sizeof(btVector3);

MemoryTally& Tally() {
    static MemoryTally tally("colliders' triangles and hulls");
    return tally;
}

using Cache = std::unordered_map<const Mesh*, std::weak_ptr<MeshShapes>>;

Cache& SharedShapes() {
    static Cache cache;
    return cache;
}

}  // namespace

std::shared_ptr<MeshShapes> MeshShapes::Of(const std::shared_ptr<const Mesh>& mesh) {
    std::shared_ptr<MeshShapes> shapes = SharedShapes()[mesh.get()].lock();
    if (!shapes || shapes->revision != mesh->Revision()) {
        shapes = std::make_shared<MeshShapes>(mesh);
        SharedShapes()[mesh.get()] = shapes;
    }
    return shapes;
}

MeshShapes::MeshShapes(std::shared_ptr<const Mesh> source)
    : mesh(std::move(source)), revision(mesh->Revision()), held(Tally()) {}

void MeshShapes::TallyShapes() {
    held.Set((soup ? soup->getNumTriangles() * triangleBytes : 0.0) + (hull ? hull->getNumPoints() * pointBytes : 0.0));
}

MeshShapes::~MeshShapes() {
    const auto entry = SharedShapes().find(mesh.get());
    if (entry != SharedShapes().end() && entry->second.expired()) SharedShapes().erase(entry);
}

btBvhTriangleMeshShape* MeshShapes::Triangles() {
    if (soup) return triangles.get();
    soup = std::make_unique<btTriangleMesh>();
    const Mesh::Lists& lists = mesh->Read();
    for (const auto& indices : lists.submeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const btVector3 a = ToBullet(lists.positions.at(indices[i]));
            const btVector3 b = ToBullet(lists.positions.at(indices[i + 1]));
            const btVector3 c = ToBullet(lists.positions.at(indices[i + 2]));
            if ((b - a).cross(c - a).length2() > smallestTriangle) soup->addTriangle(a, b, c);
        }
    }
    if (soup->getNumTriangles() > 0) {
        triangles = std::make_unique<btBvhTriangleMeshShape>(soup.get(), /*useQuantizedAabbCompression=*/true);
    }
    TallyShapes();
    return triangles.get();
}

const btConvexHullShape& MeshShapes::Hull() {
    if (!hull) {
        hull = std::make_unique<btConvexHullShape>();
        for (const Vector3& position : mesh->Read().positions)
            hull->addPoint(ToBullet(position), /*recalculateLocalAabb=*/false);
        if (hull->getNumPoints() > 0) hull->optimizeConvexHull();
        TallyShapes();
    }
    return *hull;
}

}  // namespace Engine::Simulation
