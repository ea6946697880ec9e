#pragma once

#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}

/// Lends out instances of one template, and parks them inactive when they come back.
class IGameObjectPool {
public:
    virtual ~IGameObjectPool() = default;

    /// Makes instances until `count` are parked.
    virtual void Prewarm(int count) = 0;
    /// The instance is active.
    virtual Engine::Ref<Engine::SceneObject> Get() = 0;
    virtual void Release(Engine::SceneObject& go) = 0;
    /// Destroys the parked instances.
    virtual void Clear() = 0;
};
