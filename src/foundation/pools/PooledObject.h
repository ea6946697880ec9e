#pragma once

#include "engine/scene/Component.h"

/// Marks an instance of a `LocalGameObjectPool`, and lets it find its own way back.
class PooledObject final : public Engine::Component {
public:
    Engine::Action<Engine::SceneObject&> ReturnToPool;

    /// Does nothing while it is parked.
    void Despawn();

private:
    friend class LocalGameObjectPool;

    bool isParked = false;
};
