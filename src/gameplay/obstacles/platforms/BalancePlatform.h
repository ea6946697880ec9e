#pragma once

#include "gameplay/obstacles/turners/TurningObject.h"

namespace Engine {
class HingeJoint;
class Renderer;
}  // namespace Engine

namespace Vessa {

/// A long platform on an axle across it that tips like a see-saw: by itself on its schedule, or under what rolls onto
/// it, righting itself once it is free again.
class BalancePlatform final : public TurningObject {
public:
    /// Free steps after the last touch before it rights itself, and the count at which the count stops.
    static constexpr int settleSteps = 9;
    static constexpr int longFree = 49999;
    /// Within this of level it is let go.
    static constexpr float levelEnough = 0.5f;  // degrees
    static constexpr float strongestRighting = 20.0f;

    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    /// What turns it back towards level at a tilt, in degrees: a speed that grows with the square of the tilt and a
    /// force that grows with the tilt; none within half a degree.
    struct Righting {
        float targetVelocity = 0.0f;
        float force = 0.0f;
    };
    static Righting RightingAt(float angle);

    Engine::Ref<Engine::Renderer> rendererPlatfrom;
    Engine::Ref<Engine::Renderer> rendererNutMoving1;
    Engine::Ref<Engine::Renderer> rendererNutMoving2;
    Engine::Ref<Engine::Renderer> rendererNutStationary1;
    Engine::Ref<Engine::Renderer> rendererNutStationary2;
    Engine::Ref<Engine::HingeJoint> platformHinge;
    Engine::Ref<Engine::Collider> theCollider;
    bool automaticMovement = false;
    int contacts = 0;
    int wait = 10;
    bool activated = false;

protected:
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

private:
    Vector3 Axis() const override { return Math::right; }
    void Init() override;
    void OnLevelEnablePhysics(bool state) override;
    void OnLevelReset() override;
    void OnFixedUpdate() override;
    bool IsFree() const { return initialized && !automaticMovement; }
    void SetMotor(bool on, float targetVelocity, float force);
};

}  // namespace Vessa
