#include "engine/render/model/MeshBuilder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <stdexcept>
#include <string_view>
#include <tuple>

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

// More planes than this across a shape are cheaper refined along than cut along.
constexpr size_t mostPlanes = 256;

[[noreturn]] void RefuseTooMany(size_t most = MeshBuilder::mostTriangles) {
    throw std::length_error(fmt::format("this makes the shape of more than {} triangles", most));
}

/// The planes of the slices that pass strictly between `low` and `high`, in order.
void Levels(const MeshBuilder::Slices& slices, float low, float high, std::vector<float>& levels) {
    levels.clear();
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
}

/// A corner this near a plane is taken to lie on it, so that no sliver is cut off.
float OnPlane(Vector3 size) {
    return std::max({size.x, size.y, size.z}) * 1e-6f;
}

/// How many planes of the border cross a box of this size, each set counted across the box's width along its normal.
size_t CountLevels(const std::vector<MeshBuilder::Slices>& border, Vector3 size) {
    size_t count = 0;
    for (const MeshBuilder::Slices& slices : border) {
        const float width = Math::dot(glm::abs(slices.normal), size);
        const float across = slices.period > 0.0f ? width / slices.period + 1.0f : 1.0f;
        if (!(across * static_cast<float>(slices.offsets.size()) <= static_cast<float>(mostPlanes)))
            return mostPlanes + 1;
        count += static_cast<size_t>(across) * slices.offsets.size();
    }
    return count;
}

using Polygon = std::vector<uint32_t>;

/// An edge, whichever way round it is given.
std::array<uint32_t, 2> EdgeKey(uint32_t a, uint32_t b) {
    return {std::min(a, b), std::max(a, b)};
}

/// Convex pieces of a triangle, wound as the triangle was, each a run of places in the vertices.
struct Pieces {
    std::vector<uint32_t> corners;
    std::vector<size_t> ends;

    [[nodiscard]] size_t Count() const { return ends.size(); }
    [[nodiscard]] std::span<const uint32_t> operator[](size_t i) const {
        const size_t begin = i == 0 ? 0 : ends[i - 1];
        return {corners.data() + begin, ends[i] - begin};
    }
    void Clear() {
        corners.clear();
        ends.clear();
    }
    void Close() { ends.push_back(corners.size()); }
};

}  // namespace

/// The vertex made for each key, such as an edge and a plane that crosses it, so that the triangles on both sides
/// of an edge share what is made on it. A cut makes many such keys, all small: they sit in one open table rather
/// than in a node each.
template <size_t words>
class MeshBuilder::VertexTable {
public:
    using Key = std::array<uint32_t, words>;

    explicit VertexTable(size_t expected) : slots(std::bit_ceil(std::max<size_t>(expected * 2, 64))) {}

    /// The vertex kept for the key, and whether there was none yet: then the caller sets it.
    std::pair<uint32_t&, bool> Find(const Key& key) {
        if (count * 2 >= slots.size()) Grow();
        Slot* slot = Probe(key);
        const bool isNew = !slot->isUsed;
        if (isNew) {
            *slot = {key, 0, true};
            ++count;
        }
        return {slot->vertex, isNew};
    }

private:
    struct Slot {
        Key key{};
        uint32_t vertex = 0;
        bool isUsed = false;
    };

    Slot* Probe(const Key& key) {
        uint64_t hash = 0x9E3779B97F4A7C15ULL;
        for (const uint32_t word : key) hash = (hash ^ word) * 0xBF58476D1CE4E5B9ULL;
        hash ^= hash >> 31U;
        const size_t mask = slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            if (!slots[i].isUsed || slots[i].key == key) return &slots[i];
        }
    }

    void Grow() {
        std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(slots.size() * 2));
        for (const Slot& slot : old) {
            if (slot.isUsed) *Probe(slot.key) = slot;
        }
    }

    std::vector<Slot> slots;
    size_t count = 0;
};

