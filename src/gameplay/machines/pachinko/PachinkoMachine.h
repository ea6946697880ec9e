#pragma once

#include "gameplay/level/LevelPart.h"

namespace Engine {
class Collider;
class ParticleSystem;
}  // namespace Engine

namespace Vessa {

class PachinkoBehaviour;

/// The holder of a pachinko board. It keeps the board's place inside itself, so that the board can be lent to a
/// screen and put back; standing in a level, it turns to face what it is told to look at.
class PachinkoMachine final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    void Init();
    void EnablePhysics(bool state);
    void SetLookAt(Engine::Ref<Engine::Transform> value) { lookAt = value; }
    void SetCollected(bool state);
    /// The board back in its holder, at its first place and on the default layer.
    void ResetSlotsLocation();

    [[nodiscard]] Engine::Ref<PachinkoBehaviour> Board() const { return pachinko; }

private:
    void Awake() override;
    void Update() override;
    void OnLevelInit() override { Init(); }
    void OnLevelEnablePhysics(bool state) override { EnablePhysics(state); }

    Engine::Ref<Engine::Collider> triggerCollider;
    Engine::Ref<Engine::Transform> container;
    Engine::Ref<PachinkoBehaviour> pachinko;
    bool isCollected = false;
    bool initialized = false;
    Vector3 initPosition = Math::zero;
    Quaternion initRotation = Math::identity;
    Vector3 initScale = Math::one;
    Engine::Ref<Engine::Transform> lookAt;
};

}  // namespace Vessa
