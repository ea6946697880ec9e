#pragma once

#include "engine/animation/Tween.h"
#include "gameplay/level/LevelPart.h"

namespace Engine {
class Collider;
class ParticleSystem;
}  // namespace Engine

namespace Vessa {

/// The chest at the end of a hard section. The ball that reaches it opens it: the lid flies up and its coins burst out.
/// A level reset closes it again.
class CoinChestTarget final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    void SetCollected(bool state);
    [[nodiscard]] bool IsCollected() const { return isCollected; }

    Engine::Ref<Engine::Collider> triggerCollider;
    Engine::Ref<Engine::Transform> lid;
    Engine::Ref<Engine::ParticleSystem> burst;
    float openAngle = 110.0f;  // degrees the lid swings back

private:
    void OnLevelReset() override { SetCollected(false); }

    Engine::Tween opening;
    bool isCollected = false;
};

}  // namespace Vessa
