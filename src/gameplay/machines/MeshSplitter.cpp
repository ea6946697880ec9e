/*
 * Breaks an object into loose shards along a set of planes. The planes are brought into the
 * object's frame, each one cuts every cell left by those before it, and each final cell becomes a
 * scene object with a renderer, a box and a body. Triangles are cut one at a time and gathered in
 * two builders, one for each side of the plane. The cuts aren't capped, so the shards are drawn
 * with both faces to be visible from inside as well.
 */
#include "gameplay/machines/MeshSplitter.h"

#include <array>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace Vessa {

REGISTER_COMPONENT(MeshSplitter);

namespace {

// Corners this close to the plane, in mesh units, count for either side, so a triangle that only
// touches it isn't cut.
constexpr float onPlane = 1e-5f;

/// One corner of a triangle with all that a mesh may carry.
struct Corner {
    Vector3 position;
    // The values from here on stand in for lists that the mesh lacks.
    Vector3 normal{0.0f};
    Vector2 uv{0.0f};
    Color color = Color::white;
    Engine::Finish finish;
};

// `t` runs from 0 at `a` to 1 at `b`. The small offset keeps the normal from being normalized at
// zero length, as when opposite normals meet halfway or the mesh has none.
Corner Blend(const Corner& a, const Corner& b, float t) {
    return {
        Math::LerpUnclamped(a.position, b.position, t),
        glm::normalize(Math::LerpUnclamped(a.normal, b.normal, t) + 1e-9f),
        Math::LerpUnclamped(a.uv, b.uv, t),
        Math::LerpUnclamped(a.color, b.color, t),
        {Math::LerpUnclamped(a.finish.gloss, b.finish.gloss, t), Math::LerpUnclamped(a.finish.metal, b.finish.metal, t),
         Math::LerpUnclamped(a.finish.glow, b.finish.glow, t)}};
}

/// A mesh being put together triangle by triangle.
class Builder {
public:
    explicit Builder(const Engine::Mesh& like)
        : hasNormals(!like.Read().normals.empty()),
          hasUvs(!like.Read().uvs.empty()),
          hasColors(!like.Read().colors.empty()),
          hasFinishes(!like.Read().finishes.empty()) {}

    void Add(const Corner& a, const Corner& b, const Corner& c) { triangles.push_back({a, b, c}); }
    [[nodiscard]] bool Empty() const { return triangles.empty(); }

