#include "engine/render/model/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace Engine {
namespace {

using Vertex = MeshBuilder::Vertex;

// These are shares of the painted shape's extent.
constexpr float paintTolerance = 0.004f;
constexpr float finestPaintEdge = 0.03f;
constexpr float finestPaintLine = 0.008f;

bool Precedes(Vector3 a, Vector3 b) {
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    Vertex result = a;
    result.position = glm::mix(a.position, b.position, t);
    result.normal = Math::Normalized(glm::mix(a.normal, b.normal, t));
    result.uv = glm::mix(a.uv, b.uv, t);
    result.color = Math::Lerp(a.color, b.color, t);
    return result;
}

/// Where the border crosses an edge; the same to the last bit whichever way round the edge is given.
Vertex Crossing(const Vertex& a, float atA, const Vertex& b, float atB) {
    return Precedes(a.position, b.position) ? Between(a, b, atA / (atA - atB)) : Between(b, a, atB / (atB - atA));
}

Vector3 AreaNormal(const Vertex& a, const Vertex& b, const Vertex& c) {
    return glm::cross(b.position - a.position, c.position - a.position);
}

/// Unlike `Normalized`, this keeps the direction of very short vectors, such as the area of a tiny triangle.
Vector3 DirectionOr(Vector3 vector, Vector3 fallback) {
    const float length = glm::length(vector);
    return length > 0.0f ? vector / length : fallback;
}

Vector3 CarryNormal(const glm::mat3& m, Vector3 normal) {
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return DirectionOr(cofactors * normal * (glm::determinant(m) < 0.0f ? -1.0f : 1.0f), normal);
}

/// A convex piece of a triangle, wound as the triangle was.
using Polygon = std::vector<Vertex>;

// More planes than this across a shape are cheaper refined along than cut along.
constexpr size_t mostPlanes = 256;

void RefuseTooMany(size_t triangles) {
    if (triangles > MeshBuilder::mostCutTriangles) {
        throw std::length_error(
            fmt::format("this cuts the shape into more than {} triangles", MeshBuilder::mostCutTriangles));
    }
}

/// The planes of the slices that pass strictly between `low` and `high`, in order.
std::vector<float> Levels(const MeshBuilder::Slices& slices, float low, float high) {
    std::vector<float> levels;
    for (const float offset : slices.offsets) {
        if (slices.period <= 0.0f) {
            if (offset > low && offset < high) levels.push_back(offset);
            continue;
        }
        for (float k = std::ceil((low - offset) / slices.period); k * slices.period + offset < high; ++k) {
            if (const float level = k * slices.period + offset; level > low) levels.push_back(level);
        }
    }
    std::ranges::sort(levels);
    // std::unique rather than its ranges form, whose subrange clang-tidy cannot check against this library.
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

size_t CountLevels(const std::vector<MeshBuilder::Slices>& border, float extent) {
    size_t count = 0;
    for (const MeshBuilder::Slices& slices : border) {
        const float across = slices.period > 0.0f ? extent / slices.period + 1.0f : 1.0f;
        if (!(across * static_cast<float>(slices.offsets.size()) <= static_cast<float>(mostPlanes)))
            return mostPlanes + 1;
        count += static_cast<size_t>(across) * slices.offsets.size();
    }
    return count;
}

/// Parts a piece where `side` changes its sign. Corners on the line, at 0, go to both parts.
template <class Side>
void Split(const Polygon& piece, const Side& side, std::vector<Polygon>& parts) {
    std::vector<float> sides;
    for (const Vertex& corner : piece) sides.push_back(side(corner));
    if (std::ranges::all_of(sides, [](float s) { return s >= 0.0f; }) ||
        std::ranges::all_of(sides, [](float s) { return s <= 0.0f; })) {
        return parts.push_back(piece);
    }
    Polygon below;
    Polygon above;
    for (size_t i = 0; i < piece.size(); ++i) {
        const size_t next = (i + 1) % piece.size();
        if (sides[i] <= 0.0f) below.push_back(piece[i]);
        if (sides[i] >= 0.0f) above.push_back(piece[i]);
        if (sides[i] * sides[next] < 0.0f) {
            const Vertex crossing = Crossing(piece[i], sides[i], piece[next], sides[next]);
            below.push_back(crossing);
            above.push_back(crossing);
        }
    }
    parts.push_back(std::move(below));
    parts.push_back(std::move(above));
}

}  // namespace

void MeshBuilder::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    constexpr float leastArea = 1e-9f;
    const Vector3 area = AreaNormal(a, b, c);
    if (glm::length(area) < leastArea) return;
    const bool facesOut = glm::dot(area, a.normal + b.normal + c.normal) >= 0.0f;
    triangles.push_back({{a, facesOut ? b : c, facesOut ? c : b}});
}

