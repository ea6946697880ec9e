/*
 * Builds a strip of quads through the points that a subclass supplies, anew for each view, since
 * the strip's sideways direction depends on where the camera stands.
 */
#include "engine/render/Ribbon.h"

namespace Engine {

Ribbon::Ribbon() : Renderer(Material::DefaultUnlit()) {
    castShadows = false;
}

void Ribbon::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("startWidth", startWidth)("endWidth", endWidth)("startColor", startColor)("endColor", endColor);
}

Bounds Ribbon::WorldBounds() const {
    Bounds bounds;
    const Vector3 size(std::max(startWidth, endWidth));
    for (const Vector3& point : WorldPoints()) bounds.Encapsulate(Bounds::Around(point, size));
    return bounds;
}

void Ribbon::Collect(DrawList& list) {
    const std::vector<Vector3> points = WorldPoints();
    // Two points at least also keep `last` above zero, which the division below needs.
    if (points.size() < 2) return;
    const auto last = static_cast<uint32_t>(points.size() - 1);
    mesh.Clear();
    Mesh::Lists& lists = mesh.Edit();
    std::vector<uint32_t>& indices = lists.submeshes.emplace_back();
    for (uint32_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        // The direction runs from the point before to the point after, and at the ends from or to
        // the point itself. Taking the maximum before subtracting keeps the unsigned index from
        // wrapping at 0.
        const Vector3 heading = points[std::min(i + 1, last)] - points[std::max(i, 1U) - 1];
        const Vector3 across = Math::Normalized(Math::cross(points[i] - list.GetView().position, heading));
        for (const float side : {0.0f, 1.0f}) {
            lists.positions.push_back(points[i] + across * (side - 0.5f) * Math::Lerp(startWidth, endWidth, along));
            lists.uvs.emplace_back(along, side);
            lists.colors.push_back(Math::Lerp(startColor, endColor, along));
        }
        if (i == last) break;
        // Point i owns vertices 2i and 2i + 1, so corners 2 and 3 belong to the next point; the
        // last point starts no quad.
        for (const uint32_t corner : {0U, 1U, 2U, 2U, 1U, 3U}) indices.push_back(2 * i + corner);
    }
    mesh.Changed();
    // The points are already in world space, hence the identity matrix.
    list.Add(Item(mesh, Matrix4(1.0f)));
}

}  // namespace Engine
