#pragma once

#include "foundation/pools/SpawnerPool.h"
#include "gameplay/level/LevelPart.h"

namespace Engine {
class Renderer;
class Rigidbody;
}  // namespace Engine

namespace Vessa {

class SoundEmitter;

/// What a projectile spawner fires: a spinning shot that flies straight from its start portal to its end portal at
/// the spawner's speed, held to that line, and goes back to the spawner's pool as it vanishes into the end. While it
/// is in a portal, what lies behind the portal's plane is cut away.
class SpawnerProjectile final : public LevelPart {
public:
    using Pool = SpawnerPool<Engine::Ref<SpawnerProjectile>>;

    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    void Init(Pool& ownPool);
    /// Fires it from the start at `newSpeed`.
    void Shot(float newSpeed);
    void SetClipActive(bool state, const Vector4& plane);
    void Die();
    [[nodiscard]] bool IsAlive() const { return isAlive; }

    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Engine::Renderer> renderer;
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<SoundEmitter> soundEmitter;
    float size = 1.0f;  // m across
    Vector3 spawnPosition;
    Vector3 finalPosition;
    Vector4 clipPlaneStart{0.0f};
    Vector4 clipPlaneEnd{0.0f};
    Vector3 direction = Math::forward;
    float speed = 0.0f;  // m/s

private:
    void FixedUpdate() override;
    void Update() override;
    void OnLevelReset() override;

    // Squared distances from where it is fired.
    float currentDistanceSqr = 0.0f;
    float totalDistanceSqr = 0.0f;
    float clipDistanceStartSqr = 0.0f;
    float clipDistanceEndSqr = 0.0f;
    bool isAlive = false;
    bool clipActive = false;
    Pool* pool = nullptr;
};

}  // namespace Vessa
