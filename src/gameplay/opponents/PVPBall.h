#pragma once

#include "engine/core/Event.h"
#include "gameplay/level/LevelPart.h"

namespace Engine {
class Collider;
class Renderer;
class Rigidbody;
}  // namespace Engine

namespace Vessa {

class Level;

/// The large ball that both sides push in the goal-ball mode. Only contacts move it: it puts itself back when it
/// drops out of the arena, and holds still while its level is paused or its physics are off.
class PVPBall final : public LevelPart {
public:
    /// A drop of more than this below the initial height counts as out of the arena.
    static constexpr float outDrop = 10.0f;  // m
    static constexpr float damping = 0.25f;  // per second, linear and angular

    /// The goal ball while one exists; empty in every other mode.
    static inline Engine::Ref<PVPBall> instance;
    /// It dropped out of the arena, there; it is back at its initial pose as this is raised.
    static inline Engine::Event<const Vector3&> OnDie;

    void Describe(Engine::Fields& fields) override;

    /// Back at its initial pose, shown, at rest and free to be pushed.
    void ResetAll();

    [[nodiscard]] const Vector3& InitialPosition() const { return initialPosition; }

private:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnLevelInit() override;
    void OnLevelReset() override;
    void OnLevelEnablePhysics(bool state) override;
    void OnLevelPause(bool state) override;

    Vector3 initialPosition;
    Quaternion initialRotation = Math::identity;
    Vector3 freezedVelocity;
    Vector3 freezedAngularVelocity;
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Engine::Renderer> renderer;
    Engine::Ref<Engine::Collider> collider;
};

}  // namespace Vessa

namespace ResourceHandler {

/// The goal-ball arena, "Prefabs/_PVP/LEVEL", not yet placed; empty, with an error, when it cannot be made.
Engine::Ref<Vessa::Level> LoadPVPLevel();
/// The goal ball, "Prefabs/_PVP/THEBALL", as the scene object "PVP_THEBALL".
Engine::Ref<Vessa::PVPBall> LoadPVPTheBall();

}  // namespace ResourceHandler
