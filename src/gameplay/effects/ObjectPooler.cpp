/*
 * Start fills one list with inactive copies of every item, and requests search it by tag. Being
 * inactive is what marks a copy as free, so no call is needed to return one.
 */
#include "gameplay/effects/ObjectPooler.h"

namespace Vessa {

using namespace Engine;

REGISTER_COMPONENT(ObjectPooler);

void ObjectPoolItem::Describe(Fields& fields) {
    fields("objectToPool", objectToPool)("amountToPool", amountToPool)("shouldExpand", shouldExpand);
}

void ObjectPooler::Describe(Fields& fields) {
    fields("itemsToPool", itemsToPool);
}

void ObjectPooler::Start() {
    for (const ObjectPoolItem& item : itemsToPool) {
        for (int i = 0; i < item.amountToPool; ++i) AddCopy(item);
    }
}

Ref<SceneObject> ObjectPooler::GetPooledObject(std::string_view tag) {
    for (const auto& pooled : pooledObjects) {
        // The copy is handed out still inactive; until the caller activates it, another request
        // can get the same one.
        if (pooled && !pooled->IsActiveInHierarchy() && pooled->CompareTag(tag)) return pooled;
    }
    for (const ObjectPoolItem& item : itemsToPool) {
        // The first growable item whose template root has the tag supplies the new copy.
        if (item.shouldExpand && item.objectToPool->Root().CompareTag(tag)) return AddCopy(item);
    }
    return nullptr;
}

SceneObject& ObjectPooler::AddCopy(const ObjectPoolItem& item) {
    SceneObject& copy = item.objectToPool->Instantiate();
    copy.SetActive(false);
    pooledObjects.emplace_back(copy);
    return copy;
}

}  // namespace Vessa
