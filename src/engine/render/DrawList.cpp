#include "engine/render/DrawList.h"

#include <array>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

void DrawList::Add(const DrawItem& item) {
    if (item.mesh == nullptr || item.material == nullptr) return;
    if (item.mesh->IndexCount(item.submesh) == 0) return;
    const Vector3 centre(item.matrix * Vector4(item.mesh->LocalBounds().Center(), 1.0f));
    entries.push_back({item, item.material->queue, glm::dot(centre - view.position, view.forward), {}});
}

int DrawList::CellsAcross(const Bounds& world) const {
    // Cells of two or three pixels at most: what they gather lies closer together than the picture can show. Each
    // level is the largest radius in pixels, and the cells along the longest side below it.
    constexpr std::array<std::pair<float, int>, 3> levels{{{3.0f, 2}, {6.0f, 4}, {16.0f, 16}}};
    if (!sizing.camera || world.IsEmpty()) return 0;
    const float halfHeight = sizing.camera->HalfSizeAt(Math::distance(world.Center(), sizing.position)).y;
    if (!(halfHeight > 0.0f)) return 0;
    const float pixels = glm::length(world.Extents()) / halfHeight * static_cast<float>(sizing.viewport.w) * 0.5f;
    for (const auto& [radius, cells] : levels) {
        if (pixels < radius) return cells;
    }
    return 0;
}

void DrawList::AddCustom(int queue, int sortingOrder, Vector3 position, CustomDraw draw) {
    entries.push_back(
        {{.sortingOrder = sortingOrder}, queue, glm::dot(position - view.position, view.forward), std::move(draw)});
}

}  // namespace Engine
