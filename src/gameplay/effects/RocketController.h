#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Material;
class ParticleSystem;
}  // namespace Engine

namespace Telvane {
class GameObjectsPool;
}

namespace Vessa {

/// A firework rocket: it wobbles up and ahead, ever faster, bursts, and goes back to its pool.
class RocketController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetPooler(Engine::Ref<Telvane::GameObjectsPool> pool) { objectsPool = pool; }
    void SetRocketMaterial(Engine::Asset<Engine::Material> material);
    /// Starts at a world pose and flies in `parentSpace`, so that one fired under a camera stays in its view.
    void FireUpFromPositionInParentSpace(const Vector3& position, const Quaternion& rotation,
                                         Engine::Transform* parentSpace);

private:
    enum class Stage { Idle, Flying, Burst };

    void FixedUpdate() override;
    void Enter(Stage next);
    void Fly();
    void Burst();
    void Recycle();

    float speed = 100;  // m/s, a second after the launch
    Engine::Ref<Engine::SceneObject> rocketModel;
    Engine::Ref<Engine::ParticleSystem> rocketSmoke;
    Engine::Ref<Engine::ParticleSystem> rocketTrail;
    Engine::Ref<Engine::ParticleSystem> rocketBurst;

    Engine::Ref<Telvane::GameObjectsPool> objectsPool;
    Stage stage = Stage::Idle;
    float stageStartTime = 0;
    Vector3 targetPosition;
    float timeAddFactor = 0;    // s; where in its wobble it starts
    float timeScaleFactor = 1;  // rad/s of the sideways wobble
};

}  // namespace Vessa
