/*
 * Registers the collectables that add little to their base; the placeholder alone has code, to
 * take its group's material.
 */
#include "gameplay/pickups/PlainCollectables.h"

#include "engine/render/Renderer.h"
#include "gameplay/pickups/CollectableGroupsHelper.h"

namespace Vessa {

REGISTER_COMPONENT(CollectableEnergy);
REGISTER_COMPONENT(CollectableWorldToken);
REGISTER_COMPONENT(CollectableDummy);

void CollectableDummy::Describe(Engine::Fields& fields) {
    Collectable::Describe(fields);
    fields("renderer", renderer);
}

void CollectableDummy::SetAppearanceForGroup(CollectableGroups group) {
    // A group outside the helper's table gets defaultMaterial, which may itself be empty.
    renderer->SetSharedMaterial(CollectableGroupsHelper::GetMaterialForGroup(group));
}

}  // namespace Vessa
