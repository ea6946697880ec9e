#include "engine/render/Mesh.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/render/DistantMesh.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/Shapes.h"

namespace Engine {
namespace {

template <class T>
T EntryOr(const std::vector<T>& list, size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

/// Copies only the vertices that the piece's submesh uses.
void AppendPiece(Mesh& combined, const Mesh::Piece& piece) {
    constexpr uint32_t notCopied = std::numeric_limits<uint32_t>::max();
    const Mesh& source = *piece.mesh;
    const glm::mat3 linear(piece.matrix);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    std::vector<uint32_t>& indices = combined.submeshes.back();
    const size_t start = indices.size();

    std::vector<uint32_t> copies(source.positions.size(), notCopied);
    for (const uint32_t index : source.submeshes.at(piece.submesh)) {
        if (copies.at(index) == notCopied) {
            copies[index] = static_cast<uint32_t>(combined.positions.size());
            combined.positions.emplace_back(piece.matrix * Vector4(source.positions[index], 1.0f));
            combined.normals.push_back(
                Math::Normalized(normalMatrix * EntryOr(source.normals, index, Vector3(0, 1, 0))));
            combined.uvs.push_back(EntryOr(source.uvs, index, Vector2(0.0f)));
            combined.colors.push_back(EntryOr(source.colors, index, Color{1, 1, 1, 1}));
            combined.finishes.push_back(EntryOr(source.finishes, index, Finish{}));
        }
        indices.push_back(copies[index]);
    }
    if (glm::determinant(linear) >= 0.0f) return;
    for (size_t i = start; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

}  // namespace

std::shared_ptr<Mesh> Mesh::FromJson(const Json& json) {
    return BuildModel(json).Build();
}

std::shared_ptr<Mesh> Mesh::Quad() {
    static const auto quad = Shapes::Quad({1, 1}).Build();
    return quad;
}

std::shared_ptr<Mesh> Mesh::Cube() {
    static const auto cube = Shapes::Box({1, 1, 1}).Build();
    return cube;
}

std::shared_ptr<Mesh> Mesh::Sphere() {
    static const auto sphere = Shapes::Sphere(0.5f, {.segments = 40}).Build();
    return sphere;
}

std::shared_ptr<Mesh> Mesh::Combine(std::span<const Piece> pieces, bool mergeSubmeshes) {
    auto combined = std::make_shared<Mesh>();
    for (const Piece& piece : pieces) {
        if (!mergeSubmeshes || combined->submeshes.empty()) combined->submeshes.emplace_back();
        AppendPiece(*combined, piece);
    }
    combined->Changed();
    return combined;
}

void Mesh::BecomeCombined(std::span<const Piece> pieces) {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    finishes.clear();
    submeshes.assign(1, {});
    for (const Piece& piece : pieces) AppendPiece(*this, piece);
    Changed();
}

const Mesh& Mesh::Distant(int cellsAcross) const {
    // Simplifying smaller meshes would save the driver little: its cost is in the triangles.
    constexpr size_t fewestIndices = 360;
    if (cellsAcross <= 0) return *this;
    auto copy = std::ranges::find(distant, cellsAcross, &DistantCopy::cellsAcross);
    if (copy == distant.end()) copy = distant.insert(distant.end(), {.cellsAcross = cellsAcross});
    if (std::exchange(copy->revision, revision) != revision) {
        copy->mesh.reset();
        const auto indices = [](const Mesh& mesh) {
            size_t count = 0;
            for (const std::vector<uint32_t>& submesh : mesh.submeshes) count += submesh.size();
            return count;
        };
        if (indices(*this) >= fewestIndices) {
            std::shared_ptr<Mesh> gathered = Gathered(*this, cellsAcross);
            if (indices(*gathered) * 3 <= indices(*this) * 2) copy->mesh = std::move(gathered);
        }
    }
    return copy->mesh ? *copy->mesh : *this;
}

void Mesh::Changed() {
    static uint64_t lastRevision = 0;
    revision = ++lastRevision;
    bounds = {};
    for (const Vector3& position : positions) bounds.Encapsulate(position);
    TallyLists();
}

MemoryTally& Mesh::Tally() {
    static MemoryTally tally("meshes");
    return tally;
}

void Mesh::TallyLists() {
    double bytes = BytesOf(positions) + BytesOf(normals) + BytesOf(uvs) + BytesOf(colors) + BytesOf(finishes);
    for (const std::vector<uint32_t>& submesh : submeshes) bytes += BytesOf(submesh);
    held.Set(bytes);
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    finishes.clear();
    submeshes.clear();
    Changed();
}

void Mesh::LetListsGo() {
    // Assigning an empty list would keep the room.
    std::vector<Vector3>().swap(positions);
    std::vector<Vector3>().swap(normals);
    std::vector<Vector2>().swap(uvs);
    std::vector<Color>().swap(colors);
    std::vector<Finish>().swap(finishes);
    std::vector<std::vector<uint32_t>>().swap(submeshes);
    TallyLists();
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vector3(0.0f));
    for (const std::vector<uint32_t>& indices : submeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3 a = positions.at(indices[i]);
            const Vector3 area = glm::cross(positions.at(indices[i + 1]) - a, positions.at(indices[i + 2]) - a);
            for (size_t corner = 0; corner < 3; ++corner) normals[indices[i + corner]] += area;
        }
    }
    // Sums of small areas are too short for `Normalized`, yet have a direction.
    for (Vector3& normal : normals) {
        if (const float length = glm::length(normal); length > 0.0f) normal /= length;
    }
    Changed();
}

}  // namespace Engine
