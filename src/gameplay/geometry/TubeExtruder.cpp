/*
 * Supplies the round profiles, the placing and the lids for pipes whose cross-section grows with
 * the path's width.
 */
#include "gameplay/geometry/TubeExtruder.h"

#include <cmath>

#include "gameplay/geometry/EditableMesh.h"

namespace Vessa::BBCurve {

Point2D TubeExtruder::OnCircle(float degrees) {
    // Sine comes first, so 0 degrees is the top (0, 1) and 90 degrees the right (1, 0).
    const Vector2 outwards{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
    return {.relativePosition = outwards * 0.5f, .normal2D = outwards};
}

Slice2D TubeExtruder::RendererSliceOf(std::vector<Point2D> points, float uvScale) {
    return {.edges = {
                {.uvMapping = UVMapping::LengthwiseCenter, .uvScale = Vector2{uvScale}, .points = std::move(points)}}};
}

Slice2D TubeExtruder::ColliderSliceOf(std::vector<Point2D> points) {
    for (Point2D& point : points) {
        // This replaces the caller's normals with the direction from the profile's origin, not
        // brought to unit length.
        point.normal2D = point.relativePosition;
    }
    // The loop tag makes a mesh row end on its first vertex again, so the points need not repeat
    // the first.
    return {.edges = {{.tag = EdgeTags::loop, .points = std::move(points)}}};
}

Vector3 TubeExtruder::TransformPoint2D(const Point2D& point, const BackboneNode& node) const {
    const Vector2 aligned = point.relativePosition - Vector2{0.0f, 0.5f * static_cast<float>(backboneAlign)};
    // Only the relative part scales: at width 4, a relative x of 0.5 lies 2 from the origin, while
    // an offset of 0.1 stays 0.1.
    return node.TransformPoint({aligned * node.width + point.offsetPosition, 0.0f});
}

void TubeExtruder::CreateLid(const Lid& lid, EditableMesh& editMesh) const {
    const Vector3 origin = TransformPoint2D({}, lid.node);
    // The change in v from the rim to the centre, half a width away.
    const float inwardsV = lid.facing * lid.textureSense * lid.profile.uvScale.y * lid.node.width / 2.0f;
    for (size_t k = 0; k + 1 < lid.profile.points.size(); ++k) {
        const int a = AddLidVertex(lid, k, editMesh);
        const int b = AddLidVertex(lid, k + 1, editMesh);
        // A centre vertex for each triangle, with u midway between its two rim points, keeps the
        // texture from pinching to one u.
        const Vector2 uv = (editMesh.GetUV(a) + editMesh.GetUV(b)) / 2.0f + Vector2{0.0f, inwardsV};
        lid.AddTriangle(editMesh, a, b, editMesh.AddVertex(origin, lid.Normal(), uv));
    }
}

int TubeExtruder::AddLidVertex(const Lid& lid, size_t pointIndex, EditableMesh& editMesh) const {
    const Point3D& point = lid.rim.points[pointIndex];
    // The same centring as LengthwiseCenter. v starts from the rim's, so the rim must be textured
    // before the lid.
    const float u = lid.profile.uvScale.x * (point.lengthwisePosition - lid.rim.length / 2.0f) + 0.5f;
    return editMesh.AddVertex(point.position, lid.Normal(), {u, lid.rim.points.front().uv.y});
}

}  // namespace Vessa::BBCurve
