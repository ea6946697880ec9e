#pragma once

#include <map>
#include <string>

#include "engine/assets/Template.h"

namespace Vessa {
class Level;
}

class LevelInstanceLease;

/// Turns the address of a level into an instance, and sees to it that a template is unloaded with its last instance.
/// A load that fails is logged, caches nothing and gives nothing.
class LevelPrefabManager final : public Engine::Owner {
public:
    /// A manual instance is counted in the manager's cache; a tracked one holds its template itself.
    enum class LeaseMode { Manual, Tracked };
    using Instance = Engine::Ref<Engine::SceneObject>;

    Engine::Asset<Engine::Template> LoadPrefabSync(const std::string& key);
    Instance InstantiateManualSync(const std::string& key, Engine::Transform* parent);
    Instance InstantiateTrackedSync(const std::string& key, Engine::Transform* parent);
    Engine::Task<Instance> InstantiateTrackedAsync(std::string key, Engine::Ref<Engine::Transform> parent,
                                                   std::string context = {});
    /// Nothing is made when the callback's owner has died by then.
    void InstantiateTrackedAsync(const std::string& key, Engine::Transform* parent,
                                 const Engine::Action<Engine::Ref<Vessa::Level>>& onComplete,
                                 std::string_view context = {});

    void Release(Engine::SceneObject* instance);
    void ReleaseAll();
    /// For a lease whose instance is being destroyed.
    void OnUnexpectedDestroy(LevelInstanceLease& lease);

private:
    struct PrefabEntry {
        Engine::Asset<Engine::Template> prefab;
        int users = 0;
    };

    Instance InstantiateTracked(const std::string& key, Engine::Asset<Engine::Template> prefab,
                                Engine::Transform* parent);

    std::map<std::string, PrefabEntry> prefabs;
};

/// Sits on the root of a level instance and gives its template back, however the instance comes to be destroyed.
class LevelInstanceLease final : public Engine::Component {
public:
    void InitManual(LevelPrefabManager& manager, std::string address);
    void InitTracked(LevelPrefabManager& manager, std::string address, Engine::Asset<Engine::Template> handle);

    LevelPrefabManager::LeaseMode mode = LevelPrefabManager::LeaseMode::Manual;
    std::string key;
    Engine::Asset<Engine::Template> trackedHandle;
    Engine::Ref<LevelPrefabManager> owner;

private:
    void OnDestroy() override;
};