void MeshBuilder::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    constexpr float leastArea = 1e-9f;
    const Vector3 area = AreaNormal(a, b, c);
    if (glm::length(area) < leastArea) return;
    if (triangles.size() >= mostTriangles) RefuseTooMany();
    const bool facesOut = glm::dot(area, a.normal + b.normal + c.normal) >= 0.0f;
    const uint32_t first = AddVertex(a);
    AddVertex(facesOut ? b : c);
    AddVertex(facesOut ? c : b);
    AddCorners(first, first + 1, first + 2);
}

void MeshBuilder::AddGrid(const std::vector<Vertex>& grid, size_t columns) {
    if (grid.size() > columns + 1 && (grid.size() - columns) * 2 > mostTriangles - triangles.size()) RefuseTooMany();
    // The sheet's vertices are shared by the triangles round them, as AddTriangle would wind and drop them.
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), grid.begin(), grid.end());
    const auto add = [&](size_t a, size_t b, size_t c) {
        constexpr float leastArea = 1e-9f;
        const Vector3 area = AreaNormal(grid[a], grid[b], grid[c]);
        if (glm::length(area) < leastArea) return;
        const bool facesOut = glm::dot(area, grid[a].normal + grid[b].normal + grid[c].normal) >= 0.0f;
        AddCorners(first + a, first + (facesOut ? b : c), first + (facesOut ? c : b));
    };
    for (size_t i = 0; i + columns + 1 < grid.size(); ++i) {
        if ((i + 1) % columns == 0) continue;
        add(i, i + 1, i + columns);
        add(i + 1, i + columns + 1, i + columns);
    }
}