    // Every triangle gets three vertices of its own: two triangles make 6, or 12 with both faces.
    // All of them go into one submesh, whatever the source had.
    [[nodiscard]] std::shared_ptr<Engine::Mesh> Build(bool bothFaces) const {
        auto mesh = std::make_shared<Engine::Mesh>();
        Engine::Mesh::Lists& lists = mesh->Edit();
        std::vector<uint32_t> indices;
        const auto put = [&](const Corner& corner, bool flipped) {
            indices.push_back(static_cast<uint32_t>(lists.positions.size()));
            lists.positions.push_back(corner.position);
            if (hasNormals) lists.normals.push_back(flipped ? -corner.normal : corner.normal);
            if (hasUvs) lists.uvs.push_back(corner.uv);
            if (hasColors) lists.colors.push_back(corner.color);
            if (hasFinishes) lists.finishes.push_back(corner.finish);
        };
        for (const auto& [a, b, c] : triangles) {
            put(a, false), put(b, false), put(c, false);
            // The back face lists its corners in reverse order and negates their normals, so it
            // faces and is lit from the other side.
            if (bothFaces) put(a, true), put(c, true), put(b, true);
        }
        lists.submeshes.push_back(std::move(indices));
        mesh->Changed();
        return mesh;
    }

private:
    std::vector<std::array<Corner, 3>> triangles;
    bool hasNormals, hasUvs, hasColors, hasFinishes;
};

Corner CornerOf(const Engine::Mesh& mesh, uint32_t index) {
    const Engine::Mesh::Lists& lists = mesh.Read();
    Corner corner{lists.positions[index]};
    if (!lists.normals.empty()) corner.normal = lists.normals[index];
    if (!lists.uvs.empty()) corner.uv = lists.uvs[index];
    if (!lists.colors.empty()) corner.color = lists.colors[index];
    if (!lists.finishes.empty()) corner.finish = lists.finishes[index];
    return corner;
}

/// Cuts one triangle, keeping the winding of every part.
void Cut(const std::array<Corner, 3>& corners, const CuttingPlane& plane, Builder& front, Builder& back) {
    std::array<float, 3> d{};
    // Signed distance, positive on the side the normal points to. It is a true length only for a
    // unit normal.
    for (std::size_t i = 0; i < 3; ++i) d[i] = glm::dot(corners[i].position - plane.point, plane.normal);
    const bool allFront = d[0] >= -onPlane && d[1] >= -onPlane && d[2] >= -onPlane;
    const bool allBack = d[0] <= onPlane && d[1] <= onPlane && d[2] <= onPlane;
    // A triangle lying in the plane passes both tests and goes to the front, so it is never added
    // twice.
    if (allFront) return front.Add(corners[0], corners[1], corners[2]);
    if (allBack) return back.Add(corners[0], corners[1], corners[2]);
    // The corner alone on its side, then the two after it in winding order.
    std::size_t lone = 0;
    // Here one corner is clearly in front and another clearly behind, so exactly one differs from
    // the other two. A corner at exactly 0 counts as behind.
    for (std::size_t i = 0; i < 3; ++i) {
        const bool here = d[i] > 0.0f;
        if (here != (d[(i + 1) % 3] > 0.0f) && here != (d[(i + 2) % 3] > 0.0f)) lone = i;
    }
    const std::size_t next = (lone + 1) % 3, last = (lone + 2) % 3;
    const Corner& a = corners[lone];
    const Corner& b = corners[next];
    const Corner& c = corners[last];
    // With distances 3, -1 and -2 the first corner is alone, and the cuts fall at 3/4 of the way
    // to the second and 3/5 of the way to the third. The divisor can't be 0, as the two ends lie
    // on different sides.
    const Corner ab = Blend(a, b, d[lone] / (d[lone] - d[next]));
    const Corner ac = Blend(a, c, d[lone] / (d[lone] - d[last]));
    Builder& loneSide = d[lone] > 0.0f ? front : back;
    Builder& pairSide = d[lone] > 0.0f ? back : front;
    loneSide.Add(a, ab, ac);
    // The other side is a quad, made of two triangles that share the edge from `ab` to `c`.
    pairSide.Add(ab, b, c);
    pairSide.Add(ab, c, ac);
}

void CutMesh(const Engine::Mesh& mesh, const CuttingPlane& plane, Builder& front, Builder& back) {
    for (const std::vector<uint32_t>& submesh : mesh.Read().submeshes) {
        // Adding 2 on the left avoids the unsigned wrap that size() - 2 would have on an empty
        // submesh. One or two leftover indices are ignored.
        for (std::size_t i = 0; i + 2 < submesh.size(); i += 3) {
            Cut({CornerOf(mesh, submesh[i]), CornerOf(mesh, submesh[i + 1]), CornerOf(mesh, submesh[i + 2])}, plane,
                front, back);
        }
    }
}

}  // namespace

std::pair<std::shared_ptr<Engine::Mesh>, std::shared_ptr<Engine::Mesh>> MeshSplitter::Slice(const Engine::Mesh& mesh,
                                                                                            const CuttingPlane& plane) {
    Builder front(mesh), back(mesh);
    CutMesh(mesh, plane, front, back);
    // A side that received no triangles is null, which callers have to check.
    return {front.Empty() ? nullptr : front.Build(false), back.Empty() ? nullptr : back.Build(false)};
}

