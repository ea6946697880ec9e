/*
 * Builds Bullet triangle and hull shapes from a mesh on demand and shares them through a cache
 * keyed by the mesh's address. The cache holds weak pointers, so the shapes live as long as
 * someone uses them, and each holds its mesh, which keeps the address from being reused meanwhile.
 * Every build ends by tallying the memory of what exists so far.
 */
#include "engine/physics/simulation/MeshShapes.h"

#include <unordered_map>

#include "engine/physics/simulation/BulletMath.h"
#include "engine/render/Mesh.h"

namespace Engine::Simulation {
namespace {

constexpr float smallestTriangle = 1e-12f;  // (twice the area)², m⁴
// What a triangle takes: its corners' indices and about two nodes of the search tree; and a point of a hull.
constexpr double triangleBytes = 3.0 * sizeof(int) + 2.0 * sizeof(btQuantizedBvhNode);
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
    // A changed mesh gets a new object in the cache, while holders of the old one keep its shapes
    // until they let go.
    if (!shapes || shapes->revision != mesh->Revision()) {
        shapes = std::make_shared<MeshShapes>(mesh);
        SharedShapes()[mesh.get()] = shapes;
    }
    return shapes;
}

MeshShapes::MeshShapes(std::shared_ptr<const Mesh> source)
    : mesh(std::move(source)), revision(mesh->Revision()), held(Tally()) {}

void MeshShapes::TallyShapes() {
    held.Set(static_cast<double>(corners.size()) / 3.0 * triangleBytes +
             static_cast<double>(points.capacity() * sizeof(float)) + (hull ? hull->getNumPoints() * pointBytes : 0.0));
}

MeshShapes::~MeshShapes() {
    const auto entry = SharedShapes().find(mesh.get());
    // The entry may already belong to a successor built for a newer revision; only an expired one
    // may be erased.
    if (entry != SharedShapes().end() && entry->second.expired()) SharedShapes().erase(entry);
}

btBvhTriangleMeshShape* MeshShapes::Triangles() {
    // `soup` marks the work as done, because `triangles` stays null for a mesh without usable
    // triangles.
    if (soup) return triangles.get();
    const Mesh::Lists& lists = mesh->Read();
    points.reserve(lists.positions.size() * 3);
    for (const Vector3& position : lists.positions) points.insert(points.end(), {position.x, position.y, position.z});
    size_t count = 0;
    for (const auto& indices : lists.submeshes) count += indices.size();
    corners.reserve(count);
    for (const auto& indices : lists.submeshes) {
        // Indices left over at the end are skipped: a list of 8 gives two triangles.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const btVector3 a = ToBullet(lists.positions.at(indices[i]));
            const btVector3 b = ToBullet(lists.positions.at(indices[i + 1]));
            const btVector3 c = ToBullet(lists.positions.at(indices[i + 2]));
            // The cross product's length is twice the area. Legs of 1 mm and 0.5 mm give 2.5e-13
            // and are dropped; 1 mm and 2 mm give 4e-12 and stay.
            if ((b - a).cross(c - a).length2() <= smallestTriangle) continue;
            corners.insert(corners.end(), {static_cast<int>(indices[i]), static_cast<int>(indices[i + 1]),
                                           static_cast<int>(indices[i + 2])});
        }
    }
    // Has to happen before `data()` is handed over: Bullet keeps the pointers, so neither vector
    // may reallocate afterwards.
    corners.shrink_to_fit();
    soup = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(corners.size() / 3), corners.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(lists.positions.size()), points.data(), static_cast<int>(3 * sizeof(float)));
    if (!corners.empty()) {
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
        // Reduces the points to the hull's corners. It reads the first point, so an empty hull
        // must skip it.
        if (hull->getNumPoints() > 0) hull->optimizeConvexHull();
        TallyShapes();
    }
    return *hull;
}

}  // namespace Engine::Simulation
