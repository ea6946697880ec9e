/*
 * Loads level templates by address and turns them into scene instances, each with a lease
 * component that gives its share of the template back when the instance dies. Manual instances
 * share the cached template and are counted in `prefabs`; tracked ones bypass that cache, their
 * lease holding the handle. Destroying an instance, through `Release` or otherwise, runs the
 * lease's `OnDestroy`, which reports to `OnUnexpectedDestroy`, where the share is dropped and the
 * template offered for unloading.
 */
#include "gameplay/level/LevelPrefabManager.h"

#include "foundation/resources/AssetLoadDiagnostics.h"
#include "gameplay/level/Level.h"

namespace {

Engine::AssetRequest<Engine::Template> Request(const std::string& key, std::string_view context) {
    auto request = Engine::Assets::LoadAsync<Engine::Template>(key);
    AssetLoadDiagnostics::Watch(request, "instantiate", key, context);
    return request;
}

}  // namespace

// Loading alone adds no user, so an entry made here stays cached until `ReleaseAll`, or until the
// last manual instance of the key is destroyed.
Engine::Asset<Engine::Template> LevelPrefabManager::LoadPrefabSync(const std::string& key) {
    if (const auto cached = prefabs.find(key); cached != prefabs.end()) return cached->second.prefab;
    auto prefab = AssetLoadDiagnostics::LoadAssetAsync<Engine::Template>(key, "LevelPrefabManager.LoadPrefabSync")
                      .WaitForCompletion();
    if (prefab) prefabs[key].prefab = prefab;
    return prefab;
}

LevelPrefabManager::Instance LevelPrefabManager::InstantiateManualSync(const std::string& key,
                                                                       Engine::Transform* parent) {
    const auto prefab = LoadPrefabSync(key);
    if (!prefab) return nullptr;
    Engine::SceneObject& instance = prefab->Instantiate(parent);
    // The entry is sure to exist here, since a successful `LoadPrefabSync` has just found or
    // stored it. The lease added next takes this count back.
    ++prefabs[key].users;
    instance.AddComponent<LevelInstanceLease>().InitManual(*this, key);
    return instance;
}

LevelPrefabManager::Instance LevelPrefabManager::InstantiateTracked(const std::string& key,
                                                                    Engine::Asset<Engine::Template> prefab,
                                                                    Engine::Transform* parent) {
    if (!prefab) return nullptr;
    Engine::SceneObject& instance = prefab->Instantiate(parent);
    // The handle moves into the lease only after `Instantiate` has used it; from then on the
    // instance itself keeps its template loaded.
    instance.AddComponent<LevelInstanceLease>().InitTracked(*this, key, std::move(prefab));
    return instance;
}

LevelPrefabManager::Instance LevelPrefabManager::InstantiateTrackedSync(const std::string& key,
                                                                        Engine::Transform* parent) {
    return InstantiateTracked(key, Request(key, "LevelPrefabManager.InstantiateTrackedSync").WaitForCompletion(),
                              parent);
}

// Key, parent and context are taken by value because the coroutine goes on after its caller has
// returned, when references to the caller's arguments could be dangling.
Engine::Task<LevelPrefabManager::Instance> LevelPrefabManager::InstantiateTrackedAsync(
    std::string key, Engine::Ref<Engine::Transform> parent, std::string context) {
    const auto request = Request(key, context.empty() ? "LevelPrefabManager.InstantiateTrackedAsync.Task" : context);
    auto prefab = co_await request;
    co_return InstantiateTracked(key, std::move(prefab), parent);
}

void LevelPrefabManager::InstantiateTrackedAsync(const std::string& key, Engine::Transform* parent,
                                                 const Engine::Action<Engine::Ref<Vessa::Level>>& onComplete,
                                                 std::string_view context) {
    // A load that fails calls back too, with nothing, so that the level window learns of it instead of waiting for a
    // level that never comes; an instance without a level is given back at once rather than left in the scene.
    const auto deliver = [this, key, onComplete, under = Engine::Ref(parent)](Engine::Asset<Engine::Template> prefab) {
        // Without a callback nobody would receive the level, so no instance is made.
        if (!onComplete) return;
        const Instance instance = InstantiateTracked(key, std::move(prefab), under);
        const auto level = instance ? instance->GetComponent<Vessa::Level>() : nullptr;
        if (instance && !level) {
            Engine::Log::Error("Level prefab not found: {}", key);
            Release(instance);
        }
        onComplete(level);
    };
    Request(key, context.empty() ? "LevelPrefabManager.InstantiateTrackedAsync.Callback" : context)
        .OnCompleted({*this, deliver});
}

void LevelPrefabManager::Release(Engine::SceneObject* instance) {
    if (instance) Engine::Destroy(*instance);
}

void LevelPrefabManager::ReleaseAll() {
    // The map is emptied before the walk, so a manual lease that ends later finds no entry and
    // only drops its own claim. Tracked instances are untouched, as their leases hold handles of
    // their own.
    for (auto& [key, entry] : std::exchange(prefabs, {})) {
        entry.prefab.reset();
        Engine::Assets::UnloadIfUnused(key);
    }
}

// Drops the share first and asks for the unload last, so that the lease's own handle doesn't count
// as a use. With two manual instances of a key, the first to go takes `users` from 2 to 1 and the
// entry stays; the second takes it to 0 and the entry goes with its handle.
void LevelPrefabManager::OnUnexpectedDestroy(LevelInstanceLease& lease) {
    lease.trackedHandle.reset();
    const auto cached = prefabs.find(lease.key);
    if (lease.mode == LeaseMode::Manual && cached != prefabs.end() && --cached->second.users <= 0)
        prefabs.erase(cached);
    Engine::Assets::UnloadIfUnused(lease.key);
}

void LevelInstanceLease::InitManual(LevelPrefabManager& manager, std::string address) {
    mode = LevelPrefabManager::LeaseMode::Manual;
    owner = manager;
    key = std::move(address);
}

void LevelInstanceLease::InitTracked(LevelPrefabManager& manager, std::string address,
                                     Engine::Asset<Engine::Template> handle) {
    mode = LevelPrefabManager::LeaseMode::Tracked;
    owner = manager;
    key = std::move(address);
    trackedHandle = std::move(handle);
}

void LevelInstanceLease::OnDestroy() {
    // A lease that was added but not initialised has no owner, and so nothing to give back.
    if (owner) owner->OnUnexpectedDestroy(*this);
}