void MeshBuilder::AddGrid(const std::vector<Vertex>& vertices, size_t columns) {
    for (size_t i = 0; i + columns + 1 < vertices.size(); ++i) {
        if ((i + 1) % columns == 0) continue;
        AddTriangle(vertices[i], vertices[i + 1], vertices[i + columns]);
        AddTriangle(vertices[i + 1], vertices[i + columns + 1], vertices[i + columns]);
    }
}

MeshBuilder& MeshBuilder::Append(const MeshBuilder& other) {
    triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
    return *this;
}

MeshBuilder& MeshBuilder::Transform(const Matrix4& matrix) {
    const glm::mat3 linear(matrix);
    if (glm::determinant(linear) < 0.0f) {
        for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
    }
    return Paint([&](Vertex& vertex) {
        vertex.position = Vector3(matrix * Vector4(vertex.position, 1.0f));
        vertex.normal = CarryNormal(linear, vertex.normal);
    });
}

MeshBuilder& MeshBuilder::Deform(const std::function<Vector3(Vector3)>& move) {
    const float step = Extent() * 1e-3f;
    return Paint([&](Vertex& vertex) {
        const Vector3 from = vertex.position;
        vertex.position = move(from);
        const auto slope = [&](Vector3 axis) { return (move(from + axis * step) - vertex.position) / step; };
        vertex.normal = CarryNormal({slope({1, 0, 0}), slope({0, 1, 0}), slope({0, 0, 1})}, vertex.normal);
    });
}

MeshBuilder& MeshBuilder::Subdivide(float longestEdge) {
    SplitEdges([&](Vector3 a, Vector3 b) { return glm::distance(a, b) > longestEdge; });
    return *this;
}

MeshBuilder& MeshBuilder::Facet() {
    for (auto& [corners, submesh] : triangles) {
        const Vector3 area = AreaNormal(corners[0], corners[1], corners[2]);
        for (Vertex& corner : corners) corner.normal = DirectionOr(area, corner.normal);
    }
    return *this;
}

MeshBuilder& MeshBuilder::SetSubmesh(int submesh) {
    for (Triangle& triangle : triangles) triangle.submesh = submesh;
    return *this;
}

MeshBuilder& MeshBuilder::Paint(const Brush& brush) {
    for (Triangle& triangle : triangles) std::ranges::for_each(triangle.corners, std::cref(brush));
    return *this;
}

MeshBuilder& MeshBuilder::Paint(const Region& region, const Brush& brush) {
    if (!region.flatBorder || CountLevels(*region.flatBorder, Extent()) > mostPlanes) {
        PaintAlongCurves(region.distance, brush);
        return *this;
    }
    // The planes run on beyond a border that covers only some of them, such as a coat within another; there refining
    // along the border may cost fewer triangles, and then it is kept.
    MeshBuilder refined = *this;
    bool isRefined = true;
    try {
        refined.PaintAlongCurves(region.distance, brush);
    } catch (const std::length_error&) {
        isRefined = false;
    }
    try {
        PaintBetweenPlanes(region, *region.flatBorder, brush);
    } catch (const std::length_error&) {
        if (!isRefined) throw;
        triangles = std::move(refined.triangles);
        return *this;
    }
    if (isRefined && refined.triangles.size() < triangles.size()) triangles = std::move(refined.triangles);
    return *this;
}

