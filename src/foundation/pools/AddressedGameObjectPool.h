#pragma once

#include <optional>
#include <string>

#include "engine/assets/Template.h"
#include "foundation/pools/LocalGameObjectPool.h"

/// A pool whose template is loaded by address when it is first prewarmed. Prewarming throws when that fails.
class AddressedGameObjectPool final : public IGameObjectPool {
public:
    AddressedGameObjectPool(std::string address, Engine::Transform* parent, int defaultCap, int max);

    Engine::Routine PrewarmAsync(int count);
    void Prewarm(int count) override;
    /// Throws until the pool has been prewarmed.
    Engine::Ref<Engine::SceneObject> Get() override;
    void Release(Engine::SceneObject& go) override;
    /// Also lets go of the template.
    void Clear() override;

private:
    void Fill(Engine::Asset<Engine::Template> prefab, int count);

    std::string address;
    Engine::Ref<Engine::Transform> parent;
    int defaultCap;
    int max;
    std::optional<LocalGameObjectPool> pool;
};
