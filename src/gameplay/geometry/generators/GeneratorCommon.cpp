/*
 * Gives strips their texture coordinates, turns them into triangles and finds which rings could be
 * left out. AddStrip is the usual path: it textures the strip against the neighbour's edge of the
 * same index, adds it to the mesh, and records its first and last edges in the result for the next
 * piece to join. Texturing must come before meshing, because the coordinates are copied into the
 * vertices. Strips must also be added in the profile's order, since the count already recorded
 * serves as the index into the neighbour.
 */
#include "gameplay/geometry/generators/GeneratorCommon.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "foundation/math/Rounding.h"
#include "gameplay/geometry/EditableMesh.h"

namespace Vessa::BBCurve::GeneratorCommon {
namespace {

constexpr float maxSubdivisions = 100.0f;

/// Where a point lies across its strip, as the texture sees it.
struct Across {
    float fromFirst;
    float fromCenter;
    float length;
    float sense;
};

float MapU(const Edge2D& edge2D, const Point3D& point, Across across) {
    const float scale = edge2D.uvScale.x;
    switch (edge2D.uvMapping) {
        case UVMapping::LengthwiseStreched: return across.fromFirst / across.length;
        case UVMapping::LengthwiseLeft: return across.fromFirst * scale;
        case UVMapping::LengthwiseRight: return (across.length - across.fromFirst) * scale;
        case UVMapping::LengthwiseCenter: return (across.fromFirst - across.length / 2.0f) * scale + 0.5f;
        // The sense multiplies the centred value too, so 0.7 becomes -0.7 when the texture runs
        // backwards.
        case UVMapping::VirtualCentered: return (across.fromCenter * scale + 0.5f) * across.sense;
        case UVMapping::FixedU: return point.fixedUV.x;
        default: return 0.0f;
    }
}

float VPerMetre(const Edge2D& edge2D, const Edge3D& edge) {
    const bool stretched = edge2D.uvMapping == UVMapping::LengthwiseStreched || edge2D.uvMapping == UVMapping::FixedU;
    // A stretched texture covers the edge's length once in u, so v is scaled by the same length:
    // an edge 2 long advances 0.5 per metre.
    return stretched ? 1.0f / edge.length : edge2D.uvScale.y;
}

int CountSubdivisions(float distance, float rezolution) {
    // Rounding first keeps a tiny float excess from adding a whole segment. A distance of 3 at 0.8
    // gives 3.75, hence 4.
    const float count = std::ceil(TelvaneX::FloatExtensions::Round_(distance / rezolution, 5));
    // A resolution of 0 gives infinity or NaN, which must not reach the cast and counts as one
    // segment. A distance of 0 is raised to one as well.
    return std::isfinite(count) ? static_cast<int>(std::clamp(count, 1.0f, maxSubdivisions)) : 1;
}

// Returns count + 1 indices but adds only count - 1 vertices, as both ends are reused.
std::vector<int> Subdivide(EditableMesh& editMesh, int from, int to, int count) {
    std::vector<int> side{from};
    for (int i = 1; i < count; ++i) {
        side.push_back(editMesh.AddVertexLerp(from, to, static_cast<float>(i) / static_cast<float>(count)));
    }
    side.push_back(to);
    return side;
}

void JoinSides(EditableMesh& editMesh, const std::vector<int>& ahead, const std::vector<int>& behind,
               Triangulation triangulation, int submesh) {
    // Both sides must have the same number of indices, because they are walked together.
    for (size_t i = 0; i + 1 < ahead.size(); ++i) {
        if (triangulation != Triangulation::XCross) {
            editMesh.AddQuad(ahead[i], ahead[i + 1], behind[i + 1], behind[i], submesh);
            continue;
        }
        // Four triangles about a middle vertex favour neither diagonal. They keep the winding of
        // the plain quad.
        const int middle = editMesh.AddVertexMedian({ahead[i], ahead[i + 1], behind[i + 1], behind[i]});
        editMesh.AddTriangle(ahead[i], ahead[i + 1], middle, submesh);
        editMesh.AddTriangle(ahead[i + 1], behind[i + 1], middle, submesh);
        editMesh.AddTriangle(behind[i + 1], behind[i], middle, submesh);
        editMesh.AddTriangle(behind[i], ahead[i], middle, submesh);
    }
}

void AddRow(EditableMesh& editMesh, const Edge3D& edge, std::vector<int>& row) {
    row.clear();
    for (const Point3D& point : edge.points) {
        row.push_back(editMesh.AddVertex(point.position, point.normal, point.uv));
    }
    if (edge.tag == EdgeTags::loop) {
        // Repeats the index, not the vertex, so a loop of n points gets n segments. A loop needs
        // at least one point.
        row.push_back(row.front());
    }
}

}  // namespace

void CalculateStripUVs(Strip& strip, const Edge2D& edge2D, const Edge3D* connectEdge, bool advanceForward,
                       bool inverseConnect, float connectDisplacement) {
    // Continues the neighbour's direction, turned round when the two pieces join in opposite
    // senses. Without a neighbour v simply grows.
    const int sense = connectEdge ? connectEdge->textureDirection * (inverseConnect ? -1 : 1) : 1;
    const bool mirrored = !advanceForward && !edge2D.reverseMirroing;
    const Edge3D* before = connectEdge;
    for (size_t step = 0; step < strip.size(); ++step) {
        // The walk starts at the joined end, which is the last edge when the strip advances
        // backwards.
        Edge3D& edge = strip[advanceForward ? step : strip.size() - 1 - step];
        // Stored as seen along the strip, not along the walk, hence the minus sign. It is set even
        // for untextured edges, so that a later piece can read it.
        edge.textureDirection = advanceForward ? sense : -sense;
        if (edge2D.uvMapping == UVMapping::None) {
            continue;
        }
        const float advance = advanceForward ? edge.advancementForward : edge.advancementBackwards;
        // An advance of 2 at a v scale of 0.5 adds 1 to each edge's v, or takes 1 away when the
        // sense is -1.
        const float dv = advance * static_cast<float>(sense) * VPerMetre(edge2D, edge);
        for (size_t k = 0; k < edge.points.size(); ++k) {
            const size_t index = advanceForward ? k : edge.points.size() - 1 - k;
            Point3D& point = edge.points[index];
            const bool facesDown = k < edge2D.points.size() && edge2D.points[k].normal2D.y < 0.0f;
            const Across across{
                .fromFirst = mirrored ? edge.length - point.lengthwisePosition : point.lengthwisePosition,
                .fromCenter = (mirrored ? -point.centerwisePosition : point.centerwisePosition) +
                              (facesDown ? -connectDisplacement : connectDisplacement),
                .length = edge.length,
                .sense = static_cast<float>(sense)};
            // v builds on the same point of the edge before, which must therefore have at least as
            // many points. The first edge takes the neighbour's v plus its own advance, or 0 when
            // there is none.
            point.uv = {MapU(edge2D, point, across), before ? before->points[index].uv.y + dv : 0.0f};
        }
        before = &edge;
    }
}

void AddStripToMesh(EditableMesh& editMesh, const Strip& strip, Triangulation triangulation, float rezolution) {
    std::vector<int> row;
    std::vector<int> previous;
    std::vector<std::vector<int>> sides;  // the subdivisions of the previous row, for sharing its vertices
    for (const Edge3D& edge : strip) {
        // The last row becomes the previous one, and its old buffer is refilled. For the first
        // edge the previous row is empty, so only vertices are added.
        std::swap(row, previous);
        AddRow(editMesh, edge, row);
        sides.resize(row.size());
        for (size_t k = 0; k + 1 < previous.size(); ++k) {
            if (triangulation == Triangulation::None) {
                editMesh.AddQuad(row[k], row[k + 1], previous[k + 1], previous[k], edge.subMeshIndex);
                continue;
            }
            const float distance = glm::distance(editMesh.GetVertex(row[k]), editMesh.GetVertex(row[k + 1]));
            const int count = CountSubdivisions(distance, rezolution);
            std::vector<int> side = Subdivide(editMesh, row[k], row[k + 1], count);
            // True for the first pair of rows, when nothing is stored yet, and wherever the count
            // changes. The previous row is then divided anew to match, since JoinSides needs equal
            // sides.
            if (sides[k].size() != side.size()) {
                sides[k] = Subdivide(editMesh, previous[k], previous[k + 1], count);
            }
            JoinSides(editMesh, side, sides[k], triangulation, edge.subMeshIndex);
            // Kept for the next row, which can then share these vertices instead of adding them
            // again.
            sides[k] = std::move(side);
        }
    }
}

void TextureStrip(Strip& strip, const Edge2D& edge2D, const Connection& connection, size_t edgeIndex) {
    const Edge3D* connectEdge = nullptr;
    if (connection.connectSlice && edgeIndex < connection.connectSlice->edges.size()) {
        // A neighbour with a coarser profile has no texture coordinates for some of these points.
        const Edge3D& candidate = connection.connectSlice->edges[edgeIndex];
        // A rejected neighbour counts as none, so v starts at 0 in the plain direction.
        connectEdge = candidate.points.size() >= strip.front().points.size() ? &candidate : nullptr;
    }
    CalculateStripUVs(strip, edge2D, connectEdge, connection.stripAdvanceForward, connection.inverseConnect,
                      connection.connectDisplacement);
}

void AddTexturedStrip(EditableMesh& editMesh, Strip strip, GeneratedMesh& result, Triangulation triangulation,
                      float rezolution) {
    AddStripToMesh(editMesh, strip, triangulation, rezolution);
    // Copied before the last edge is moved out, as in a strip of one edge they are the same
    // object. The strip must not be empty.
    result.slice0.edges.push_back(strip.front());
    result.slice1.edges.push_back(std::move(strip.back()));
}

void AddStrip(EditableMesh& editMesh, Strip strip, const Edge2D& edge2D, const Connection& connection,
              GeneratedMesh& result, Triangulation triangulation, float rezolution) {
    TextureStrip(strip, edge2D, connection, result.slice0.edges.size());
    AddTexturedStrip(editMesh, std::move(strip), result, triangulation, rezolution);
}

RingTolerance DrawnRingsFrom(float farther) {
    constexpr float mostNormal = 0.05f;
    // A factor below 1 counts as 1, so the tolerances never become tighter than drawnRings.
    const float times = std::max(farther, 1.0f);
    return {.distance = drawnRings.distance * times,
            .normal = std::max(std::min(drawnRings.normal * times, mostNormal), drawnRings.normal),
            .uv = drawnRings.uv * times};
}

// Works greedily: from each kept ring it reaches as far ahead as the rings between can still be
// interpolated, keeps the last one reached and starts again from there. Every strip must have an
// edge for each distance.
std::vector<bool> RingsNeeded(std::span<const Strip> strips, std::span<const float> distances,
                              const RingTolerance& tolerance) {
    const size_t count = distances.size();
    std::vector<bool> needed(count, true);
    if (count < 3) return needed;
    // Whether the rings between `from` and `to` lie where the two would put them, in every strip.
    const auto spans = [&](size_t from, size_t to) {
        const float length = distances[to] - distances[from];
        // Rings at the same distance cannot be interpolated, so they are not spanned. Written this
        // way, the test also refuses NaN.
        if (!(length > 0.0f)) return false;
        for (size_t k = from + 1; k < to; ++k) {
            // The share follows the distances, not the ring count: with rings at 0, 1 and 4, the
            // middle one is compared at 0.25.
            const float t = (distances[k] - distances[from]) / length;
            for (const Strip& strip : strips) {
                const std::vector<Point3D>& a = strip[from].points;
                const std::vector<Point3D>& b = strip[to].points;
                const std::vector<Point3D>& between = strip[k].points;
                if (a.size() != between.size() || b.size() != between.size()) return false;
                for (size_t i = 0; i < between.size(); ++i) {
                    const Point3D& point = between[i];
                    if (glm::distance(glm::mix(a[i].position, b[i].position, t), point.position) > tolerance.distance ||
                        // Normals are made whole again at every pixel: only their direction counts.
                        glm::distance(Math::Normalized(glm::mix(a[i].normal, b[i].normal, t)),
                                      Math::Normalized(point.normal)) > tolerance.normal ||
                        glm::distance(glm::mix(a[i].uv, b[i].uv, t), point.uv) > tolerance.uv) {
                        return false;
                    }
                }
            }
        }
        return true;
    };
    std::fill(needed.begin(), needed.end(), false);
    needed.front() = needed.back() = true;
    for (size_t from = 0; from + 1 < count;) {
        // Starting at the next ring guarantees progress even when nothing can be skipped.
        size_t to = from + 1;
        while (to + 1 < count && spans(from, to + 1)) ++to;
        needed[to] = true;
        from = to;
    }
    return needed;
}

std::vector<Vector3> Split(Vector3 v0, Vector3 v1, int segments) {
    // At least one segment, so the division holds and both ends are returned; n segments give n +
    // 1 points.
    segments = std::max(segments, 1);
    std::vector<Vector3> points;
    for (int i = 0; i <= segments; ++i) {
        points.push_back(glm::mix(v0, v1, static_cast<float>(i) / static_cast<float>(segments)));
    }
    return points;
}

}  // namespace Vessa::BBCurve::GeneratorCommon
