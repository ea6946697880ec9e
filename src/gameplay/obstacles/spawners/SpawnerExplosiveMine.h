#pragma once

#include "gameplay/obstacles/hazards/IExplosiveLevelPart.h"
#include "gameplay/obstacles/spawners/SpawnerObject.h"

namespace Engine {
class SphereCollider;
}

class ExplosiveTrigger;

namespace Vessa {

/// A mine that a spawner lets out: it shakes while the ball is near and blows up at its touch, as a placed mine does,
/// but does not spin. Its proximity sphere is on its own object.
class SpawnerExplosiveMine final : public SpawnerObject, public IExplosiveLevelPart {
public:
    static constexpr float density = 8.0f;

    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;
    void Init(Pool& ownPool) override;
    void Spawn() override;

    void Explode() override;
    [[nodiscard]] Vector3 GetExplosionPosition() const override { return GetTransform().Position(); }
    [[nodiscard]] float GetExplosionRadius() const override { return size * 10.0f; }

    float size = 1.0f;
    Engine::Ref<Engine::SphereCollider> proximityCollider;
    Engine::Ref<ExplosiveTrigger> explosiveTrigger;
    Engine::Ref<Engine::Transform> mine;
    std::vector<Engine::Ref<Engine::Collider>> colliders;

private:
    void OnLevelEnablePhysics(bool state) override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    bool exploded = false;
    bool proximityTriggered = false;
    float shakeScale = 0.0f;
    bool initialized = false;
};

}  // namespace Vessa
