/*
 * Carries one Rigidbody through the simulation, keeping its true pose apart from the trailing one
 * that the transform shows. Pushes gather between steps. Within a step, BeginStep readies mass and
 * velocities, Accelerate spends the pushes, Advance moves the pose and EndStep judges rest; Show
 * then blends the last two poses for display. Pose changes go through SetPose, which takes the
 * Bullet body and the fixtures along. Other code may move the transform at any time, so
 * AdoptTransform compares it with the last values written and takes over the differences.
 */
#include "engine/physics/simulation/Body.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/World.h"
#include "engine/scene/Transform.h"

namespace Engine::Simulation {
namespace {

constexpr float sleepAfterSeconds = 0.5f;
constexpr float restingSpeed = 0.05f;     // m/s
constexpr float restingSpin = 0.08f;      // rad/s
constexpr float smallestMass = 1e-4f;     // kg
constexpr float shapelessInertia = 0.1f;  // m², for a body without colliders

// Indexes by the enum's value, so ForceMode must keep its four modes numbered from 0.
btVector3& Slot(std::array<btVector3, 4>& pushes, ForceMode mode) {
    return pushes[static_cast<std::size_t>(mode)];
}

/// The impulse of one step, which mass or inertia resists.
btVector3 ImpulseOf(std::array<btVector3, 4>& pushes, float dt) {
    return Slot(pushes, ForceMode::Force) * dt + Slot(pushes, ForceMode::Impulse);
}

btVector3 VelocityChangeOf(std::array<btVector3, 4>& pushes, float dt) {
    return Slot(pushes, ForceMode::Acceleration) * dt + Slot(pushes, ForceMode::VelocityChange);
}

float Retained(float damping, float dt) {
    // Clamped because strong damping would otherwise reverse the motion: a rate of 60 over 0.02 s
    // gives -0.2, which becomes 0.
    return std::max(0.0f, 1.0f - damping * dt);
}

/// Bullet's own integration stops at 47 rad/s, less than a fast ball spins.
btQuaternion Turned(const btQuaternion& rotation, const btVector3& turn) {
    // A turn of zero has no axis to build a quaternion from. Normalizing keeps rounding from
    // piling up over many steps.
    return turn.fuzzyZero() ? rotation : (btQuaternion(turn, turn.length()) * rotation).normalized();
}

/// The shortest turn between two rotations, as its axis times its angle.
btVector3 TurnBetween(const btQuaternion& from, const btQuaternion& to) {
    btQuaternion turn = to * from.inverse();
    // A quaternion and its negative are the same rotation, but a negative w goes the long way:
    // 270° one way becomes 90° the other way.
    if (turn.w() < 0.0f) turn = -turn;
    const btVector3 axis(turn.x(), turn.y(), turn.z());
    return axis.fuzzyZero() ? Splat(0.0f) : axis.normalized() * (2.0f * std::atan2(axis.length(), turn.w()));
}

}  // namespace

Body::Body(Rigidbody& rigidbody) : owner(rigidbody), rigid(0.0f, nullptr, nullptr) {
    rigid.setFlags(0);  // no gyroscopic force
    ClearPushes();
}

Body::~Body() {
    LeaveWorld();
}

void Body::EnterWorld() {
    inWorld = true;
    World::Instance().Add(*this);
    World::Instance().Watch(owner.GetTransform());
    AdoptTransform();
    Wake();
}

// May be called again when already out, as the destructor does after OnDisable.
void Body::LeaveWorld() {
    if (!inWorld) return;
    inWorld = false;
    World::Instance().Remove(*this);
    // Does not call Detach, which would erase from the list that this loop walks.
    for (Fixture* fixture : fixtures) {
        fixture->body = nullptr;
        fixture->Invalidate();
    }
    fixtures.clear();
    Stop();
}

// Attaching a fixture again adds no duplicate but still refreshes the mass. A fixture on another
// body must be detached there first, since only this body's list is changed.
void Body::Attach(Fixture& fixture) {
    if (fixture.body != this) {
        fixture.body = this;
        fixtures.push_back(&fixture);
    }
    massStale = true;
    Wake();
}

void Body::Detach(Fixture& fixture) {
    fixture.body = nullptr;
    std::erase(fixtures, &fixture);
    massStale = true;
    Wake();
}

const Fixture* Body::LoneSphere() const {
    const auto isSolid = [](const Fixture* fixture) { return !fixture->isTrigger; };
    if (std::ranges::count_if(fixtures, isSolid) != 1) return nullptr;
    const Fixture* solid = *std::ranges::find_if(fixtures, isSolid);
    return solid->shape.GetKind() == Shape::Kind::Sphere ? solid : nullptr;
}

bool Body::IsKinematic() const {
    return owner.IsKinematic();
}

bool Body::DetectsCollisions() const {
    return owner.DetectCollisions();
}

void Body::InvalidateAll() {
    massStale = true;
    Wake();
    for (Fixture* fixture : fixtures) fixture->Invalidate();
}

const btVector3& Body::CenterOfMass() {
    RefreshMass();
    return centerOfMass;
}

void Body::RefreshMass() {
    if (!std::exchange(massStale, false)) return;
    float volume = 0.0f;
    btVector3 moment = Splat(0.0f);
    for (const Fixture* fixture : fixtures) {
        if (!fixture->isTrigger) {
            volume += fixture->shape.Volume();
            // Weighs each solid shape's centre by its volume, as if all had one density: volumes 1
            // and 3 at x = 0 and x = 4 balance at x = 3.
            moment += fixture->onBody * fixture->shape.Center() * fixture->shape.Volume();
        }
    }
    const btVector3 middle = volume > 0.0f ? moment / volume : Splat(0.0f);
    centerOfMass = owner.FixedCenterOfMass() ? ToBullet(*owner.FixedCenterOfMass()) : middle;

    btVector3 inertia = Splat(volume > 0.0f ? 0.0f : shapelessInertia);
    for (const Fixture* fixture : fixtures) {
        if (!fixture->isTrigger) {
            const btMatrix3x3& axes = fixture->onBody.getBasis();
            // Turns the shape's own inertia into the body's axes. Only the diagonal is used, as
            // Bullet stores inertia as a vector.
            const btMatrix3x3 own = axes.scaled(fixture->shape.UnitInertia()).timesTranspose(axes);
            const btVector3 arm = fixture->onBody * fixture->shape.Center() - centerOfMass;
            // The parallel axis theorem: an arm of (3, 4, 0) adds (16, 9, 25), the squared
            // distance from each axis.
            const btVector3 offAxis = Splat(arm.length2()) - arm * arm;
            inertia += (btVector3(own[0][0], own[1][1], own[2][2]) + offAxis) * (fixture->shape.Volume() / volume);
        }
    }
    // Mass 0 means immovable to Bullet, which suits a kinematic body; any other is kept just above
    // it.
    const float mass = IsKinematic() ? 0.0f : std::max(owner.Mass(), smallestMass);
    rigid.setMassProps(mass, inertia * mass);
    // Comes after setMassProps, which itself flags a massless body as static.
    rigid.setCollisionFlags(IsKinematic() ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    // The centre of mass may have moved within the body, so Bullet's frame is placed anew for the
    // same pose.
    SetPose(pose);
}

void Body::SetPose(const btTransform& newPose) {
    pose = newPose;
    // Bullet's frame sits at the centre of mass, the pose at the object's origin. Advance converts
    // back.
    rigid.setCenterOfMassTransform(btTransform(pose.getBasis(), pose * centerOfMass));
    for (Fixture* fixture : fixtures) {
        fixture->FollowBody();
        World::Instance().Colliders().Place(*fixture);
    }
}

void Body::AdoptTransform() {
    const Transform& transform = owner.GetTransform();
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    // Exact comparison works because the written values were read back from the transform itself.
    if (position == writtenPosition && rotation == writtenRotation) return;
    // What was not touched keeps its true value, not the trailing one that the transform shows.
    shown = ToBullet(position, rotation);
    SetPose(btTransform(rotation == writtenRotation ? pose.getBasis() : shown.getBasis(),
                        position == writtenPosition ? pose.getOrigin() : shown.getOrigin()));
    // With both ends alike, Show doesn't slide through the jump.
    shownFrom = shownTo = pose;
    writtenPosition = position;
    writtenRotation = rotation;
    destination.reset();
    Wake();
}

void Body::Teleport(const btTransform& newPose) {
    SetPose(newPose);
    shownFrom = shownTo = pose;
    destination.reset();
    WriteTransform(pose);
    for (Fixture* fixture : fixtures) World::Instance().NoteDisplaced(*fixture);
    Wake();
}

void Body::MoveTo(const btTransform& newPose) {
    // Outside the world no step would carry out the move, so it happens at once.
    if (!inWorld) {
        Teleport(newPose);
    } else if (IsKinematic()) {
        destination = newPose;
    } else {
        // The shown poses are left alone, so the transform catches up smoothly over the next step.
        SetPose(newPose);
        Wake();
    }
}

void Body::Push(const btVector3& amount, ForceMode mode) {
    // A push of zero is dropped, so that code which pushes in every step doesn't keep a resting
    // body awake.
    if (inWorld && !IsKinematic() && !amount.isZero()) {
        Slot(pushes, mode) += amount;
        Wake();
    }
}

void Body::Twist(const btVector3& amount, ForceMode mode) {
    if (inWorld && !IsKinematic() && !amount.isZero()) {
        Slot(twists, mode) += amount;
        Wake();
    }
}

void Body::Stop() {
    rigid.setLinearVelocity(Splat(0.0f));
    rigid.setAngularVelocity(Splat(0.0f));
    destination.reset();
    ClearPushes();
}

void Body::ClearPushes() {
    pushes.fill(Splat(0.0f));
    twists.fill(Splat(0.0f));
}

bool Body::IsAsleep() const {
    return restSeconds >= sleepAfterSeconds;
}

bool Body::ShareRest(Body& other) {
    const bool differed = IsAsleep() != other.IsAsleep();
    // Touching bodies rest only together: with 0.6 s and 0.1 s both get 0.1 s, so the sleeper
    // wakes and the result is true.
    restSeconds = other.restSeconds = std::min(restSeconds, other.restSeconds);
    return differed;
}

void Body::BeginStep(float dt) {
    RefreshMass();
    stepStart = pose.getOrigin();
    if (destination) {
        // Gives a kinematic body the speed of its move, for the solver to strike others with: 0.1
        // m in 0.02 s is 5 m/s. It is measured at the centre of mass, so a turn about the origin
        // counts too.
        rigid.setLinearVelocity((*destination * centerOfMass - pose * centerOfMass) / dt);
        rigid.setAngularVelocity(TurnBetween(pose.getRotation(), destination->getRotation()) / dt);
    } else if (!IsMoving()) {
        Stop();
    }
}

void Body::Accelerate(const btVector3& gravity, float dt) {
    const btVector3 moveAxes = ToBullet(owner.moveAxes);
    const btVector3 turnAxes = ToBullet(owner.turnAxes);
    // The factors stop the solver from pushing along held axes; the velocities set below need the
    // same masking by hand.
    rigid.setLinearFactor(moveAxes);
    rigid.setAngularFactor(turnAxes);

    // Only forces and impulses are divided by mass. On 2 kg over 0.02 s, a Force of 10 adds 0.1
    // m/s and an Acceleration of 10 adds 0.2 m/s.
    btVector3 velocity =
        rigid.getLinearVelocity() + ImpulseOf(pushes, dt) * rigid.getInvMass() + VelocityChangeOf(pushes, dt);
    if (owner.useGravity) velocity += gravity * dt;
    const btVector3 spin = rigid.getAngularVelocity() + rigid.getInvInertiaTensorWorld() * ImpulseOf(twists, dt) +
                           VelocityChangeOf(twists, dt);
    rigid.setLinearVelocity(velocity * moveAxes * Retained(owner.linearDamping, dt));
    rigid.setAngularVelocity(spin * turnAxes * Retained(owner.angularDamping, dt));
    CapSpin();
    // Spent pushes are cleared, or they would act again in the next step.
    ClearPushes();
}

void Body::CapSpin() {
    const float spin = rigid.getAngularVelocity().length();
    if (spin > owner.maxAngularVelocity) {
        // Scales the whole vector, which slows the spin without tilting its axis.
        rigid.setAngularVelocity(rigid.getAngularVelocity() * (owner.maxAngularVelocity / spin));
    }
}

void Body::Advance(float dt) {
    if (destination) {
        // Lands exactly on the destination, where integrating the velocity would leave rounding
        // errors.
        SetPose(*destination);
        return;
    }
    // The solver has already pushed this frame out of whatever it overlapped.
    const btTransform& solved = rigid.getCenterOfMassTransform();
    const btQuaternion rotation = Turned(solved.getRotation(), rigid.getAngularVelocity() * dt);
    const btVector3 center = solved.getOrigin() + rigid.getLinearVelocity() * dt;
    // Steps back from the centre of mass to the origin, using the new rotation.
    SetPose(btTransform(rotation, center - quatRotate(rotation, centerOfMass)));
}

void Body::Shift(const btVector3& offset) {
    SetPose(btTransform(pose.getBasis(), pose.getOrigin() + offset));
}

void Body::EndStep(float dt) {
    if (IsAwakeDynamic()) {
        const bool resting =
            rigid.getLinearVelocity().length() < restingSpeed && rigid.getAngularVelocity().length() < restingSpin;
        // Rest must be unbroken: one faster step starts the count again from 0.
        restSeconds = resting ? restSeconds + dt : 0.0f;
    }
    destination.reset();
    // The end of the last step becomes the start of this one, so blending continues without a
    // jump.
    shownFrom = std::exchange(shownTo, pose);
    Show(1.0f);
}

void Body::Show(float fraction) {
    // Takes in moves by other code before they are overwritten below.
    AdoptTransform();
    btTransform wanted = shownTo;
    if (owner.interpolate && fraction < 1.0f && !(shownFrom == shownTo)) {
        const btQuaternion from = shownFrom.getRotation();
        wanted = btTransform(Turned(from, TurnBetween(from, shownTo.getRotation()) * fraction),
                             shownFrom.getOrigin().lerp(shownTo.getOrigin(), fraction));
    }
    if (!(wanted == shown)) WriteTransform(wanted);
}

void Body::WriteTransform(const btTransform& shownPose) {
    const Transform& transform = owner.GetTransform();
    World::Instance().MoveUnwatched(owner, FromBullet(shownPose.getOrigin()), FromBullet(shownPose.getRotation()));
    shown = shownPose;
    // Read back because the transform may return slightly different numbers than it was given,
    // which AdoptTransform would take for a move by other code.
    writtenPosition = transform.Position();
    writtenRotation = transform.Rotation();
}

}  // namespace Engine::Simulation
