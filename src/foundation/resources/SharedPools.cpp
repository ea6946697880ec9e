/*
 * Finds or makes the shared pool for a template path. The pools live in a component on the parent
 * object, so the same path under two parents means two pools.
 */
#include "foundation/resources/SharedPools.h"

#include <map>

#include "engine/runtime/PerRun.h"
#include "foundation/pools/LocalGameObjectPool.h"
#include "foundation/pools/PoolParent.h"

namespace ResourceHandler {
namespace {

/// Sits on a parent object, so that the pools go with the instances that they park.
class PoolShelf final : public Engine::Component {
public:
    // The keys are views, so the text of a path must outlive the shelf.
    std::map<std::string_view, LocalGameObjectPool> byPath;
};

struct Parents {
    std::map<std::string, Engine::Ref<Engine::Transform>> byName;
};

}  // namespace

Engine::Transform& NamedParent(std::string_view name) {
    auto& parent = Engine::PerRun<Parents>().byName[std::string(name)];
    if (!parent) parent = Engine::SceneObject::Create(std::string(name)).GetTransform();
    return *parent;
}

IGameObjectPool& SharedPool::Pool() const {
    Engine::Transform& parent = parentName.empty() ? PoolParent() : NamedParent(parentName);
    auto& pools = parent.Object().GetOrAddComponent<PoolShelf>().byPath;
    // An existing pool is returned as it is; the capacity and idle limit count only for the call
    // that creates it.
    return pools.try_emplace(path, std::string(path), &parent, defaultCapacity, maxIdle).first->second;
}

}  // namespace ResourceHandler
