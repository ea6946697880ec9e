#pragma once

#include "gameplay/level/LevelPart.h"

namespace Engine {
class Collider;
class ParticleSystem;
}  // namespace Engine

namespace Vessa {

class SlotsBehaviour;

/// A slot machine standing on the course, which the ball drives into for a spin. It holds the machine's visual, turns
/// it towards the camera while it waits, lends it to the slot-machine screen and takes it back afterwards.
class SlotMachine final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    void Init();
    void EnablePhysics(bool state);
    void SetLookAt(Engine::Ref<Engine::Transform> target) { lookAt = target; }
    /// A collected machine is hidden, and its hum is heard from the screen rather than from its place.
    void SetCollected(bool state);
    /// Puts the visual back into the machine, where it stood, after the screen has borrowed it.
    void ResetSlotsLocation();

    Engine::Ref<Engine::Collider> triggerCollider;
    Engine::Ref<Engine::ParticleSystem> particles;
    Engine::Ref<Engine::Transform> slotsContainer;
    Engine::Ref<SlotsBehaviour> slots;
    Engine::Ref<SlotsBehaviour> slotsJackpot;
    /// What callers use: the plain visual.
    Engine::Ref<SlotsBehaviour> activeSlots;
    bool isCollected = false;
    Engine::Ref<Engine::Transform> lookAt;

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1.0f};
    };

    void Awake() override;
    void OnLevelInit() override { Init(); }
    void OnLevelEnablePhysics(bool state) override { EnablePhysics(state); }
    void Update() override;
    void Restore(SlotsBehaviour& visual, const Pose& pose);

    bool initialized = false;
    Pose slotsInit;
    Pose slotsJackpotInit;
};

}  // namespace Vessa

namespace ResourceHandler {
Engine::Ref<Vessa::SlotMachine> LoadSlotMachine();
}
