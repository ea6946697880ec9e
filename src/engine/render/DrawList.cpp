#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

void FlipUpsideDown(View& view) {
    view.viewProjection = glm::scale(Matrix4(1.0f), Vector3(1.0f, -1.0f, 1.0f)) * view.viewProjection;
    view.upsideDown = !view.upsideDown;
}

void DrawList::Add(const DrawItem& item) {
    if (item.mesh == nullptr || item.material == nullptr) return;
    if (item.mesh->IndexCount(item.submesh) == 0) return;
    const Vector3 centre(item.matrix * Vector4(item.mesh->LocalBounds().Center(), 1.0f));
    entries.push_back({item, item.material->queue, glm::dot(centre - view.position, view.forward), {}});
}

int DrawList::CellsAcross(const Bounds& world) const {
    // Cells of two or three pixels at most: what they gather lies closer together than the picture can show. Each
    // level is the largest radius in pixels, and the cells along the longest side below it. A shadow map keeps only
    // outlines, blurred over a few of its pixels where they are read, so cells of up to four of its pixels serve it on
    // larger things too, such as the player's ball, and half as many of them on the smaller: the colours and finishes
    // that the cells mix are never seen there.
    constexpr std::array<std::pair<float, int>, 3> seen{{{3.0f, 2}, {6.0f, 4}, {16.0f, 16}}};
    constexpr std::array<std::pair<float, int>, 4> outlined{{{3.0f, 2}, {6.0f, 4}, {16.0f, 8}, {64.0f, 16}}};
    if (world.IsEmpty()) return 0;
    const float radius = glm::length(world.Extents());
    float pixels = std::numeric_limits<float>::infinity();
    if (sizing.camera) {
        const float halfHeight = sizing.camera->HalfSizeAt(Math::distance(world.Center(), sizing.position)).y;
        if (halfHeight > 0.0f) pixels = radius / halfHeight * static_cast<float>(sizing.viewport.w) * 0.5f;
    }
    const bool outlines = view.pixelsPerMetre > 0.0f;
    if (outlines) pixels = std::min(pixels, radius * view.pixelsPerMetre);
    if (!(pixels < std::numeric_limits<float>::infinity())) return 0;
    const auto cellsBy = [pixels](std::span<const std::pair<float, int>> levels) {
        const auto level = std::ranges::find_if(levels, [pixels](const auto& each) { return pixels < each.first; });
        return level == levels.end() ? 0 : level->second;
    };
    return outlines ? cellsBy(outlined) : cellsBy(seen);
}

float DrawList::NearestDistance(const Bounds& world) const {
    if (!sizing.camera || world.IsEmpty()) return 0.0f;
    return Math::distance(glm::clamp(sizing.position, world.min, world.max), sizing.position);
}

void DrawList::AddCustom(int queue, int sortingOrder, Vector3 position, CustomDraw draw) {
    entries.push_back(
        {{.sortingOrder = sortingOrder}, queue, glm::dot(position - view.position, view.forward), std::move(draw)});
}

}  // namespace Engine
