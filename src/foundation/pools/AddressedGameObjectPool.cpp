/*
 * Puts a loading step in front of a `LocalGameObjectPool`. Both ways of prewarming load the
 * template and end in `Fill`, which builds the inner pool; `Get` depends on that having happened.
 */
#include "foundation/pools/AddressedGameObjectPool.h"

#include "engine/assets/AssetRequest.h"

AddressedGameObjectPool::AddressedGameObjectPool(std::string address, Engine::Transform* parent, int defaultCap,
                                                 int max)
    : address(std::move(address)), parent(parent), defaultCap(defaultCap), max(max) {}

Engine::Routine AddressedGameObjectPool::PrewarmAsync(int count) {
    const auto request = Engine::Assets::LoadAsync<Engine::Template>(address);
    Fill(co_await request, count);
}

void AddressedGameObjectPool::Prewarm(int count) {
    Fill(Engine::Assets::TryLoad<Engine::Template>(address), count);
}

void AddressedGameObjectPool::Fill(Engine::Asset<Engine::Template> prefab, int count) {
    if (!prefab) throw Engine::DataError("Asset load failed: " + address);
    // Only the first fill builds the pool; later ones just top it up. It is built in place because
    // it can't be copied.
    if (!pool) pool.emplace(std::move(prefab), parent, defaultCap, max);
    pool->Prewarm(count);
}

Engine::Ref<Engine::SceneObject> AddressedGameObjectPool::Get() {
    if (!pool) throw std::logic_error("AddressedGameObjectPool: call Prewarm/PrewarmAsync first.");
    return pool->Get();
}

void AddressedGameObjectPool::Release(Engine::SceneObject& go) {
    // Before prewarming and after `Clear` there is nowhere to park, so the object is destroyed.
    pool ? pool->Release(go) : Engine::Destroy(go);
}

void AddressedGameObjectPool::Clear() {
    // The parked instances go first, while the inner pool still exists. After that `Get` throws
    // until the next prewarm.
    if (pool) pool->Clear();
    pool.reset();
}
