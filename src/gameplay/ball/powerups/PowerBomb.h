#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Collider;
}

namespace Vessa {

namespace Shared {
class VessaTarget;
}

/// A bomb on the course that a ball can pick up and carry over its head, and that goes off where it is set down.
class PowerBomb final : public Engine::Component {
public:
    enum class State { Collectable, Collected, Kill };

    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] bool isCollectable() const { return state == State::Collectable; }
    void SetCollectable();
    void SetCollected(Engine::Ref<Shared::VessaTarget> target);
    void SetKilled(Engine::Ref<Shared::VessaTarget> target);
    [[nodiscard]] State GetState() const { return state; }

    /// The visible bomb, which spins.
    Engine::Ref<Engine::Transform> bomb;
    Engine::Ref<Engine::Collider> collider;

private:
    void Update() override;
    void Take(State newState, Engine::Ref<Shared::VessaTarget> target, float scale);

    Engine::Ref<Shared::VessaTarget> vessaTarget;
    State state = State::Collectable;
};

}  // namespace Vessa
