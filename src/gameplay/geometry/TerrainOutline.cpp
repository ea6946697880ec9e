/*
 * Builds the right half of a road piece's plan as a list of stations, then places profile edges at
 * them to make strips for the drawn mesh or the collider. The corners must be added in order,
 * because the inner one reads the first station to find the straight between the two. Both mesh
 * methods go through GenerateStrip, where the sign of a point's relative x puts it on the right or
 * the left half. Only a cap is closed, and its front is finished in one way for bands and in
 * another for the collider's face.
 */
#include "gameplay/geometry/TerrainOutline.h"

#include <algorithm>
#include <cmath>

#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/geometry/generators/GeneratorTerrain.h"

namespace Vessa::BBCurve {

namespace {

constexpr float quarterTurn = glm::radians(90.0f);

Edge3D PlaceEdge(const Edge2D& edge2D, const TerrainOutline::Station& station) {
    Edge3D edge(edge2D);
    for (const Point2D& point : edge2D.points) {
        const float side = point.relativePosition.x;
        if (side == 0.0f) {
            continue;  // a virtual centre
        }
        // The profile's x axis follows the wall's normal on the right, and opposes it on the left.
        const Vector3 across{station.normal.x, 0.0f, station.normal.y * side};
        // With side -1 and a wall normal of (0.6, 0.8), across is (0.6, 0, -0.8). An offset of
        // -0.5 then moves the point by (-0.3, 0, 0.4), which mirrors the right side's (0.3, 0,
        // 0.4).
        const Vector3 position = Vector3{station.position.x * side, point.offsetPosition.y, station.position.y} +
                                 across * point.offsetPosition.x;
        edge.AddPoint(position, across * point.normal2D.x + Math::up * point.normal2D.y);
    }
    // A second pass, because the edge's length is known only once its last point is in.
    for (Point3D& point : edge.points) {
        point.centerwisePosition = point.lengthwisePosition - edge.length / 2.0f;
    }
    return edge;
}

}  // namespace

TerrainOutline TerrainOutline::Cap(float width, float radius, int steps) {
    TerrainOutline outline;
    // At least one step, since the corner divides its quarter turn by the count.
    outline.AddOuterCorner(width / 2.0f, radius, std::max(steps, 1));
    outline.closed = true;
    return outline;
}

TerrainOutline TerrainOutline::Shoulder(float widthIn, float widthOut, float radius, int steps) {
    TerrainOutline outline;
    outline.AddOuterCorner(widthIn / 2.0f, radius, std::max(steps, 1));
    outline.AddInnerCorner(widthOut / 2.0f, radius, std::max(steps, 1));
    return outline;
}

void TerrainOutline::AddOuterCorner(float halfWidth, float radius, int steps) {
    const float stepAngle = quarterTurn / static_cast<float>(steps);
    for (int i = 0; i <= steps; ++i) {
        const float angle = stepAngle * static_cast<float>(i);
        const Vector2 normal{std::cos(angle), std::sin(angle)};
        stations.push_back(
            {Vector2{halfWidth - radius, 0.0f} + normal * radius, normal, i == 0 ? 0.0f : radius * stepAngle});
    }
}

void TerrainOutline::AddInnerCorner(float halfWidth, float radius, int steps) {
    const float stepAngle = quarterTurn / static_cast<float>(steps);
    // The wall left between the two arcs. Half widths 3 and 1 with radius 0.5 leave 2 - 1 = 1: the
    // outer arc ends at x = 2.5 and the inner one starts at x = 1.5, both at z = 0.5.
    const float straight = std::abs(stations.front().position.x - halfWidth) - 2.0f * radius;
    for (int i = 0; i <= steps; ++i) {
        const float angle = stepAngle * static_cast<float>(i);
        const Vector2 normal{std::sin(angle), std::cos(angle)};
        stations.push_back({Vector2{halfWidth + radius, 2.0f * radius} - normal * radius, normal,
                            i == 0 ? straight : radius * stepAngle});
    }
}

GeneratedMesh TerrainOutline::GenerateRenderer(Engine::Mesh& mesh, float rimRadius,
                                               const Connection& connection) const {
    EditableMesh editMesh(GeneratorTerrain::SubmeshCount);
    GeneratedMesh result;
    for (const Edge2D& edge : GeneratorTerrain::GetRendererSlice(rimRadius).edges) {
        GeneratorCommon::AddStrip(editMesh, GenerateStrip(edge, edge.virtualCenterIndex >= 0), edge, connection,
                                  result);
    }
    result.stats = editMesh.ExportTo(mesh);
    return result;
}

GeneratedMesh TerrainOutline::GenerateCollider(Engine::Mesh& mesh) const {
    EditableMesh editMesh(1);
    const Strip strip = GenerateStrip(GeneratorTerrain::GetColliderSlice().edges.front(), true);
    GeneratorCommon::AddStripToMesh(editMesh, strip, Triangulation::None, 1.0f);
    if (closed) {
        // The front gets vertices of its own, so that its forward normal does not disturb the
        // sides'. The quad takes the first four points of the last edge.
        const int first = editMesh.NextVertexIndex();
        for (const Point3D& corner : strip.back().points) {
            editMesh.AddVertex(corner.position, Math::forward, Vector2{0.5f});
        }
        editMesh.AddQuad(first, first + 3, first + 2, first + 1, 0);
    }
    return {.stats = editMesh.ExportTo(mesh)};
}

/// A face spans both halves and advances with z; a band runs along one wall.
Strip TerrainOutline::GenerateStrip(const Edge2D& edge2D, bool isFace) const {
    Strip strip;
    const auto add = [&](const Station& station) {
        Edge3D edge = PlaceEdge(edge2D, station);
        if (!strip.empty()) {
            const float ahead = edge.points.front().position.z - strip.back().points.front().position.z;
            edge.advancementForward = strip.back().advancementBackwards = isFace ? ahead : station.advance;
        }
        strip.push_back(std::move(edge));
    };
    std::for_each(stations.begin(), stations.end(), add);
    if (closed && !isFace) {
        // The band goes on along the front to the middle, x = 0, where the two halves meet. The
        // distance left is the last station's x.
        const Station& corner = stations.back();
        add({{0.0f, corner.position.y}, corner.normal, corner.position.x});
    }
    return strip;
}

}  // namespace Vessa::BBCurve
