#pragma once

#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Light;
}  // namespace Engine

namespace Vessa::OldBall {

enum class CameraHorizontalFollowMode { normal = 0, fix = 1, slow = 2 };

/// The old ball's camera, on the object "Z Camera": it orbits a focus point at a yaw, a pitch, a distance and a
/// height, each following its target at its own rate. It rises for flights, swings to the side in slow motion, frames
/// respawns and gates, shakes after hard knocks, and turns the sun with its yaw.
class OrbitCamera final : public Engine::Component {
public:
    /// The object "Z Camera"'s; logs a line when there is none.
    static Engine::Ref<OrbitCamera> GetInstance();

    /// The unsigned angle in degrees, 0 for vectors with almost no length.
    static float Angle(const Vector3& a, const Vector3& b);
    /// Of a direction's horizontal part, from +z, in 0..360.
    static float Yaw(const Vector3& direction);
    static float ClampAngle(float angle, float min, float max);
    static float NormalizeAngle(float angle);

    void Describe(Engine::Fields& fields) override;

    void Enable(bool enable);
    void UpdateCamera();

    void SwitchToAirView();
    void EndAirView();
    void SwitchToLateralView();
    void EndLateralView();
    void SetForGameStart();

    void CustomBehaviourWatchSpawnPoint();
    void CustomBehaviourGateOpenStart(const Engine::Transform& gate);
    void CustomBehaviourGateOpenEnd();
    void CustomBehaviourOnBallResetStart();
    void CustomBehaviourOnBallResetEnd();
    void CustomBehaviourOnBallResetStartDelayed(float delay);
    void CustomBehaviourOnBallResetEndDelayed(float delay);
    void CustomBehaviourEndAll(float useAcceleration);
    void ResetCustomValues();

    void UpdateCurrentValues();
    void ApplyTargetValues();
    void ApplyCustomValues();
    void SetDefaultLerpFactors();

    void Shake(float shakeDuration, float shakeMagnitude);

    void OnCameraViewTriggerEnter(CameraHorizontalFollowMode viewType, const Engine::Transform& trigger);
    void OnCameraViewTriggerExit(CameraHorizontalFollowMode viewType, const Engine::Transform& trigger);
    void OnGameFreeze();
    void OnGameUnfreeze() { freezed = false; }
    Engine::Routine RenderOnce();

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Light> light;
    Engine::Ref<Engine::SceneObject> target;

    Vector3 targetPosition{0.0f};
    float angleHorizontal = 0.0f;
    float angleVertical = 25.0f;
    float distance = 50.0f;
    float height = 1.0f;
    Vector3 currentTargetPosition{0.0f};
    float currentAngleHorizontal = 0.0f;
    float currentAngleVertical = 0.0f;
    float currentDistance = 0.0f;
    float currentHeight = 0.0f;
    bool lerpUpdate = true;
    float lerpFactorTargetPosition = 6.0f;
    float lerpFactorAngleHorizontal = 6.0f;
    float lerpFactorAngleVertical = 6.0f;
    float lerpFactorDistance = 6.0f;
    float lerpFactorHeight = 1.0f;
    float acceleration = 1.0f;
    bool lateralView = false;
    bool inAirView = false;
    bool inAirViewAscending = true;
    bool lockVertical = false;
    bool freezed = false;
    float timeStart = 0.0f;
    float timeLimit = 0.0f;
    CameraHorizontalFollowMode horizontalFollow = CameraHorizontalFollowMode::normal;
    Vector3 targetDirection = Math::forward;
    std::string customBehaviour;
    Vector3 customTargetDirection = Math::forward;
    Engine::Ref<Engine::SceneObject> customTarget;
    float customAngleHorizontal = 0.0f;
    float customAngleVertical = 0.0f;
    float customDistance = 0.0f;
    float customHeight = 0.0f;
    Vector3 customBallInitPos{0.0f};
    bool shaking = false;

    /// One pass of the late step with this frame time, for the late step and for tests.
    void Follow(float dt);

private:
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;
    [[nodiscard]] int ExecutionOrder() const override { return 1000; }

    void OnBallLiftOff();
    void OnBallLanded();
    void OnBallInAirPeaked();
    void OnBallReset();
    void FollowTargets(float dt);
    void EaseTimeScale() const;
    Engine::Routine ShakeCo(float duration, float magnitude);
    Engine::Routine CallAfter(float delay, void (OrbitCamera::*method)());
    [[nodiscard]] float TargetVerticalVelocity() const;
    [[nodiscard]] float TargetSpeed() const;

    Engine::RandomGenerator shakeRandom{7};
};

}  // namespace Vessa::OldBall
