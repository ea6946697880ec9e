/*
 * Collects vertices in parallel lists and triangles in one index list for each submesh, then
 * writes them all to an engine mesh. A mesh starts empty with a fixed number of submeshes, or as a
 * copy of an existing one. Vertices come first, since triangles refer to them by the index
 * returned on adding. Indices are not range-checked, and the lists are public, so whoever edits
 * them directly must keep the vertex lists equally long.
 */
#include "gameplay/geometry/EditableMesh.h"

#include <algorithm>

namespace Vessa {

namespace {
constexpr Color32 white{255, 255, 255, 255};
}

EditableMesh::EditableMesh(int subMeshCount) : triangles(subMeshCount) {}

EditableMesh::EditableMesh(const Engine::Mesh& originalMesh)
    : vertices(originalMesh.Read().positions),
      normals(originalMesh.Read().normals),
      uvs(originalMesh.Read().uvs),
      finishes(originalMesh.Read().finishes) {
    std::ranges::transform(originalMesh.Read().colors, std::back_inserter(colors32), Color32::From);
    // Lists that the source lacks or holds short are filled up, so that a vertex index is valid in
    // each of them; missing colours become white. Finishes keep their length until export.
    normals.resize(vertices.size());
    uvs.resize(vertices.size());
    colors32.resize(vertices.size(), white);
    for (const auto& submesh : originalMesh.Read().submeshes) {
        triangles.emplace_back(submesh.begin(), submesh.end());
    }
}

MeshStats EditableMesh::Stats() const {
    MeshStats stats{.vertices = NextVertexIndex()};
    for (const auto& submesh : triangles) {
        stats.triangles += static_cast<int>(submesh.size());
    }
    return stats;
}

// The four lists must grow together, or later indices would point at another vertex's data.
int EditableMesh::AddVertex(Vector3 position, Vector3 normal, Vector2 uv) {
    vertices.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    colors32.push_back(white);
    return NextVertexIndex() - 1;
}

// Takes the plain mean, so the normal is not brought back to unit length. The list must not be
// empty, as the sums are divided by its size.
int EditableMesh::AddVertexMedian(std::initializer_list<int> vertexIndices) {
    Vector3 position{0.0f};
    Vector3 normal{0.0f};
    Vector2 uv{0.0f};
    for (const int index : vertexIndices) {
        position += vertices[index];
        normal += normals[index];
        uv += uvs[index];
    }
    const auto count = static_cast<float>(vertexIndices.size());
    return AddVertex(position / count, normal / count, uv / count);
}

// A factor outside 0 to 1 lands on the nearer end vertex. The mixed normal is not renormalised,
// and the new vertex is white whatever its two sources are.
int EditableMesh::AddVertexLerp(int vertexIndex0, int vertexIndex1, float lerpFactor) {
    const float factor = std::clamp(lerpFactor, 0.0f, 1.0f);
    const auto between = [&](const auto& values) {
        return glm::mix(values[vertexIndex0], values[vertexIndex1], factor);
    };
    return AddVertex(between(vertices), between(normals), between(uvs));
}

void EditableMesh::AddTriangle(int vertexIndex0, int vertexIndex1, int vertexIndex2, int submeshIndex) {
    auto& submesh = triangles[submeshIndex];
    submesh.insert(submesh.end(), {vertexIndex0, vertexIndex1, vertexIndex2});
}

// Splits along the diagonal from corner 0 to corner 2, and both halves keep the winding of the
// quad.
void EditableMesh::AddQuad(int vertexIndex0, int vertexIndex1, int vertexIndex2, int vertexIndex3, int submeshIndex) {
    AddTriangle(vertexIndex0, vertexIndex1, vertexIndex2, submeshIndex);
    AddTriangle(vertexIndex0, vertexIndex2, vertexIndex3, submeshIndex);
}

std::vector<int> EditableMesh::GetSubmeshesContainingVertex(int vertexIndex) const {
    std::vector<int> submeshes;
    for (int i = 0; i < std::ssize(triangles); ++i) {
        if (std::find(triangles[i].begin(), triangles[i].end(), vertexIndex) != triangles[i].end()) {
            submeshes.push_back(i);
        }
    }
    return submeshes;
}

// Expresses the offset from the first neighbour in a frame whose z follows the edge and whose y is
// perpendicular to the triangle, then turns it into the direction of the edge's texture. The step
// is scaled by uvScale, not by the edge's own texture density: 2 m along the edge at 0.25 moves
// 0.5 along its texture direction.
Vector2 EditableMesh::CalculateUV(Vector3 vertexPosition, int neighbour1Index, int neighbour2Index,
                                  float uvScale) const {
    const Vector3 edge = vertices[neighbour2Index] - vertices[neighbour1Index];
    const Vector3 offset = vertexPosition - vertices[neighbour1Index];
    const Quaternion edgeFrame = Math::LookRotation(Math::Normalized(edge), Math::Normalized(glm::cross(offset, edge)));

    const Vector2 uvEdge = uvs[neighbour2Index] - uvs[neighbour1Index];
    const Quaternion uvFrame = Math::LookRotation(Math::Normalized(Vector3{uvEdge.x, 0.0f, uvEdge.y}));
    const Vector3 uvOffset = uvFrame * (glm::inverse(edgeFrame) * offset * uvScale);
    return uvs[neighbour1Index] + Vector2{uvOffset.x, uvOffset.z};
}

MeshStats EditableMesh::ExportTo(Engine::Mesh& mesh) const {
    Engine::Mesh::Lists& lists = mesh.Edit();
    lists.positions = vertices;
    lists.normals = normals;
    lists.uvs = uvs;
    lists.colors.clear();
    // An all-white mesh is exported without colours; the copying constructor reads such a list
    // back as white.
    if (std::ranges::any_of(colors32, [](Color32 color) { return color != white; })) {
        std::ranges::transform(colors32, std::back_inserter(lists.colors), &Color32::ToColor);
    }
    lists.finishes = finishes;
    // Vertices added after the copy have no finish yet, so they get default ones here. With no
    // finishes at all the list stays empty.
    if (!finishes.empty()) lists.finishes.resize(vertices.size());
    lists.submeshes.clear();
    for (const auto& submesh : triangles) {
        lists.submeshes.emplace_back(submesh.begin(), submesh.end());
    }
    mesh.Changed();
    return Stats();
}

}  // namespace Vessa
