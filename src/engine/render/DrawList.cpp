#include "engine/render/DrawList.h"

#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

void DrawList::Add(const DrawItem& item) {
    if (item.mesh == nullptr || item.material == nullptr) return;
    const auto& submeshes = item.mesh->submeshes;
    if (static_cast<size_t>(item.submesh) >= submeshes.size() || submeshes[item.submesh].empty()) return;
    const Vector3 centre(item.matrix * Vector4(item.mesh->LocalBounds().Center(), 1.0f));
    entries.push_back({item, item.material->queue, glm::dot(centre - view.position, view.forward), {}});
}

void DrawList::AddCustom(int queue, int sortingOrder, Vector3 position, CustomDraw draw) {
    entries.push_back(
        {{.sortingOrder = sortingOrder}, queue, glm::dot(position - view.position, view.forward), std::move(draw)});
}

}  // namespace Engine
