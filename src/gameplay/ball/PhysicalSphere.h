#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collision.h"
#include "foundation/ball/IPhysicalSphere.h"
#include "foundation/ball/PhysicalSphereProperties.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/scene/CachedComponent.h"
#include "gameplay/ball/SphereBody.h"
#include "gameplay/ball/actuators/IPhysicalSphereActuator.h"

namespace Vessa {

/// The player's ball: it tells ground from air and slippery ground in each physics step, lets the actuator of its
/// mode steer, holds itself to the road, caps its speed, brakes or drives itself when told, writes all of it to its
/// target and reports what it touches to its listeners.
class PhysicalSphere final : public CachedComponent, public Shared::IPhysicalSphere {
public:
    using Properties = Shared::PhysicalSphereProperties;

    void Describe(Engine::Fields& fields) override;

    // The tuning values.
    [[nodiscard]] float MaxTopSpeed() const override { return physicalProperties.maxTopSpeed; }
    void SetMaxTopSpeed(float value) override { physicalProperties.maxTopSpeed = value; }
    [[nodiscard]] float TopSpeed() const override { return physicalProperties.topSpeed; }
    void SetTopSpeed(float value) override { physicalProperties.topSpeed = value; }
    [[nodiscard]] float Handling() const override { return physicalProperties.handling; }
    void SetHandling(float value) override { physicalProperties.handling = value; }
    [[nodiscard]] float JumpPower() const override { return physicalProperties.jumpPower; }
    void SetJumpPower(float value) override { physicalProperties.jumpPower = value; }
    [[nodiscard]] float GripNormal() const override { return physicalProperties.gripNormal; }
    void SetGripNormal(float value) override { physicalProperties.gripNormal = value; }
    [[nodiscard]] float GripSlippery() const override { return physicalProperties.gripSlippery; }
    void SetGripSlippery(float value) override { physicalProperties.gripSlippery = value; }
    [[nodiscard]] bool AllowInput() const override { return physicalProperties.allowInput; }
    void SetAllowInput(bool value) override { physicalProperties.allowInput = value; }

    [[nodiscard]] Engine::SceneObject& GetSceneObject() const override { return Object(); }
    [[nodiscard]] Engine::Ref<GameInputProcessor> InputProcessor() const override { return inputProcessor; }
    void SetInputProcessor(Engine::Ref<GameInputProcessor> processor) override { inputProcessor = processor; }

    void SetActive(bool active) override;
    void SetInteractable(bool state) override;
    [[nodiscard]] bool IsInteractable() const override { return isInteractable; }
    [[nodiscard]] bool IsActive() const { return isActive; }
    void SetPhysicsMode(PhysicsMode newPhysicsMode) override;

    void AddForce(const Vector3& force, Engine::ForceMode mode) override;
    void SetToPositionAndOrientation(const OrientedPoint& positionAndOrientation) override;
    void Reset() override;

    void AutoBrake(bool snap, const OrientedPoint& snapLocation) override;
    void StopAutoBrake() override { physicalProperties.autoBraking = false; }
    void AutoPilot(const Vector3& headingDirection, float headingSpeed) override;
    void AutoPilot(const Vector3& headingDirection, float headingSpeed, const OrientedPoint& snapLocation) override;
    void StopAutoPilot() override { autoPiloting = false; }
    [[nodiscard]] bool IsAutoPiloting() const { return autoPiloting; }

    void AddSphereEventListener(Engine::Ref<Shared::IPhysicalSphereEventListener> listener) override;
    void RemoveSphereEventListener(Engine::Ref<Shared::IPhysicalSphereEventListener> listener) override;
    void CheckSphereFirstTouch(Properties& properties) override;

    [[nodiscard]] const Properties& PhysicalProperties() const { return physicalProperties; }
    /// What it touches now, one record a collider.
    [[nodiscard]] const TelvaneX::ActiveCollisions& Contacts() const { return contacts.Collisions(); }
    [[nodiscard]] Shared::VessaTarget& Target() const { return *vessaTarget; }
    [[nodiscard]] Engine::Rigidbody& Body() const { return *physicalProperties.rigidBody; }
    [[nodiscard]] const IPhysicalSphereActuator* CurrentActuator() const { return currentActuator.get(); }

    // The forces that every actuator applies.
    static float GetGripValue(const Properties& properties);
    static float GetHandlingValue(const Properties& properties);
    static float GetForceAttenuator(const Properties& properties);
    static Vector3 GetConstrainedForceGround(const Properties& properties, const Vector3& input);
    static Vector3 GetConstrainedForceAir(const Properties& properties, const Vector3& input);
    /// The push and spin on the ground, split by the grip; only while on the ground.
    static void ApplyGroundForce(Properties& properties, const Vector3& input);
    /// Only while in the air. `doubled` adds the push twice before its cap.
    static void ApplyAirForce(Properties& properties, const Vector3& input, bool doubled = false);
    /// The lift of a jetpack: towards a rise of 10 m/s, and along the heading.
    static void ApplyJetpackForce(Properties& properties, const Vector3& input, float multiplier);

    // D-pad steering.
    static void HandleDPadInputOnGround(Properties& properties, const Vector2& input);
    static void HandleDPadInputInAir(Properties& properties, const Vector2& input);
    static void SteerVelocity(Properties& properties, float angle);
    static void SteerAngularVelocity(Properties& properties, float angle);
    static bool HaveDPadInput(const Vector2& input);

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnTemporaryTerrainDisappeared(Engine::Collider& collider);

    void ReconfigureActuator();
    void UpdateProperties();
    void PublishToTarget();
    void RunAutoBrake();
    void RunAutoPilot();
    void UpdateGroundNormal() { contacts.UpdateGroundNormal(*vessaTarget, physicalProperties); }

    /// Calls every listener, on a copy of the list, so that a listener may add or remove listeners.
    template <class Call>
    void Notify(Call call);

    Engine::Ref<GameInputProcessor> inputProcessor;
    Engine::Ref<Shared::VessaTarget> vessaTarget;
    Properties physicalProperties;
    std::unique_ptr<IPhysicalSphereActuator> currentActuator;
    /// The one replaced last, kept until the next switch since a switch can come from inside it.
    std::unique_ptr<IPhysicalSphereActuator> retiredActuator;
    PhysicsMode currentPhysicsMode = PhysicsMode::normal;
    SphereContacts contacts;
    SphereAirborne airborne;
    Engine::Ref<Engine::Rigidbody> relativeMovingBody;
    bool isActive = false;
    bool isInteractable = false;

    float autoBrakeLerp = 0.0f;
    float autoBrakeSpeedTarget = 0.0f;  // m/s
    bool autoBrakeSnap = false;
    OrientedPoint autoBrakeSnapLocation = OrientedPoint::zero;
    Vector3 autoBrakeAngularVelocity;
    bool autoPiloting = false;
    bool autoPilotSnap = false;
    OrientedPoint autoPilotSnapLocation = OrientedPoint::zero;
    Vector3 autoPilotHeadingDirection;
    float autoPilotVelocityMagnitude = 0.0f;  // m/s
    float autoPilotLerp = 0.2f;
    /// Spin, in rad/s, for each metre that a snapping brake still moves the ball in a step.
    float angularFactor = 100.0f;

    std::vector<Engine::Ref<Shared::IPhysicalSphereEventListener>> eventListeners;
    /// The copy that a notification walks.
    std::vector<Engine::Ref<Shared::IPhysicalSphereEventListener>> notifiedListeners;
    bool isNotifying = false;
};

}  // namespace Vessa
