#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Vessa {

namespace Shared {
class VessaTarget;
}

class SkipDrone;

/// One phase of the skip drone's flight: a component on the drone's object that sets the drone's targets over time.
/// Adding one takes the drone over from the phase before it, which is destroyed.
class SkipDroneMover : public Engine::Component {
public:
    void StopAni();

    Engine::Ref<SkipDrone> skipDrone;
    Engine::Tween ani;
    Vector3 idleScreenLocation{0.2f, 0.83f, 0.6f};
    float idleScale = 0.13f;
    float idleBobbingScale = 0.06f;
    float idleSwayScale = 0.15f;
    Vector3 droneEulerOffsetIdle{-30.0f, 0.0f, 0.0f};
    Vector3 droneEulerOffsetTarget{15.0f, 0.0f, 0.0f};
    Vector3 droneOffsetTarget{0.0f, 0.666f, 0.0f};

    [[nodiscard]] Engine::Ref<Engine::Camera> gameCamera() const;
    [[nodiscard]] Engine::Ref<Shared::VessaTarget> vessaTarget() const;

protected:
    /// What the phase does as it takes over, with `skipDrone` set.
    virtual void Begin() = 0;
    /// Each frame after the updates, before the drone moves.
    virtual void Follow() {}

    /// A sequence of this phase that stands still in a pause.
    Engine::Tween& Sequence() { return ani.Start(*this).ScaledTime(); }
    /// The pose at the ball, looking along its heading with the world's up.
    [[nodiscard]] Vector3 AtBall(const Vector3& offset) const;
    [[nodiscard]] Quaternion BallRotation() const;
    /// The bobbing and sway die away and the root takes its targets at once.
    void StillAndJumping();
    void SetTarget(const Vector3& position, const Quaternion& rotation, float scale);
    [[nodiscard]] Vector3 ScreenPoint(const Vector3& screenLocation) const;
    void DeactivateDrone();

private:
    void Awake() final;
    void OnDestroy() final { StopAni(); }
    void LateUpdate() final;
    [[nodiscard]] int ExecutionOrder() const final { return 5; }
};

}  // namespace Vessa
