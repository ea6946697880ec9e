#pragma once

#include "gameplay/level/LevelPart.h"

namespace Engine {
class Renderer;
class Rigidbody;
}  // namespace Engine

namespace Vessa {

/// Something loose on the course that the ball can shove aside or knock off. It goes when it has fallen far below its
/// start, stands still while the level is paused and is back at its start after every level reset. An explosive one
/// blows up when the ball touches it, throwing everything around it away.
class PushObject : public LevelPart {
public:
    /// One has blown up: its position and the radius of the blast.
    static inline Engine::Event<const Vector3&, float> OnExplosion;
    /// m below its start at which it is gone.
    static constexpr float fallDistance = 50.0f;

    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] bool IsDead() const { return dead; }
    [[nodiscard]] const Vector3& InitialPosition() const { return initialPosition; }

    Engine::Ref<Engine::Rigidbody> theRigidbody;
    std::vector<Engine::Ref<Engine::Renderer>> renderers;
    std::vector<Engine::Ref<Engine::Collider>> colliders;
    float drag = 0.25f;
    float angularDrag = 0.25f;
    bool isExplosive = false;
    float explosionPower = 200.0f;
    float explosionRadius = 10.0f;
    float explosionUpwardsModifier = 0.5f;

protected:
    /// The first of its renderers, which wears the theme; null without one.
    Engine::Renderer* MainRenderer() const;

    void OnLevelInit() override;
    void OnLevelReset() override;
    void OnLevelEnablePhysics(bool state) override;
    void OnLevelPause(bool state) override;

private:
    void LateUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    void Die();
    void Explode();

    Vector3 initialPosition;
    Quaternion initialRotation;
    Vector3 freezedVelocity;
    Vector3 freezedAngularVelocity;
    bool dead = false;
    bool initialized = false;
};

// The kinds differ only in the materials they take from the theme.

class PushBall final : public PushObject {
public:
    void OnLevelThemeChanged(const LevelTheme& theme) override;
};

class PushBox final : public PushObject {
public:
    void OnLevelThemeChanged(const LevelTheme& theme) override;
};

class PushSmallBox final : public PushObject {
public:
    void OnLevelThemeChanged(const LevelTheme& theme) override;
};

class CustomTrafficCone final : public PushObject {
public:
    /// For a cone that is part of a bigger piece, which holds it in place.
    void DisablePhysics() { OnLevelEnablePhysics(false); }
};

}  // namespace Vessa
