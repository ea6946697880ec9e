#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "foundation/ball/PhysicalSphereProperties.h"
#include "foundation/math/OrientedPoint.h"
#include "foundation/scene/CachedComponent.h"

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

    /// This ball entered a finish or a spawnpoint trigger.
    Engine::Event<Engine::Collider&> OnFinishTriggerEnter;
    Engine::Event<Engine::Collider&> OnSpawnpointTriggerEnter;

    Engine::Ref<VisualSphereGameController> visualSphere;
    Engine::Ref<AI::AIInputProcessor> inputProcessor;

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    void ApplyBodySettings() const;
    void UpdateStates();
    void UpdateProperties();
    void PublishToTarget();
    void FallRule();

    Engine::Ref<Shared::VessaTarget> vessaTarget;
    Shared::PhysicalSphereProperties properties;
    int inAirFrameThreshold = 5;
    int inAirFrameCount = 0;
    int inAirDirection = 0;
    Vector3 inAirPreviousPosition;
    bool isActive = false;
    bool isInteractable = false;
    float startFallY = 0.0f;
    float fallDistanceAdjust = 0.0f;
    bool startFallYSet = false;
};

}  // namespace Vessa
