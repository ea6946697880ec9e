#pragma once

#include "engine/animation/Tween.h"
#include "foundation/pools/SpawnerPool.h"
#include "gameplay/level/LevelPart.h"

namespace Engine {
class Renderer;
class Rigidbody;
}  // namespace Engine

namespace Vessa {

class SoundEmitter;

/// Something that a spawner lets out of its portal: it slides out along the portal's axis, leaves at the spawner's
/// speed as a free body, shrinks away over the last third of its fall and goes back to the spawner's pool. While it is
/// in the portal, what lies behind the portal's plane is cut away.
class SpawnerObject : public LevelPart {
public:
    using Pool = SpawnerPool<Engine::Ref<SpawnerObject>>;

    void Describe(Engine::Fields& fields) override;

    virtual void Init(Pool& ownPool);
    virtual void Spawn();
    void SetClipPlane(const Vector4& plane) { clipPlane = plane; }
    virtual void SetClipActive(bool state);
    /// Cuts away what lies behind `plane` of what `renderer` draws, or stops doing so; it casts no shadow meanwhile.
    static void Clip(Engine::Renderer* renderer, bool state, const Vector4& plane);
    /// The plane of a portal whose z points out of it: what lies behind it is cut away.
    static Vector4 PlaneOf(const Engine::Transform& portal);
    void Die();

    /// One value, 0..1, of the slide out of the portal.
    void SetTransitionValue(float value);
    /// Its scale at a drop below where it came out: whole down to 0.666 of `fallDistance`, nothing at all of it.
    [[nodiscard]] float ScaleAtDrop(float drop) const;
    [[nodiscard]] bool IsAlive() const { return isAlive; }

    float fallDistance = 200.0f;
    float spawnDuration = 0.3f;  // s of the slide
    float spawningSpeed = 3.0f;  // m/s as it leaves
    Quaternion spawnRotation;
    Vector3 spawnPosition;
    Vector3 finalPosition;
    Engine::Ref<SoundEmitter> soundEmitter;
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Engine::Renderer> renderer;

protected:
    static float BallVolume(float diameter);
    /// Its mass for that volume, and the spin it may take.
    void SetBody(float volume, float density);

    Vector3 initialScale{1.0f};

private:
    void LateUpdate() override;
    void OnLevelReset() override;
    void OnLevelPause(bool state) override;
    void OnSpawnFinish();

    Vector4 clipPlane{0.0f};
    bool clipActive = false;
    bool isAlive = false;
    Engine::Tween slide;
    Pool* pool = nullptr;
};

}  // namespace Vessa
