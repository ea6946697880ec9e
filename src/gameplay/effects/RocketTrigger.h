#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

class RocketPool;

/// Fires one rocket from the scene's "Rocket Pool" when a body enters it, and is then spent.
class RocketTrigger final : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void Start() override;
    Engine::Routine FindPoolAndCamera();

    Engine::Ref<RocketPool> rocketPool;
    Engine::Ref<Engine::Transform> ballCamera;
};

}  // namespace Vessa
