#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// A pool that may take frames to make an instance.
class IAsyncGameObjectPool {
public:
    virtual ~IAsyncGameObjectPool() = default;

    virtual Engine::Routine PrewarmAsync(int count) = 0;
    virtual Engine::Task<Engine::Ref<Engine::SceneObject>> GetAsync() = 0;
    virtual void Release(Engine::SceneObject& go) = 0;
    virtual void Clear() = 0;
};

/// Makes its instances by address and parks at most `max`. Its tasks throw when the template can't be loaded.
class AddressedAsyncGameObjectPool final : public IAsyncGameObjectPool {
public:
    AddressedAsyncGameObjectPool(std::string address, Engine::Transform* parent, int max);

    Engine::Routine PrewarmAsync(int count) override;
    Engine::Task<Engine::Ref<Engine::SceneObject>> GetAsync() override;
    void Release(Engine::SceneObject& go) override;
    void Clear() override;

private:
    Engine::Task<Engine::Ref<Engine::SceneObject>> Create();

    std::string address;
    Engine::Ref<Engine::Transform> parent;
    int max;
    std::vector<Engine::Ref<Engine::SceneObject>> idle;
};
