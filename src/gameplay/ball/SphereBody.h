#pragma once

#include <vector>

#include "engine/physics/Collision.h"
#include "foundation/ball/ActiveCollisions.h"
#include "foundation/ball/PhysicalSphereProperties.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/math/OrientedPoint.h"

// The rules that every rolling ball follows, whoever steers it: what it touches, when it is in the air, and what it
// writes to its target.
namespace Vessa {

/// What a ball touches, one record a collider, and what follows from that: the ground normal under it, slippery
/// ground, and the moving body it rides. The lists that the queries fill are its own and reused, so that a physics
/// step allocates nothing for them.
class SphereContacts {
public:
    SphereContacts();

    /// A beginning contact; a collider already known keeps its record.
    void Begin(const Engine::Collision& collision) { activeCollisions.TryToAddCollision(collision, false); }
    /// A continuing contact replaces its collider's record.
    void Continue(const Engine::Collision& collision) { activeCollisions.TryToAddCollision(collision, true); }
    void End(const Engine::Collision& collision) { activeCollisions.TryToRemoveCollision(collision); }
    void Forget(const Engine::Collider& collider) { activeCollisions.TryToRemoveCollisionCollider(&collider); }
    void Clear() { activeCollisions.RemoveAllCollisions(); }

    /// Touching nothing, the ground is level terrain; touching no ground, the last normal stays. Otherwise the most
    /// upward contact wins, and a pipe counts as level ground of its own type. The properties keep the last normal of
    /// ground touched, which the air steering turns about.
    void UpdateGroundNormal(Shared::VessaTarget& target, Shared::PhysicalSphereProperties& properties);
    /// The body of the first contact among the moving objects, if any.
    [[nodiscard]] Engine::Ref<Engine::Rigidbody> FindMovingBody();
    [[nodiscard]] bool IsOnSlippery() const;

    [[nodiscard]] const TelvaneX::ActiveCollisions& Collisions() const { return activeCollisions; }

private:
    TelvaneX::ActiveCollisions activeCollisions;
    std::vector<Engine::Collision> cachedCollisions;
    std::vector<Engine::Collision> movingObjectsCollisions;
};

/// The count of physics steps off the ground by which a ball tells a bump from a flight, and whether the flight
/// still rises.
class SphereAirborne {
public:
    /// One physics step: updates `isInAir` and the target's air state from the ground test and the ball's place.
    void Step(bool isOnGround, const Vector3& position, bool& isInAir, Shared::VessaTarget::StatesAir& stateAir);

    /// Steps off the ground that are still a bump.
    int inAirFrameThreshold = 5;
    int inAirFrameCount = 0;
    int inAirDirection = 0;
    Vector3 inAirPreviousPosition;
};

/// The body every ball has from the start: its mass, its damping and the cap of its spin.
void PrepareSphereBody(Engine::Rigidbody& body);
/// Its mass and the cap of its spin again, which anything may have changed since the last physics step.
void ApplySphereBodySettings(Engine::Rigidbody& body);

/// One physics step's ground test, a little beyond the ball, and what follows: slippery ground and the air state.
void UpdateSphereStates(Shared::PhysicalSphereProperties& properties, const SphereContacts& contacts,
                        SphereAirborne& airborne, const Vector3& position, Shared::VessaTarget::StatesAir& stateAir);

/// On the ground, the pull that holds a rolling ball to the road, the stronger the faster it rolls.
void PullSphereToGround(const Shared::PhysicalSphereProperties& properties, Engine::Rigidbody& body);
/// No ball goes faster than `GameConfig::VELOCITY_LIMIT`.
void CapSphereSpeed(Engine::Rigidbody& body);

/// What a reset restarts on every ball: its pose on the target as its transform has it, no contacts and so level
/// terrain under it, untouched and on the ground, and the cap of its air force, the same in every sensitivity.
void RestartSphere(const Engine::Transform& transform, SphereContacts& contacts, Shared::VessaTarget& target,
                   Shared::PhysicalSphereProperties& properties);

/// At rest at `point`, heading along its forward.
void PlaceSphere(Engine::Transform& transform, Shared::PhysicalSphereProperties& properties,
                 const OrientedPoint& point);

/// Velocity, speed and spin from the body, and the velocity over the moving body underneath when there is one.
void ReadSphereMotion(Shared::PhysicalSphereProperties& properties, const Engine::Rigidbody& body,
                      const Engine::Rigidbody* movingBody);

/// Writes the ball's pose, motion and ground to its target, as its view, camera and steering read them.
void PublishSphereState(const Shared::PhysicalSphereProperties& properties, const Engine::Rigidbody& body,
                        bool isOnMovingObject, Shared::VessaTarget& target);

}  // namespace Vessa