MeshBuilder& MeshBuilder::Append(const MeshBuilder& other) {
    if (other.triangles.size() > mostTriangles - triangles.size()) RefuseTooMany();
    const auto shift = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (Triangle triangle : other.triangles) {
        for (uint32_t& corner : triangle.corners) corner += shift;
        triangles.push_back(triangle);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Append(MeshBuilder&& other) {
    if (triangles.empty()) return *this = std::move(other);
    return Append(other);
}

uint32_t MeshBuilder::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<uint32_t>(vertices.size() - 1);
}

void MeshBuilder::AddCorners(uint32_t a, uint32_t b, uint32_t c, int submesh) {
    triangles.push_back({{a, b, c}, submesh});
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

MeshBuilder& MeshBuilder::Subdivide(float longestEdge, size_t most) {
    if (!SplitEdges([&](Vector3 a, Vector3 b) { return glm::distance(a, b) > longestEdge; }, longestEdge, most))
        RefuseTooMany(most);
    return *this;
}

MeshBuilder& MeshBuilder::Facet() {
    std::vector<Vertex> shared = std::exchange(vertices, {});
    vertices.reserve(triangles.size() * 3);
    for (Triangle& triangle : triangles) {
        const Vector3 area =
            AreaNormal(shared[triangle.corners[0]], shared[triangle.corners[1]], shared[triangle.corners[2]]);
        for (uint32_t& corner : triangle.corners) {
            Vertex own = shared[corner];
            own.normal = DirectionOr(area, own.normal);
            corner = AddVertex(own);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::SetSubmesh(int submesh) {
    for (Triangle& triangle : triangles) triangle.submesh = submesh;
    return *this;
}

MeshBuilder& MeshBuilder::Paint(const Brush& brush) {
    std::ranges::for_each(vertices, std::cref(brush));
    return *this;
}

MeshBuilder& MeshBuilder::Paint(const Region& region, const Brush& brush, size_t most) {
    const Vector3 size = Size();
    if (!region.flatBorder || CountLevels(*region.flatBorder, size) > mostPlanes) {
        if (!PaintAlongCurves(region.distance, brush, most)) RefuseTooMany(most);
        return *this;
    }
    // A shape that lies flat along a set of planes, as a quad across them, is all border to within what the cut takes
    // to lie on a plane: the cut can't tell its sides apart there, and refining decides.
    const float onPlane = OnPlane(size);
    const bool isFlatAlong = std::ranges::any_of(*region.flatBorder, [&](const Slices& slices) {
        return Math::dot(glm::abs(slices.normal), size) <= 2.0f * onPlane;
    });
    if (region.isAllBorder && !isFlatAlong) {
        if (!PaintBetweenPlanes(region, *region.flatBorder, brush, onPlane, most)) RefuseTooMany(most);
        return *this;
    }
    // The planes run on beyond a border that covers only some of them, such as a coat within another; there refining
    // along the border may cost fewer triangles, and then it is kept. The cut between the planes comes first, so that
    // refining stops as soon as it costs as much.
    MeshBuilder cut = *this;
    const bool isCut = cut.PaintBetweenPlanes(region, *region.flatBorder, brush, onPlane, most);
    if (isCut && cut.triangles.empty()) return *this = std::move(cut);
    if (PaintAlongCurves(region.distance, brush, isCut ? cut.triangles.size() - 1 : most)) return *this;
    if (!isCut) RefuseTooMany(most);
    return *this = std::move(cut);
}

bool MeshBuilder::PaintBetweenPlanes(const Region& region, const std::vector<Slices>& border, const Brush& brush,
                                     float onPlane, size_t most) {
    // A triangle that L lines cross, X pairs of them inside it, is cut into 1 + L + X pieces of 1 + 2L + 2X triangles
    // at most; so the cost is known before any work is done.
    std::vector<float> levels;
    std::vector<uint8_t> isCrossed;
    isCrossed.reserve(triangles.size());
    size_t bound = 0;
    for (const Triangle& triangle : triangles) {
        size_t lines = 0;
        size_t pairs = 0;
        for (const Slices& slices : border) {
            const auto height = [&](uint32_t corner) { return Math::dot(slices.normal, vertices[corner].position); };
            const auto [low, high] =
                std::minmax({height(triangle.corners[0]), height(triangle.corners[1]), height(triangle.corners[2])});
            Levels(slices, low, high, levels);
            const size_t count = levels.size();
            pairs += lines * count;
            lines += count;
        }
        bound += 1 + 2 * lines + 2 * pairs;
        if (bound > most) return false;
        isCrossed.push_back(lines > 0 ? 1 : 0);
    }

    std::vector<Triangle> whole = std::exchange(triangles, {});
    triangles.reserve(bound);
    // The crossings of an edge with the planes, by its ends, the set of planes and the plane.
    VertexTable<4> crossings(bound);
    std::vector<uint8_t> inside;
    inside.reserve(bound);
    Pieces pieces;
    Pieces cut;
    std::vector<float> sides;
    Polygon below;
    Polygon above;
    Polygon rest;
    for (size_t t = 0; t < whole.size(); ++t) {
        const auto& [corners, submesh] = whole[t];
        if (isCrossed[t] == 0) {
            const Vector3 centre =
                vertices[corners[0]].position + vertices[corners[1]].position + vertices[corners[2]].position;
            AddCorners(corners[0], corners[1], corners[2], submesh);
            inside.push_back(region.distance(centre / 3.0f) < 0.0f ? 1 : 0);
            continue;
        }
        pieces.Clear();
        pieces.corners.assign(corners.begin(), corners.end());
        pieces.Close();
        for (uint32_t family = 0; family < border.size(); ++family) {
            const Slices& slices = border[family];
            const auto height = [&](uint32_t corner) { return Math::dot(slices.normal, vertices[corner].position); };
            const auto [low, high] = std::minmax({height(corners[0]), height(corners[1]), height(corners[2])});
            Levels(slices, low, high, levels);
            if (levels.empty()) continue;
            // The planes are in order, so what lies below one lies below the next: only the rest goes on up.
            cut.Clear();
            for (size_t p = 0; p < pieces.Count(); ++p) {
                std::span<const uint32_t> piece = pieces[p];
                float pieceLow = height(piece[0]);
                float pieceHigh = pieceLow;
                for (const uint32_t corner : piece) {
                    pieceLow = std::min(pieceLow, height(corner));
                    pieceHigh = std::max(pieceHigh, height(corner));
                }
                rest.assign(piece.begin(), piece.end());
                for (auto level = std::ranges::upper_bound(levels, pieceLow);
                     level != levels.end() && *level < pieceHigh; ++level) {
                    sides.clear();
                    for (const uint32_t corner : rest) {
                        const float over = height(corner) - *level;
                        sides.push_back(std::abs(over) <= onPlane ? 0.0f : over);
                    }
                    if (std::ranges::all_of(sides, [](float s) { return s >= 0.0f; }) ||
                        std::ranges::all_of(sides, [](float s) { return s <= 0.0f; })) {
                        continue;
                    }
                    below.clear();
                    above.clear();
                    for (size_t i = 0; i < rest.size(); ++i) {
                        const size_t next = (i + 1) % rest.size();
                        if (sides[i] <= 0.0f) below.push_back(rest[i]);
                        if (sides[i] >= 0.0f) above.push_back(rest[i]);
                        if (sides[i] * sides[next] < 0.0f) {
                            const auto [lo, hi] = EdgeKey(rest[i], rest[next]);
                            auto [crossing, isNew] = crossings.Find({lo, hi, family, std::bit_cast<uint32_t>(*level)});
                            if (isNew) {
                                crossing =
                                    AddVertex(Crossing(vertices[rest[i]], sides[i], vertices[rest[next]], sides[next]));
                            }
                            below.push_back(crossing);
                            above.push_back(crossing);
                        }
                    }
                    cut.corners.insert(cut.corners.end(), below.begin(), below.end());
                    cut.Close();
                    std::swap(rest, above);
                }
                cut.corners.insert(cut.corners.end(), rest.begin(), rest.end());
                cut.Close();
            }
            std::swap(pieces, cut);
        }
        for (size_t p = 0; p < pieces.Count(); ++p) {
            const std::span<const uint32_t> piece = pieces[p];
            Vector3 centre(0.0f);
            for (const uint32_t corner : piece) centre += vertices[corner].position;
            const bool isInside = region.distance(centre / static_cast<float>(piece.size())) < 0.0f;
            for (size_t i = 2; i < piece.size(); ++i) {
                AddCorners(piece[0], piece[i - 1], piece[i], submesh);
                inside.push_back(isInside ? 1 : 0);
            }
        }
    }
    PaintInside(inside, brush);
    return true;
}

bool MeshBuilder::PaintAlongCurves(const std::function<float(Vector3)>& region, const Brush& brush, size_t most) {
    // A straight cut is exact where the distance runs evenly along the edges, so refine only where it does not.
    const float extent = Extent();
    const bool isRefined = SplitEdges(
        [&](Vector3 a, Vector3 b) {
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
        },
        extent * finestPaintLine, most);
    if (!isRefined) return false;

    std::vector<float> depth(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) depth[i] = region(vertices[i].position);
    const auto isInside = [&](uint32_t corner) { return depth[corner] < 0.0f; };
    const auto isCrossed = [&](const Triangle& triangle) {
        const auto& [a, b, c] = triangle.corners;
        return isInside(a) != isInside(b) || isInside(b) != isInside(c);
    };
    const auto crossed = static_cast<size_t>(std::ranges::count_if(triangles, isCrossed));
    if (crossed * 2 > most - triangles.size()) return false;

    std::vector<Triangle> whole = std::exchange(triangles, {});
    triangles.reserve(whole.size() + crossed * 2);
    std::vector<uint8_t> inside;
    inside.reserve(whole.size() + crossed * 2);
    VertexTable<2> crossings(crossed * 2);
    for (const Triangle& triangle : whole) {
        const auto& [corners, submesh] = triangle;
        const auto keep = [&, submesh = submesh](uint32_t a, uint32_t b, uint32_t c, bool isIn) {
            AddCorners(a, b, c, submesh);
            inside.push_back(isIn ? 1 : 0);
        };
        if (!isCrossed(triangle)) {
            keep(corners[0], corners[1], corners[2], isInside(corners[0]));
            continue;
        }
        const std::array in{isInside(corners[0]), isInside(corners[1]), isInside(corners[2])};
        const size_t lone = in[1] == in[2] ? 0 : (in[0] == in[2] ? 1 : 2);
        const uint32_t one = corners[lone];
        const uint32_t next = corners[(lone + 1) % 3];
        const uint32_t last = corners[(lone + 2) % 3];
        const auto crossing = [&](uint32_t a, uint32_t b) {
            auto [vertex, isNew] = crossings.Find(EdgeKey(a, b));
            if (isNew) vertex = AddVertex(Crossing(vertices[a], depth[a], vertices[b], depth[b]));
            return vertex;
        };
        const uint32_t first = crossing(one, next);
        const uint32_t second = crossing(one, last);
        keep(one, first, second, in[lone]);
        keep(first, next, last, !in[lone]);
        keep(first, last, second, !in[lone]);
    }
    PaintInside(inside, brush);
    return true;
}

void MeshBuilder::PaintInside(const std::vector<uint8_t>& inside, const Brush& brush) {
    constexpr uint32_t unused = 0;
    constexpr uint32_t isIn = 1;
    constexpr uint32_t isOut = 2;
    std::vector<uint32_t> uses(vertices.size(), unused);
    for (size_t i = 0; i < triangles.size(); ++i) {
        for (const uint32_t corner : triangles[i].corners) uses[corner] |= inside[i] != 0 ? isIn : isOut;
    }
    // Once painted, `uses` holds where a shared vertex's painted copy is, less the flags' room.
    constexpr uint32_t copied = 4;
    for (size_t i = 0; i < triangles.size(); ++i) {
        if (inside[i] == 0) continue;
        for (uint32_t& corner : triangles[i].corners) {
            if (uses[corner] == isIn) {
                brush(vertices[corner]);
                uses[corner] = isIn | copied;
            } else if (uses[corner] == (isIn | isOut)) {
                Vertex painted = vertices[corner];
                brush(painted);
                const uint32_t copy = AddVertex(painted);
                uses[corner] = copy + 8;
                corner = copy;
            } else if (uses[corner] >= 8) {
                corner = uses[corner] - 8;
            }
        }
    }
}

bool MeshBuilder::SplitEdges(const std::function<bool(Vector3, Vector3)>& shouldSplit, float shortest, size_t most) {
    // Every split makes new edges, which may ask to be split in their turn for ever: hence rounds, and a last one.
    constexpr int mostRounds = 6;
    std::vector<Triangle> pending = std::exchange(triangles, {});
    // Both start small: most edges are left whole, and most are shorter than `shortest`.
    VertexTable<2> middles(0);
    // What each edge wants, asked once for the two triangles beside it: asking may cost many distances.
    VertexTable<2> wanted(0);
    for (int round = 0; round < mostRounds; ++round) {
        for (const Triangle& triangle : std::exchange(pending, {})) {
            std::array<float, 3> lengths{};
            for (size_t edge = 0; edge < 3; ++edge) {
                const uint32_t from = triangle.corners[edge];
                const uint32_t to = triangle.corners[(edge + 1) % 3];
                Vector3 a = vertices[from].position;
                Vector3 b = vertices[to].position;
                if (Precedes(b, a)) std::swap(a, b);
                const float distance = glm::distance(a, b);
                if (distance < shortest) continue;
                auto [length, isNew] = wanted.Find(EdgeKey(from, to));
                if (isNew) length = std::bit_cast<uint32_t>(shouldSplit(a, b) ? distance : 0.0f);
                lengths[edge] = std::bit_cast<float>(length);
            }
            Halve(triangle, lengths, lengths == std::array<float, 3>{} ? triangles : pending, middles);
            if (triangles.size() + pending.size() > most) return false;
        }
    }
    triangles.insert(triangles.end(), pending.begin(), pending.end());
    return true;
}

void MeshBuilder::Halve(const Triangle& triangle, const std::array<float, 3>& lengths, std::vector<Triangle>& pieces,
                        VertexTable<2>& middles) {
    const auto edge = static_cast<size_t>(std::ranges::max_element(lengths) - lengths.begin());
    if (lengths[edge] == 0.0f) return pieces.push_back(triangle);
    const size_t next = (edge + 1) % 3;
    const uint32_t from = triangle.corners[edge];
    const uint32_t to = triangle.corners[next];
    // The middle is taken from this side; the other side's is shared where it comes out the same to the bit, as it
    // does but where the colours along the edge differ.
    const Vertex between = Between(vertices[from], vertices[to], 0.5f);
    auto [kept, isNew] = middles.Find(EdgeKey(from, to));
    if (isNew) kept = AddVertex(between);
    // Copied, since the halves below may move the table.
    const uint32_t middle = std::memcmp(&vertices[kept], &between, sizeof between) == 0 ? kept : AddVertex(between);
    for (const size_t replaced : {edge, next}) {
        Triangle half = triangle;
        half.corners[replaced] = middle;
        std::array<float, 3> left = lengths;
        left[replaced] = left[(replaced + 2) % 3] = 0.0f;
        Halve(half, left, pieces, middles);
    }
}

Vector3 MeshBuilder::Size() const {
    Bounds bounds;
    for (const Triangle& triangle : triangles) {
        for (const uint32_t corner : triangle.corners) bounds.Encapsulate(vertices[corner].position);
    }
    return bounds.Size();
}

float MeshBuilder::Extent() const {
    const Vector3 size = Size();
    return std::max({size.x, size.y, size.z});
}

std::shared_ptr<Mesh> MeshBuilder::Build() const {
    static_assert(sizeof(Vertex) == 15 * sizeof(float), "vertices are compared by their bytes");
    auto mesh = std::make_shared<Mesh>();
    Mesh::Lists& made = mesh->Edit();
    // Each of our vertices is looked up by its bytes once, the first time a triangle uses it, in an open table of
    // the first vertex with those bytes.
    constexpr uint32_t notYet = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> placed(vertices.size(), notYet);
    std::vector<uint32_t> firstWithBytes(std::bit_ceil(std::max<size_t>(vertices.size() * 2, 64)), notYet);
    const size_t mask = firstWithBytes.size() - 1;
    const auto bytesOf = [&](uint32_t index) {
        return std::string_view(reinterpret_cast<const char*>(&vertices[index]), sizeof(Vertex));
    };
    for (const auto& [corners, submesh] : triangles) {
        made.submeshes.resize(std::max(made.submeshes.size(), static_cast<size_t>(submesh) + 1));
        for (const uint32_t index : corners) {
            if (placed[index] == notYet) {
                const std::string_view bytes = bytesOf(index);
                size_t slot = std::hash<std::string_view>{}(bytes)&mask;
                while (firstWithBytes[slot] != notYet && bytesOf(firstWithBytes[slot]) != bytes)
                    slot = (slot + 1) & mask;
                if (firstWithBytes[slot] != notYet) {
                    placed[index] = placed[firstWithBytes[slot]];
                } else {
                    firstWithBytes[slot] = index;
                    placed[index] = static_cast<uint32_t>(made.positions.size());
                    const Vertex& corner = vertices[index];
                    made.positions.push_back(corner.position);
                    made.normals.push_back(corner.normal);
                    made.uvs.push_back(corner.uv);
                    made.colors.push_back(corner.color);
                    made.finishes.push_back(corner.finish);
                }
            }
            made.submeshes[submesh].push_back(placed[index]);
        }
    }
    // Lists that hold only what an empty one stands for are left empty, and the others hold no spare room: most
    // models are of one colour and finish, which would take half of what their vertices hold.
    if (std::ranges::all_of(made.colors, [](const Color& color) { return color == Color{1, 1, 1, 1}; })) {
        made.colors = {};
    }
    if (std::ranges::all_of(made.finishes, [](const Finish& finish) { return finish == Finish{}; })) {
        made.finishes = {};
    }
    made.positions.shrink_to_fit();
    made.normals.shrink_to_fit();
    made.uvs.shrink_to_fit();
    made.colors.shrink_to_fit();
    made.finishes.shrink_to_fit();
    for (std::vector<uint32_t>& submesh : made.submeshes) submesh.shrink_to_fit();
    mesh->Changed();
    return mesh;
}

}  // namespace Engine
