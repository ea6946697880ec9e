/*
 * Connects a generic object pool to scene objects: its callbacks create, activate, park and
 * destroy the instances. The template is given outright or found by path on the first `Prewarm` or
 * `Get`. Each instance carries a `PooledObject` whose flag says whether it is parked and whose
 * callback leads back to `Release`.
 */
#include "foundation/pools/LocalGameObjectPool.h"

#include <stdexcept>

#include "foundation/pools/PooledObject.h"

LocalGameObjectPool::LocalGameObjectPool(Engine::Asset<Engine::Template> prefab, Engine::Transform* parent,
                                         int defaultCap, int max)
    : prefab(std::move(prefab)),
      parent(parent),
      pool({.create = [this] { return Create(); },
            .onGet = [](const Instance& go) { Unpark(*go); },
            .onRelease = [this](const Instance& go) { Park(*go); },
            .onDestroy = [](const Instance& go) { Engine::Destroy(*go); }},
           defaultCap, max) {}

LocalGameObjectPool::LocalGameObjectPool(std::string resourcesPath, Engine::Transform* parent, int defaultCap, int max)
    : LocalGameObjectPool(Engine::Asset<Engine::Template>(), parent, defaultCap, max) {
    // The template stays empty until `EnsureLoaded` needs it.
    this->resourcesPath = std::move(resourcesPath);
}

void LocalGameObjectPool::Prewarm(int count) {
    EnsureLoaded();
    pool.Prewarm(count);
}

Engine::Ref<Engine::SceneObject> LocalGameObjectPool::Get() {
    EnsureLoaded();
    return pool.Get();
}

void LocalGameObjectPool::Release(Engine::SceneObject& go) {
    const auto marker = go.GetComponent<PooledObject>();
    // An instance may despawn itself and then be released by its holder too. The second call finds
    // `isParked` set and stops, so the instance is not listed twice and lent to two users.
    if (!marker || !marker->isParked) pool.Release(go);
}

void LocalGameObjectPool::Clear() {
    pool.Clear();
}

void LocalGameObjectPool::EnsureLoaded() {
    // A template once found is kept, so the lookup is not repeated.
    if (!prefab && !resourcesPath.empty()) prefab = Engine::Assets::Find<Engine::Template>(resourcesPath);
    if (!prefab)
        throw std::runtime_error(fmt::format("LocalGameObjectPool: prefab not found (path='{}').", resourcesPath));
}

LocalGameObjectPool::Instance LocalGameObjectPool::Create() {
    Engine::SceneObject& go = prefab->Instantiate(parent);
    // Bound to `Release` and not to the inner pool, so that `Despawn` passes the same check for
    // parked instances.
    go.GetOrAddComponent<PooledObject>().ReturnToPool = {*this, &LocalGameObjectPool::Release};
    go.SetActive(false);
    return go;
}

void LocalGameObjectPool::Park(Engine::SceneObject& go) const {
    // Set before the object is deactivated, so that a component reacting to that by despawning
    // finds it parked already.
    if (const auto marker = go.GetComponent<PooledObject>()) marker->isParked = true;
    go.GetTransform().SetParent(parent);
    go.SetActive(false);
}

void LocalGameObjectPool::Unpark(Engine::SceneObject& go) {
    // Cleared before activation, so that an instance may despawn as soon as it wakes.
    if (const auto marker = go.GetComponent<PooledObject>()) marker->isParked = false;
    go.SetActive(true);
}