void MeshBuilder::PaintBetweenPlanes(const Region& region, const std::vector<Slices>& border, const Brush& brush) {
    // A corner this near a plane is taken to lie on it, so that no sliver is cut off.
    const float onPlane = Extent() * 1e-6f;
    std::vector<Polygon> pieces;
    std::vector<Polygon> cut;
    for (const auto& [corners, submesh] : std::exchange(triangles, {})) {
        pieces.assign(1, Polygon(corners.begin(), corners.end()));
        for (const Slices& slices : border) {
            const auto height = [&](const Vertex& vertex) { return Math::dot(slices.normal, vertex.position); };
            const auto [low, high] = std::minmax({height(corners[0]), height(corners[1]), height(corners[2])});
            for (const float level : Levels(slices, low, high)) {
                cut.clear();
                for (const Polygon& piece : pieces) {
                    Split(
                        piece,
                        [&](const Vertex& vertex) {
                            const float above = height(vertex) - level;
                            return std::abs(above) <= onPlane ? 0.0f : above;
                        },
                        cut);
                }
                std::swap(pieces, cut);
            }
        }
        for (const Polygon& piece : pieces) {
            Vector3 centre(0.0f);
            for (const Vertex& corner : piece) centre += corner.position;
            const bool inside = region.distance(centre / static_cast<float>(piece.size())) < 0.0f;
            for (size_t i = 2; i < piece.size(); ++i) {
                std::array<Vertex, 3> fan{piece[0], piece[i - 1], piece[i]};
                if (inside) std::ranges::for_each(fan, std::cref(brush));
                triangles.push_back({fan, submesh});
            }
        }
        RefuseTooMany(triangles.size());
    }
}

void MeshBuilder::PaintAlongCurves(const std::function<float(Vector3)>& region, const Brush& brush) {
    // A straight cut is exact where the distance runs evenly along the edges, so refine only where it does not.
    const float extent = Extent();
    SplitEdges([&](Vector3 a, Vector3 b) {
        const float length = glm::distance(a, b);
        if (length < extent * finestPaintLine || std::abs(region((a + b) * 0.5f)) > length * 0.6f) return false;
        const float atA = region(a);
        const float atB = region(b);
        return std::ranges::any_of(std::array{0.29f, 0.5f, 0.71f}, [&](float t) {
            const float between = region(glm::mix(a, b, t));
            const bool hidesLine = atA * atB > 0.0f && atA * between < 0.0f;
            const bool isUneven = std::abs(between - glm::mix(atA, atB, t)) > extent * paintTolerance;
            return hidesLine || (isUneven && length > extent * finestPaintEdge);
        });
    });

    std::vector<Triangle> whole;
    whole.swap(triangles);
    for (const auto& [corners, submesh] : whole) {
        const auto keep = [&, submesh = submesh](std::array<Vertex, 3> piece, bool inside) {
            if (inside) std::ranges::for_each(piece, std::cref(brush));
            triangles.push_back({piece, submesh});
        };
        const std::array depth{region(corners[0].position), region(corners[1].position), region(corners[2].position)};
        const std::array inside{depth[0] < 0.0f, depth[1] < 0.0f, depth[2] < 0.0f};
        if (inside[0] == inside[1] && inside[1] == inside[2]) {
            keep(corners, inside[0]);
            continue;
        }
        const size_t lone = inside[1] == inside[2] ? 0 : (inside[0] == inside[2] ? 1 : 2);
        const size_t next = (lone + 1) % 3;
        const size_t last = (lone + 2) % 3;
        const Vertex first = Crossing(corners[lone], depth[lone], corners[next], depth[next]);
        const Vertex second = Crossing(corners[lone], depth[lone], corners[last], depth[last]);
        keep({corners[lone], first, second}, inside[lone]);
        keep({first, corners[next], corners[last]}, !inside[lone]);
        keep({first, corners[last], second}, !inside[lone]);
    }
}

