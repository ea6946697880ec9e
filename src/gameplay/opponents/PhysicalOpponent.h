#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "foundation/ball/PhysicalSphereProperties.h"
#include "foundation/math/OrientedPoint.h"
#include "foundation/scene/CachedComponent.h"
#include "gameplay/ball/SphereBody.h"

namespace Vessa {

namespace AI {
class AIInputProcessor;
}
namespace Shared {
class VessaTarget;
}
class VisualSphereGameController;

/// A ball that rolls by the player's ball's rules but is steered by an input processor in place of a finger. It
/// writes what it does to its own target, which its view and its processor read, and falls by a rule of its own.
class PhysicalOpponent final : public CachedComponent {
public:
    // The fall: a drop below the height at which it left the ground, more at speed.
    static constexpr float allowedFallDistance = 5.0f;                    // m
    static constexpr float maxAllowedFallDistanceAdjust = 8.0f;           // m more
    static constexpr float speedForMaxAllowedFallDistanceAdjust = 20.0f;  // m/s across the ground

    /// Any opponent fell.
    static inline Engine::Event<PhysicalOpponent&> OnSphereDeath;
    /// Any opponent began to touch something; the body is its own.
    static inline Engine::Event<PhysicalOpponent&, const Engine::Collision&, Engine::Rigidbody&> OnSphereCollision;
    /// Any opponent reached a power bomb.
    static inline Engine::Event<PhysicalOpponent&, Engine::Collider&> OnPowerBombReached;

    /// A new ball named "[PhysicalOpponent] NAME", with its target, collider and body, out of play.
    static PhysicalOpponent& Create(std::string_view name);

    void SetActive(bool active);
    /// Whether it takes its steering; either way what is pending is dropped.
    void SetInteractable(bool state);
    [[nodiscard]] bool IsActive() const { return isActive; }
    [[nodiscard]] bool IsInteractable() const { return isInteractable; }
    /// Drops the pending steering, resets the processor and forgets the contacts.
    void Reset();
    /// At rest, there.
    void SetToPositionAndOrientation(const OrientedPoint& point);
    /// `Reset`, then at rest on the target's spawn point.
    void Respawn();

    [[nodiscard]] Shared::VessaTarget& Target() const { return *vessaTarget; }
    /// Its pace and handling, which its steering may change.
    [[nodiscard]] Shared::PhysicalSphereProperties& Properties() { return properties; }

    /// What it touches now, one record a collider.
    [[nodiscard]] const TelvaneX::ActiveCollisions& Contacts() const { return contacts.Collisions(); }

    /// This ball entered a trigger of that kind. It enters the finish with a push along its motion.
    Engine::Event<Engine::Collider&> OnFinishTriggerEnter;
    Engine::Event<Engine::Collider&> OnSpawnpointTriggerEnter;
    Engine::Event<Engine::Collider&> OnCollectableTriggerEnter;
    Engine::Event<Engine::Collider&> OnKeyTriggerEnter;
    /// Its first steering since it was made or reset has been applied.
    Engine::Event<> OnSphereFirstTouch;

    Engine::Ref<VisualSphereGameController> visualSphere;
    Engine::Ref<AI::AIInputProcessor> inputProcessor;

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;

    void UpdateProperties();
    void UpdateGroundNormal() { contacts.UpdateGroundNormal(*vessaTarget, properties); }
    void PublishToTarget();
    void FallRule();

    Engine::Ref<Shared::VessaTarget> vessaTarget;
    Shared::PhysicalSphereProperties properties;
    SphereContacts contacts;
    SphereAirborne airborne;
    Engine::Ref<Engine::Rigidbody> relativeMovingBody;
    bool linkedOnTemporaryTerrainDisappeared = false;
    bool isActive = false;
    bool isInteractable = false;
    float startFallY = 0.0f;
    float fallDistanceAdjust = 0.0f;
    bool startFallYSet = false;
};

}  // namespace Vessa