std::vector<std::shared_ptr<Engine::Mesh>> MeshSplitter::Split(const Engine::Mesh& mesh,
                                                               std::span<const CuttingPlane> planes) {
    // Starts from a copy, so the given mesh stays unchanged. Three planes give at most 8 cells,
    // and fewer where a plane misses some of them.
    std::vector<std::shared_ptr<Engine::Mesh>> cells{std::make_shared<Engine::Mesh>(mesh)};
    for (const CuttingPlane& plane : planes) {
        std::vector<std::shared_ptr<Engine::Mesh>> cut;
        for (const auto& cell : cells) {
            auto [front, back] = Slice(*cell, plane);
            if (front) cut.push_back(std::move(front));
            if (back) cut.push_back(std::move(back));
        }
        cells = std::move(cut);
    }
    return cells;
}

void MeshSplitter::Describe(Engine::Fields& fields) {
    fields("pieceMass", pieceMass);
}

void MeshSplitter::Split(std::span<const CuttingPlane> worldPlanes, const std::function<void(const Pieces&)>& onDone) {
    const Engine::Ref<Engine::MeshRenderer> renderer = GetComponent<Engine::MeshRenderer>();
    Pieces pieces;
    if (!renderer || !renderer->GetMesh()) {
        // With nothing to cut, the callback still runs, with no pieces, and the object stays
        // active.
        if (onDone) onDone(pieces);
        return;
    }
    Engine::Transform& whole = GetTransform();
    std::vector<CuttingPlane> planes;
    for (const CuttingPlane& plane : worldPlanes) {
        // Vertices are in the object's frame, so the planes have to be too. The normal is brought
        // back to unit length for the distances in Cut.
        planes.push_back(
            {whole.InverseTransformPoint(plane.point), glm::normalize(whole.InverseTransformDirection(plane.normal))});
    }
    const Engine::Asset<Engine::Material> material = renderer->SharedMaterial();
    for (const std::shared_ptr<Engine::Mesh>& cell : Split(*renderer->GetMesh(), planes)) {
        // Each shard turns about its own middle.
        const Vector3 middle = cell->LocalBounds().Center();
        // A vertex at x = 2.5 in a cell with its middle at 2 moves to 0.5. Placing the shard at
        // the world position of that middle puts the vertex back where it was.
        for (Vector3& position : cell->Edit().positions) position -= middle;
        cell->Changed();
        Builder doubled(*cell);
        for (std::size_t i = 0; i + 2 < cell->Read().submeshes[0].size(); i += 3) {
            const auto& list = cell->Read().submeshes[0];
            doubled.Add(CornerOf(*cell, list[i]), CornerOf(*cell, list[i + 1]), CornerOf(*cell, list[i + 2]));
        }
        // The shard is a sibling of the whole, so hiding the whole doesn't hide it, and the same
        // local scale fits both.
        Engine::SceneObject& shard = Engine::SceneObject::Create(Name() + "Shard", whole.Parent());
        shard.SetLayer(Object().Layer());
        Engine::Transform& place = shard.GetTransform();
        place.SetPosition(whole.TransformPoint(middle));
        place.SetRotation(whole.Rotation());
        place.SetLocalScale(whole.LocalScale());
        auto& shardRenderer = shard.AddComponent<Engine::MeshRenderer>();
        shardRenderer.SetMesh(doubled.Build(true));
        shardRenderer.SetSharedMaterial(material);
        shardRenderer.castShadows = false;
        auto& box = shard.AddComponent<Engine::BoxCollider>();
        // A flat shard would have a box with no thickness: a size of 1, 0.4, 0 becomes 1, 0.4,
        // 0.05.
        box.SetSize(glm::max(cell->LocalBounds().Size(), Vector3(0.05f)));
        auto& body = shard.AddComponent<Engine::Rigidbody>();
        // Each shard gets the full value, whatever its size, so more pieces mean more mass in all.
        body.SetMass(pieceMass);
        pieces.push_back(shard);
    }
    // Hidden, not destroyed, and before the callback, which runs within this same call.
    Object().SetActive(false);
    if (onDone) onDone(pieces);
}

}  // namespace Vessa
