#pragma once

#include "engine/animation/Tween.h"
#include "gameplay/level/LevelPart.h"
#include "gameplay/obstacles/hazards/IExplosiveLevelPart.h"

namespace Engine {
class Renderer;
class SphereCollider;
}  // namespace Engine

class ExplosiveTrigger;

namespace Vessa {

/// A mine that floats over the road and turns slowly; it shakes and spins faster while the ball is near, and blows up
/// when the ball touches it. What the blast throws is up to whoever hears of it (`Gameplay::OnExplosiveTriggered`).
/// Its own z points up from the road; its proximity sphere is on its own object.
class ExplosiveMine final : public LevelPart, public IExplosiveLevelPart {
public:
    /// Exploded mines come back 2 s later, for filming.
    static inline bool debug_ResetAfterExplode = false;

    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    void Explode() override;
    [[nodiscard]] Vector3 GetExplosionPosition() const override;
    [[nodiscard]] float GetExplosionRadius() const override { return size * 10.0f; }

    /// Scales and raises the visible mine, and sizes the zone in which the ball counts as near.
    void UpdateSize();
    /// Shown again at once, calm.
    void ResetMine();
    /// The same, after that many seconds of real time.
    void ResetMine(float delay);

    [[nodiscard]] bool IsExploded() const { return exploded; }
    [[nodiscard]] bool IsBallNear() const { return proximityTriggered; }

    Engine::Ref<Engine::SceneObject> container;
    Engine::Ref<Engine::SphereCollider> proximityCollider;
    Engine::Ref<ExplosiveTrigger> explosiveTrigger;
    Engine::Ref<Engine::Transform> mine;
    Engine::Ref<Engine::Renderer> theRenderer;
    float size = 1.0f;

private:
    void OnLevelInit() override;
    void OnLevelReset() override { ResetMine(); }
    void OnLevelEnablePhysics(bool state) override;
    void OnLevelDestroy() override { resetTween.Kill(); }
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    bool exploded = false;
    Vector3 rotateAxis;  // degrees a second about each of its own axes
    bool proximityTriggered = false;
    float rotateScale = 1.0f;
    float shakeScale = 0.0f;
    bool initialized = false;
    Engine::Tween resetTween;
};

}  // namespace Vessa
