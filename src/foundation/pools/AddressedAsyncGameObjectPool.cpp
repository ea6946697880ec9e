/*
 * Lends out instances of an addressed template, reusing idle ones before it loads and instantiates
 * another. `GetAsync` takes from the idle list and `Release` puts back into it; instances on loan
 * are not tracked.
 */
#include "foundation/pools/AddressedAsyncGameObjectPool.h"

#include "engine/assets/AssetRequest.h"
#include "engine/assets/Template.h"

AddressedAsyncGameObjectPool::AddressedAsyncGameObjectPool(std::string address, Engine::Transform* parent, int max)
    : address(std::move(address)), parent(parent), max(max) {}

Engine::Task<Engine::Ref<Engine::SceneObject>> AddressedAsyncGameObjectPool::Create() {
    // The request stays alive in the coroutine until the instance has been made.
    const auto request = Engine::Assets::LoadAsync<Engine::Template>(address);
    const auto prefab = co_await request;
    if (!prefab) throw Engine::DataError("InstantiateAsync failed: " + address);
    co_return prefab->Instantiate(parent);
}

Engine::Routine AddressedAsyncGameObjectPool::PrewarmAsync(int count) {
    for (int made = 0; made < count; ++made) {
        const auto instance = co_await Create();
        instance->SetActive(false);
        idle.push_back(instance);
    }
}

Engine::Task<Engine::Ref<Engine::SceneObject>> AddressedAsyncGameObjectPool::GetAsync() {
    // An idle instance may have been destroyed elsewhere, which leaves a null reference that must
    // not be handed out.
    std::erase(idle, nullptr);
    if (idle.empty()) co_return co_await Create();
    const auto instance = idle.back();
    idle.pop_back();
    instance->SetActive(true);
    co_return instance;
}

void AddressedAsyncGameObjectPool::Release(Engine::SceneObject& go) {
    go.SetActive(false);
    // With `max` 2 and two instances idle, a third one released is destroyed.
    if (std::ssize(idle) < max) {
        idle.emplace_back(go);
    } else {
        Engine::Destroy(go);
    }
}

void AddressedAsyncGameObjectPool::Clear() {
    // The list is emptied before the first instance is destroyed, so the pool no longer refers to
    // those that are going.
    for (const auto& instance : std::exchange(idle, {})) {
        if (instance) Engine::Destroy(*instance);
    }
}
