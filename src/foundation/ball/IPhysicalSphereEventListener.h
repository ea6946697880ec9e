/*
 * Declares the callbacks through which a ball tells gameplay code what it has run into. A listener
 * is registered with IPhysicalSphere's AddSphereEventListener and taken off with
 * RemoveSphereEventListener. The events are pure virtual, so a concrete listener must define them
 * all, with an empty body where it has no interest, and an event added here stops such classes
 * from being created until they define it too.
 */
#pragma once

namespace Engine {
// Declarations are enough here because the events pass these types by reference; a listener that
// looks inside them must include their full headers.
class Collider;
class Rigidbody;
struct Collision;
}  // namespace Engine

namespace Vessa::Shared {

/// Hears what the player's ball touches. The collider is the trigger that it entered or left.
class IPhysicalSphereEventListener {
public:
    virtual ~IPhysicalSphereEventListener() = default;

    virtual void PhysicalSphere_OnBonusLevelTriggerEnter(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnTutorialTriggerEnter(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnCollectableTriggerEnter(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnCoinChestTargetReached(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnKeyTriggerEnter(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnStarTriggerEnter(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnSpawnpointTriggerEnter(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnStartTriggerEnter(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnFinishTriggerEnter(Engine::Collider& collider) = 0;
    // Has no collider because it comes from steering, not from a contact: CheckSphereFirstTouch of
    // IPhysicalSphere reports it.
    virtual void PhysicalSphere_OnSphereFirstTouch() = 0;
    virtual void PhysicalSphere_OnRVTicketTriggerEnter(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnCoinPotTriggerEnter(Engine::Collider& collider) = 0;
    // With both an enter and an exit event, a listener can keep something open while the ball
    // stays inside. Triggers that have only an enter event give no word here of the ball leaving.
    virtual void PhysicalSphere_OnCoinPotTriggerExit(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnCloverLeafTriggerEnter(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnWorldsCardPackTriggerEnter(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnPickGameCardsTriggerEnter(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnPickGameCardsTriggerExit(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnSlotMachineTriggerEnter(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnSlotMachineTriggerExit(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnSeasonCollectItemEnter(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnSeasonCollectPackEnter(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnSeasonCollectPackExit(Engine::Collider& collider) = 0;
    // Carries the whole collision record and a rigid body, the two things that
    // GameCommon::CalculateSphereCollisionIntensity needs to tell how hard the ball struck.
    virtual void PhysicalSphere_OnSphereCollision(const Engine::Collision& collisionInfo,
                                                  Engine::Rigidbody& rigidBody) = 0;
    virtual void PhysicalSphere_OnExplosiveTriggerEnter(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnSpawnpointCollectableTriggerEnter(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnSpawnpointCollectableTriggerExit(Engine::Collider& collider) = 0;
    virtual void PhysicalSphere_OnPowerBombReached(Engine::Collider& collider) = 0;
};

}  // namespace Vessa::Shared
