/*
 * Fills a place in the level with one pickup and clears it again. Loading gives the new instance
 * the level, hangs it under this component and resets its local pose, so the container's own
 * transform decides where it stands and how large it is.
 */
#include "gameplay/pickups/CollectableContainer.h"

#include "engine/render/Material.h"
#include "gameplay/level/Level.h"
#include "gameplay/pickups/Collectable.h"

namespace Vessa {

REGISTER_COMPONENT(CollectableContainer);

void CollectableContainer::Describe(Engine::Fields& fields) {
    fields("uniqueID", uniqueID)("level", level)("collectableGroup", collectableGroup);
    fields("collectable", collectable)("collectableMaterials", collectableMaterials);
}

void CollectableContainer::LoadCollectable(CollectableTypes type, bool pooled) {
    // The old reference is overwritten, not destroyed, so a filled container needs
    // DestroyCollectable before it is loaded again.
    collectable = ResourceHandler::LoadCollectable(type, pooled);
    if (!collectable) return;
    collectable->SetLevel(level);
    Engine::Transform& transform = collectable->GetTransform();
    transform.SetParent(&GetTransform(), false);
    transform.SetLocalPosition(Math::zero);
    transform.SetLocalRotation(Math::identity);
    transform.SetLocalScale(Math::one);
    RefreshMaterials();
}

void CollectableContainer::RefreshMaterials() {
    // An empty list means no override, and the pickup keeps the materials it came with.
    if (collectable && !collectableMaterials.empty()) collectable->SetMaterials(collectableMaterials);
}

void CollectableContainer::DestroyCollectable(bool immediate) {
    if (!collectable) return;
    immediate ? Engine::DestroyImmediate(collectable->Object()) : Engine::Destroy(collectable->Object());
}

}  // namespace Vessa
