#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ForceMode.h"

namespace Engine {
class Rigidbody;
}

namespace Engine::Simulation {

struct Fixture;

/// A rigid body as the simulation sees it: its true pose, which its transform trails, its velocities and pending
/// pushes.
class Body {
public:
    explicit Body(Rigidbody& rigidbody);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    void EnterWorld();
    void LeaveWorld();
    [[nodiscard]] bool IsInWorld() const { return inWorld; }

    void Attach(Fixture& fixture);
    void Detach(Fixture& fixture);
    [[nodiscard]] std::span<Fixture* const> Fixtures() const { return fixtures; }
    /// Its only solid fixture, if that is a sphere.
    [[nodiscard]] const Fixture* LoneSphere() const;

    [[nodiscard]] Rigidbody& Owner() const { return owner; }
    btRigidBody& Rigid() { return rigid; }
    [[nodiscard]] const btRigidBody& Rigid() const { return rigid; }
    [[nodiscard]] bool IsKinematic() const;
    [[nodiscard]] bool DetectsCollisions() const;

    void InvalidateMass() { massStale = true; }
    /// Also has the fixtures' contacts looked at again.
    void InvalidateAll();
    /// In the body's own axes, from its origin.
    const btVector3& CenterOfMass();

    [[nodiscard]] const btTransform& Pose() const { return pose; }
    /// Jumps to wherever someone else has moved the transform.
    void AdoptTransform();
    void Teleport(const btTransform& newPose);
    /// Where the next step will have left a move.
    [[nodiscard]] btTransform Destination() const { return destination.value_or(pose); }
    void MoveTo(const btTransform& newPose);
    /// How far its origin went in the last step.
    [[nodiscard]] btVector3 LastTravel() const { return pose.getOrigin() - stepStart; }

    void Push(const btVector3& amount, ForceMode mode);
    void Twist(const btVector3& amount, ForceMode mode);
    void Stop();

    void Wake() { restSeconds = 0.0f; }
    [[nodiscard]] bool IsAsleep() const;
    [[nodiscard]] bool IsAwakeDynamic() const { return !IsKinematic() && !IsAsleep(); }
    [[nodiscard]] bool IsMoving() const { return destination || IsAwakeDynamic(); }
    /// Bodies that lean on each other sleep and wake together. True when one of the two was woken.
    bool ShareRest(Body& other);

    // A step, in order.
    void BeginStep(float dt);
    void Accelerate(const btVector3& gravity, float dt);
    void Advance(float dt);
    void Shift(const btVector3& offset);
    void EndStep(float dt);

    /// Puts the transform at a fraction of the way through the last step.
    void Show(float fraction);

private:
    using Pushes = std::array<btVector3, 4>;  // by ForceMode

    void RefreshMass();
    void SetPose(const btTransform& newPose);
    void CapSpin();
    void ClearPushes();
    void WriteTransform(const btTransform& shownPose);

    Rigidbody& owner;
    btRigidBody rigid;
    std::vector<Fixture*> fixtures;
    btVector3 centerOfMass{0, 0, 0};
    btTransform pose = btTransform::getIdentity();
    std::optional<btTransform> destination;
    btVector3 stepStart{0, 0, 0};
    Pushes pushes;
    Pushes twists;
    float restSeconds = 0.0f;

    btTransform shownFrom = pose;
    btTransform shownTo = pose;
    btTransform shown = pose;
    // As the transform read back after our last write: any difference is someone else's doing.
    std::optional<Vector3> writtenPosition;
    std::optional<Quaternion> writtenRotation;

    bool inWorld = false;
    bool massStale = true;
};

}  // namespace Engine::Simulation
