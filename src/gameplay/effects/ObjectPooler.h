#pragma once

#include <vector>

#include "engine/assets/Template.h"

namespace Vessa {

struct ObjectPoolItem {
    void Describe(Engine::Fields& fields);

    Engine::Asset<Engine::Template> objectToPool;
    int amountToPool = 0;
    bool shouldExpand = false;
};

/// Keeps copies of several decorations and hands them out by tag. Deactivating one gives it back.
class ObjectPooler final : public Engine::Component {
public:
    static inline Engine::Ref<ObjectPooler> SharedInstance;

    void Describe(Engine::Fields& fields) override;
    /// Inactive; empty when all are in use and the pool may not grow.
    Engine::Ref<Engine::SceneObject> GetPooledObject(std::string_view tag);
    /// The copies made so far, in use or not.
    [[nodiscard]] std::size_t PooledCount() const { return pooledObjects.size(); }

private:
    void Awake() override { SharedInstance = this; }
    void Start() override;
    Engine::SceneObject& AddCopy(const ObjectPoolItem& item);

    std::vector<ObjectPoolItem> itemsToPool;
    std::vector<Engine::Ref<Engine::SceneObject>> pooledObjects;
};

}  // namespace Vessa
