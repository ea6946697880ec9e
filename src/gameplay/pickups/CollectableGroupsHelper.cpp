/*
 * Picks the material for a collectable group and fades it through the alpha of its "_Color",
 * leaving the other colour channels as they are.
 */
#include "gameplay/pickups/CollectableGroupsHelper.h"

#include "engine/render/Material.h"

namespace Vessa::CollectableGroupsHelper {
namespace {

constexpr float fadedAlpha = 0.2f;

void SetAlpha(const Engine::Asset<Engine::Material>& material, float alpha) {
    if (material) material->SetColor("_Color", material->GetColor("_Color").WithAlpha(alpha));
}

}  // namespace

Engine::Asset<Engine::Material> GetMaterialForGroup(CollectableGroups group) {
    // A negative group becomes a huge unsigned index, so one comparison guards both ends: 4 finds
    // the last material, while 5 and -1 both give defaultMaterial.
    const auto index = static_cast<size_t>(group);
    return index < materials.size() ? materials[index] : defaultMaterial;
}

void SetEnabled(CollectableGroups group, bool state) {
    SetAlpha(GetMaterialForGroup(group), state ? 1.0f : fadedAlpha);
}

void EnableAll() {
    for (const auto& material : materials) SetAlpha(material, 1.0f);
    SetAlpha(defaultMaterial, 1.0f);
}

}  // namespace Vessa::CollectableGroupsHelper
