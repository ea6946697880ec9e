#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Vessa {

namespace Shared {
class VessaTarget;
}

class GameObjectRotator;
class SkipDroneDummySphere;
class SkipDroneLeg;
class SkipDroneMover;

/// The little four-legged drone that carries a stuck ball on. Its root eases towards a pose that the current flight
/// phase sets; the body below it tips with the ball's speed, rolls into its turns, sways and bobs; its legs reach for
/// the ball while it holds one, and for their rest points otherwise. Phases come and go as components on its object,
/// one at a time.
class SkipDrone final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    // Each wakes the drone and hands it to a new phase.
    void PlayStartToIdle();
    void PlayIdleOut();
    void PlayIdleToTarget();
    void PlayOutToTarget();
    void PlayTargetOut();

    /// Away, or on its way off the screen.
    [[nodiscard]] bool IsOut() const;
    /// Waiting on the screen, or on its way there.
    [[nodiscard]] bool IsIdle() const;

    /// The point `screenLocation.z` along the game camera's ray through (x, y) as shares of the screen.
    [[nodiscard]] Vector3 GetPositionForScreenLocation(const Vector3& screenLocation) const;
    /// Facing the way the camera looks, with what its pitch and roll changed since the last frame.
    [[nodiscard]] Quaternion GetCameraLookingRotation() const;
    /// Puts the root on its target pose at once.
    void ApplyTargetValues();

    Engine::Ref<Engine::Transform> drone;
    std::array<Engine::Ref<GameObjectRotator>, 4> propellers;
    std::array<Engine::Ref<SkipDroneLeg>, 4> legs;
    std::array<Engine::Ref<Engine::Transform>, 4> legDefaultAnchors;
    Engine::Ref<SkipDroneDummySphere> dummySphere;
    Engine::Ref<Engine::Camera> gameCamera;
    Engine::Ref<Shared::VessaTarget> vessaTarget;
    bool sphereConnected = false;

    Vector3 idleScreenLocation{0.2f, 0.8f, 0.6f};
    float idleScale = 0.1666f;
    float idleHoverScale = 1.0f;
    Vector3 droneEulerOffsetIdle{-25.0f, 0.0f, 0.0f};
    float velocityFactor = 1.0f;  // degrees of forward tilt per m/s of the ball
    float accelerationRL = 0.0f;  // degrees of roll
    Vector3 droneEulerOffsetTarget{15.0f, 0.0f, 0.0f};
    Vector3 droneOffsetTarget{0.0f, 0.4f, 0.0f};
    Engine::Ref<SkipDroneMover> currentMover;
    Vector3 prevCamEuler = Math::zero;
    Vector3 prevHeading = Math::zero;

    // Rates of the root's approach; 0 or less jumps.
    float lerpPosition = 6.0f;
    float lerpRotation = 6.0f;
    float lerpScale = 6.0f;
    Vector3 targetPosition = Math::zero;
    Quaternion targetRotation = Math::identity;
    float targetScale = 1.0f;

    Vector3 targetLocalPosition = Math::zero;
    Quaternion targetLocalRotation = Math::identity;
    float targetLocalScale = 1.0f;
    float bobbingScale = 0.0f;
    float targetBobbingScale = 0.0f;
    float swayScale = 0.0f;
    float targetSwayScale = 0.0f;
    Vector3 targetLocalEulerOffset = Math::zero;
    float lerpLocalPosition = 6.0f;
    float lerpLocalRotation = 6.0f;
    float lerpLocalScale = 6.0f;
    std::array<Vector3, 4> legAnchors{};

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// Runs after the phases have set this frame's targets.
    [[nodiscard]] int ExecutionOrder() const override { return 10; }
    void UpdateLocalMotion(float dt);
    void UpdateLegs(float dt);
    template <class Phase>
    void Play();
};

/// The game's one drone, made on first use and deactivated between flights.
Engine::Ref<SkipDrone> GetSkipDrone();
void ReleaseSkipDrone();

}  // namespace Vessa
