/*
 * Simplifies a mesh by merging the vertices that share a grid cell and a main facing. One pass
 * assigns each vertex to a cluster and sums its attributes, a second turns the sums into the new
 * vertices, and a third rewrites the triangles through the vertex-to-cluster table, dropping
 * collapsed and repeated ones.
 */
#include "engine/render/DistantMesh.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace Engine {
namespace {

/// Which of the six directions along the axes a normal is nearest to.
int Facing(const Vector3& normal) {
    // The result is twice the axis, plus one for a negative direction: (0, -0.8, 0.6) gives 3.
    // Ties go to the earlier axis, and a zero normal gives 0.
    const Vector3 size = glm::abs(normal);
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
    return axis * 2 + (normal[axis] < 0.0f ? 1 : 0);
}

struct Cluster {
    Vector3 position{0.0f};
    Vector3 normal{0.0f};
    Vector2 uv{0.0f};
    Color color{0, 0, 0, 0};
    Finish finish;
    int facing = 0;
    int count = 0;
};

// Divides each sum by its cluster's count, which is at least 1 because a cluster is only made for
// a vertex that is then added to it.
template <class T>
void Average(std::vector<T>& into, const std::vector<Cluster>& clusters, T Cluster::*member) {
    into.reserve(clusters.size());
    for (const Cluster& cluster : clusters)
        into.push_back(cluster.*member * (1.0f / static_cast<float>(cluster.count)));
}

/// A triangle's corners as one number, turned to start at the lowest, so that the same face is the same number.
uint64_t FaceKey(uint32_t a, uint32_t b, uint32_t c) {
    while (a > b || a > c) std::tie(a, b, c) = std::tuple(b, c, a);
    // Three corners of 21 bits fit in 64. Turning keeps the winding: (5, 2, 9) and (9, 5, 2) both
    // become (2, 9, 5), while the reverse face (2, 5, 9) keeps a key of its own.
    constexpr int bits = 21;
    return (uint64_t{a} << (2 * bits)) | (uint64_t{b} << bits) | c;
}

}  // namespace

std::shared_ptr<Mesh> Gathered(const Mesh& mesh, int cellsAcross) {
    constexpr size_t mostVertices = size_t{1} << 21;  // the corners of a face key
    auto gathered = std::make_shared<Mesh>();
    gathered->name = mesh.name;
    const Bounds& bounds = mesh.LocalBounds();
    const Vector3 size = bounds.Size();
    const float cell = std::max({size.x, size.y, size.z}) / static_cast<float>(std::max(cellsAcross, 1));
    const Mesh::Lists& source = mesh.Read();
    // A mesh without extent has no grid, and one with too many vertices could overflow the face
    // keys; both are copied as they are. The negated test also catches a size that is not a
    // number.
    if (!(cell > 0.0f) || source.positions.size() >= mostVertices) {
        *gathered = mesh;
        return gathered;
    }

    const size_t count = source.positions.size();
    // An attribute counts only if it has one entry per vertex; otherwise the result goes without
    // it.
    const bool hasNormals = source.normals.size() == count;
    const bool hasUvs = source.uvs.size() == count;
    const bool hasColors = source.colors.size() == count;
    const bool hasFinishes = source.finishes.size() == count;
    std::unordered_map<uint64_t, uint32_t> clusterOf;
    std::vector<Cluster> clusters;
    std::vector<uint32_t> into(count);
    const auto last = static_cast<uint64_t>(cellsAcross);
    // The cell of an offset in cells, written so that a corner that is not a number falls in the first cell, not in an
    // undefined one.
    const auto along = [last](float offset) -> uint64_t {
        // A corner on the far side has an offset equal to the cell count and is put in the last
        // cell. The limit of 1e6 keeps the conversion to an integer defined for huge offsets.
        return offset >= 1.0f ? std::min(static_cast<uint64_t>(std::min(offset, 1e6f)), last - 1) : 0;
    };
    for (size_t i = 0; i < count; ++i) {
        const Vector3 position = source.positions[i];
        const Vector3 cells = (position - bounds.min) / cell;
        const glm::u64vec3 at(along(cells.x), along(cells.y), along(cells.z));
        const int facing = hasNormals ? Facing(source.normals[i]) : 0;
        // Numbers cell and facing together: with 4 cells across, cell (1, 2, 3) with facing 5
        // gives ((1 * 4 + 2) * 4 + 3) * 6 + 5 = 167. Opposite sides of a thin part thus stay
        // apart.
        const uint64_t key = ((at.x * last + at.y) * last + at.z) * 6 + static_cast<uint64_t>(facing);
        // A new key gets the index that the cluster pushed next will have; a known key keeps its
        // own.
        const auto [found, isNew] = clusterOf.try_emplace(key, static_cast<uint32_t>(clusters.size()));
        if (isNew) clusters.push_back({.facing = facing});
        Cluster& cluster = clusters[found->second];
        cluster.position += position;
        if (hasNormals) cluster.normal += source.normals[i];
        if (hasUvs) cluster.uv += source.uvs[i];
        if (hasColors) cluster.color = cluster.color + source.colors[i];
        if (hasFinishes) {
            cluster.finish.gloss += source.finishes[i].gloss;
            cluster.finish.metal += source.finishes[i].metal;
            cluster.finish.glow += source.finishes[i].glow;
        }
        ++cluster.count;
        into[i] = found->second;
    }

    Mesh::Lists& made = gathered->Edit();
    Average(made.positions, clusters, &Cluster::position);
    if (hasNormals) {
        for (const Cluster& cluster : clusters) {
            const float length = glm::length(cluster.normal);
            Vector3 facing(0.0f);
            facing[cluster.facing / 2] = cluster.facing % 2 == 0 ? 1.0f : -1.0f;
            // The sum is scaled to length 1 instead of averaged. If it is zero, the cluster's axis
            // direction stands in, which avoids a division by zero.
            made.normals.push_back(length > 0.0f ? cluster.normal / length : facing);
        }
    }
    if (hasUvs) Average(made.uvs, clusters, &Cluster::uv);
    if (hasColors) Average(made.colors, clusters, &Cluster::color);
    if (hasFinishes) {
        for (const Cluster& cluster : clusters) {
            const float share = 1.0f / static_cast<float>(cluster.count);
            made.finishes.push_back(
                {cluster.finish.gloss * share, cluster.finish.metal * share, cluster.finish.glow * share});
        }
    }

    for (const std::vector<uint32_t>& indices : source.submeshes) {
        std::vector<uint32_t>& kept = made.submeshes.emplace_back();
        // Kept per submesh, so a face that occurs in two submeshes stays in both.
        std::unordered_set<uint64_t> faces;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            // Throws if an index points past the vertices.
            const uint32_t a = into.at(indices[i]);
            const uint32_t b = into.at(indices[i + 1]);
            const uint32_t c = into.at(indices[i + 2]);
            if (a == b || b == c || c == a || !faces.insert(FaceKey(a, b, c)).second) continue;
            kept.insert(kept.end(), {a, b, c});
        }
    }
    gathered->Changed();
    return gathered;
}

}  // namespace Engine