void MeshBuilder::SplitEdges(const std::function<bool(Vector3, Vector3)>& shouldSplit) {
    // Every split makes new edges, which may ask to be split in their turn for ever: hence rounds, and a last one.
    constexpr int mostRounds = 6;
    std::vector<Triangle> pending = std::exchange(triangles, {});
    for (int round = 0; round < mostRounds; ++round) {
        for (const Triangle& triangle : std::exchange(pending, {})) {
            std::array<float, 3> lengths{};
            for (size_t edge = 0; edge < 3; ++edge) {
                Vector3 a = triangle.corners[edge].position;
                Vector3 b = triangle.corners[(edge + 1) % 3].position;
                if (Precedes(b, a)) std::swap(a, b);
                if (shouldSplit(a, b)) lengths[edge] = glm::distance(a, b);
            }
            Halve(triangle, lengths, lengths == std::array<float, 3>{} ? triangles : pending);
            RefuseTooMany(triangles.size() + pending.size());
        }
    }
    triangles.insert(triangles.end(), pending.begin(), pending.end());
}

void MeshBuilder::Halve(const Triangle& triangle, const std::array<float, 3>& lengths, std::vector<Triangle>& pieces) {
    const auto edge = static_cast<size_t>(std::ranges::max_element(lengths) - lengths.begin());
    if (lengths[edge] == 0.0f) return pieces.push_back(triangle);
    const size_t next = (edge + 1) % 3;
    const Vertex middle = Between(triangle.corners[edge], triangle.corners[next], 0.5f);
    for (const size_t replaced : {edge, next}) {
        Triangle half = triangle;
        half.corners[replaced] = middle;
        std::array<float, 3> left = lengths;
        left[replaced] = left[(replaced + 2) % 3] = 0.0f;
        Halve(half, left, pieces);
    }
}

float MeshBuilder::Extent() const {
    Bounds bounds;
    for (const Triangle& triangle : triangles) {
        for (const Vertex& corner : triangle.corners) bounds.Encapsulate(corner.position);
    }
    const Vector3 size = bounds.Size();
    return std::max({size.x, size.y, size.z});
}

std::shared_ptr<Mesh> MeshBuilder::Build() const {
    static_assert(sizeof(Vertex) == 15 * sizeof(float), "vertices are compared by their bytes");
    auto mesh = std::make_shared<Mesh>();
    std::unordered_map<std::string_view, uint32_t> known(triangles.size());
    for (const auto& [corners, submesh] : triangles) {
        mesh->submeshes.resize(std::max(mesh->submeshes.size(), static_cast<size_t>(submesh) + 1));
        for (const Vertex& corner : corners) {
            const std::string_view bytes(reinterpret_cast<const char*>(&corner), sizeof corner);
            const auto [entry, isNew] = known.try_emplace(bytes, static_cast<uint32_t>(mesh->positions.size()));
            mesh->submeshes[submesh].push_back(entry->second);
            if (!isNew) continue;
            mesh->positions.push_back(corner.position);
            mesh->normals.push_back(corner.normal);
            mesh->uvs.push_back(corner.uv);
            mesh->colors.push_back(corner.color);
            mesh->finishes.push_back(corner.finish);
        }
    }
    // Lists that hold only what an empty one stands for are left empty, and the others hold no spare room: most
    // models are of one colour and finish, which would take half of what their vertices hold.
    if (std::ranges::all_of(mesh->colors, [](const Color& color) { return color == Color{1, 1, 1, 1}; })) {
        mesh->colors = {};
    }
    if (std::ranges::all_of(mesh->finishes, [](const Finish& finish) { return finish == Finish{}; })) {
        mesh->finishes = {};
    }
    mesh->positions.shrink_to_fit();
    mesh->normals.shrink_to_fit();
    mesh->uvs.shrink_to_fit();
    mesh->colors.shrink_to_fit();
    mesh->finishes.shrink_to_fit();
    for (std::vector<uint32_t>& submesh : mesh->submeshes) submesh.shrink_to_fit();
    mesh->Changed();
    return mesh;
}

}  // namespace Engine
