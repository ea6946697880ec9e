/*
 * Keeps every clone, free or in use, in one list and flags which are lent out. `Get` takes a free
 * entry or clones the original, and `Release` looks the object up and parks it again. Clones can
 * be destroyed from outside, so these methods first drop entries whose reference has gone null.
 */
#include "foundation/pools/GameObjectsPool.h"

#include "foundation/resources/ResourceHandler.h"

namespace Telvane {

REGISTER_COMPONENT(GameObjectsPool);

Engine::Ref<GameObjectsPool> GameObjectsPool::Create(Engine::SceneObject& original, int initialObjectCount) {
    const auto pool = ResourceHandler::CreateComponent<GameObjectsPool>("GameObjectsPool_" + original.Name());
    pool->original = original;
    for (int i = 0; i < initialObjectCount; ++i) {
        pool->entries.push_back({Engine::Instantiate(original)});
        pool->Park(pool->entries.back());
    }
    return pool;
}

Engine::Ref<GameObjectsPool> GameObjectsPool::Create(const Engine::Asset<Engine::Template>& original,
                                                     int initialObjectCount) {
    // The template's root object serves as the original, so later clones are made the same way for
    // both overloads.
    const auto pool = Create(original->Root(), initialObjectCount);
    pool->originalAsset = original;
    return pool;
}

Engine::Ref<Engine::SceneObject> GameObjectsPool::Get() {
    DropDestroyed();
    // Searches from the back, so the free clone nearest the end of the list is reused first.
    const auto free = std::ranges::find(entries.rbegin(), entries.rend(), false, &Entry::isUsed);
    if (free == entries.rend()) {
        entries.push_back({Engine::Instantiate(*original), true});
        return entries.back().clone;
    }
    free->isUsed = true;
    // Takes the clone out from under the pool's object and puts it below the top of the pool's
    // hierarchy. It is still inactive here.
    free->clone->GetTransform().SetParent(&GetTransform().Root());
    return free->clone;
}

void GameObjectsPool::Release(Engine::SceneObject* go) {
    DropDestroyed();
    if (!go) return;
    const auto entry =
        std::ranges::find_if(entries, [go](const Entry& candidate) { return candidate.clone.Get() == go; });
    if (entry != entries.end()) return Park(*entry);
    Engine::Log::Warning("GameObject not found in pool: {}", go->Name());
    Engine::Destroy(*go);
}

// Clones that are free already are simply parked again. One destroyed during the loop reaches
// `Release` as null and is ignored.
void GameObjectsPool::ReleaseAll() {
    // A clone may come back to the pool by itself as it is deactivated, so the list can change under the loop.
    for (const Entry& entry : std::vector(entries)) Release(entry.clone);
}

void GameObjectsPool::DestroyAll() {
    DropDestroyed();
    // The list is emptied first, so the pool holds none of these clones while they are destroyed.
    // A later `Get` starts again from the original.
    for (const Entry& entry : std::exchange(entries, {})) Engine::Destroy(*entry.clone);
}

void GameObjectsPool::DropDestroyed() {
    std::erase_if(entries, [](const Entry& entry) { return !entry.clone; });
}

void GameObjectsPool::Park(Entry& entry) {
    entry.isUsed = false;
    // The clone is taken out of the entry before anything is called on it. Deactivating it can
    // lead back into `Release`, which may erase entries and shift the list, so `entry` must not be
    // used after that.
    Engine::SceneObject& clone = *entry.clone;
    clone.GetTransform().SetParent(&GetTransform());
    clone.SetActive(false);
}

}  // namespace Telvane
