#pragma once

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/ObjectPool.h"
#include "foundation/pools/IGameObjectPool.h"

/// A pool of one template that parks at most `max` instances, under `parent`. Nothing is loaded before it is needed;
/// then a missing template throws.
class LocalGameObjectPool final : public IGameObjectPool, public Engine::Owner {
public:
    LocalGameObjectPool(Engine::Asset<Engine::Template> prefab, Engine::Transform* parent, int defaultCap, int max);
    LocalGameObjectPool(std::string resourcesPath, Engine::Transform* parent, int defaultCap, int max);
    LocalGameObjectPool(const LocalGameObjectPool&) = delete;
    LocalGameObjectPool& operator=(const LocalGameObjectPool&) = delete;

    void Prewarm(int count) override;
    Engine::Ref<Engine::SceneObject> Get() override;
    /// Releasing an instance that is parked already does nothing.
    void Release(Engine::SceneObject& go) override;
    void Clear() override;

private:
    using Instance = Engine::Ref<Engine::SceneObject>;

    void EnsureLoaded();
    Instance Create();
    void Park(Engine::SceneObject& go) const;
    static void Unpark(Engine::SceneObject& go);

    Engine::Asset<Engine::Template> prefab;
    std::string resourcesPath;
    Engine::Ref<Engine::Transform> parent;
    Engine::ObjectPool<Instance> pool;
};
