/*
 * Turns a ball's rigid body and contacts into the state its target publishes, and holds the ball
 * to the road and below its speed limit. `PhysicalSphereProperties` carries the data between the
 * functions: `ReadSphereMotion` and `UpdateSphereStates` fill it, `PullSphereToGround` and
 * `PublishSphereState` use it, so a physics step has to fill it first. `SphereContacts` keeps its
 * records and `SphereAirborne` its count from step to step, so one instance of each has to serve
 * the same ball throughout.
 */
#include "gameplay/ball/SphereBody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Transform.h"
#include "foundation/game/GameConfig.h"
#include "foundation/game/Layers.h"
#include "foundation/game/Tags.h"

namespace Vessa {

using StatesAir = Shared::VessaTarget::StatesAir;
using GroundType = Shared::VessaTarget::GroundType;

namespace {

// About 8.4 turns a second.
constexpr float maxAngularVelocity = 53.0f;  // rad/s
/// The ground test reaches a little beyond the ball.
constexpr float groundCheckScale = 1.05f;
/// The pull that holds a rolling ball to the road, in m/s² for each m/s, up to `fullPullSpeed`.
constexpr float groundPullPerSpeed = 2.0f;
constexpr float fullPullSpeed = 10.0f;  // m/s

}  // namespace

SphereContacts::SphereContacts() {
    constexpr std::size_t usualContacts = 16;
    cachedCollisions.reserve(usualContacts);
    movingObjectsCollisions.reserve(usualContacts);
}

void SphereContacts::UpdateGroundNormal(Shared::VessaTarget& target, Shared::PhysicalSphereProperties& properties) {
    if (activeCollisions.GetCollisionsCount() == 0) {
        target.groundNormal = Math::up;
        target.groundType = GroundType::TERRAIN;
        return;
    }
    cachedCollisions.clear();
    activeCollisions.GetCollisionsWithLayerMask(Layers::Ground, cachedCollisions);
    // Contacts without ground, such as a moving object alone, leave both the normal and the type
    // as they were. The reset below must therefore stay after this return.
    if (cachedCollisions.empty()) return;
    target.groundNormal = Math::up;
    target.groundType = GroundType::TERRAIN;
    float best = -1.0f;
    for (const Engine::Collision& collision : cachedCollisions) {
        const bool isPipe = collision.collider && collision.collider->CompareTag(Tags::PIPE);
        for (const Engine::ContactPoint& point : collision.Contacts()) {
            const float upward = Math::dot(Math::up, point.normal);
            // For a unit normal this is the cosine of its tilt: 1 on a floor, 0.71 on a slope of
            // 45°, 0 at a wall. A ball on that slope and against a wall takes the slope; on a tie
            // the first contact stays.
            if (upward <= best) continue;
            // A pipe competes with its real normal but hands out straight up. Touched at 0.9 it
            // beats terrain at 0.7, and the ground then counts as level.
            target.groundNormal = isPipe ? Math::up : point.normal;
            target.groundType = isPipe ? GroundType::PIPE : GroundType::TERRAIN;
            best = upward;
        }
    }
    properties.groundNormal = target.groundNormal;
}

Engine::Ref<Engine::Rigidbody> SphereContacts::FindMovingBody() {
    if (activeCollisions.GetCollisionsCount() == 0) return {};
    movingObjectsCollisions.clear();
    activeCollisions.GetCollisionsWithLayerMask(Layers::MovingObjects, movingObjectsCollisions);
    return movingObjectsCollisions.empty() ? Engine::Ref<Engine::Rigidbody>()
                                           : movingObjectsCollisions.front().rigidbody;
}

bool SphereContacts::IsOnSlippery() const {
    return activeCollisions.HasCollisionWithTag(Tags::SLIPPERY);
}

// With the threshold at 5, steps one to five off the ground change neither `isInAir` nor the air
// state; the sixth starts the flight. A single step on the ground ends it and clears the count.
void SphereAirborne::Step(bool isOnGround, const Vector3& position, bool& isInAir, StatesAir& stateAir) {
    if (isOnGround) {
        stateAir = StatesAir::GROUND;
        inAirFrameCount = 0;
        isInAir = false;
    } else {
        ++inAirFrameCount;
    }
    if (inAirFrameCount > inAirFrameThreshold) {
        // The flight starts as a rise, so that a ball already sinking in this very step is turned
        // to descending by the comparison below.
        if (!isInAir) {
            inAirDirection = 1;
            stateAir = StatesAir::AIR_ASCENDING;
        }
        isInAir = true;
        // It never rises again before it lands: a bounce in the air is still the descent.
        const int direction = position.y - inAirPreviousPosition.y >= 0.0f ? 1 : -1;
        if (inAirDirection >= 0 && direction == -1) stateAir = StatesAir::AIR_DESCENDING;
        inAirDirection = direction;
    }
    // Kept on the ground too, so that the first comparison of a flight is with the step just
    // before it.
    inAirPreviousPosition = position;
}

void PrepareSphereBody(Engine::Rigidbody& body) {
    ApplySphereBodySettings(body);
    body.linearDamping = GameConfig::BALL_DRAG;
    body.angularDamping = GameConfig::BALL_DRAG * 3.0f;
}

void ApplySphereBodySettings(Engine::Rigidbody& body) {
    if (body.Mass() != GameConfig::BALL_MASS) body.SetMass(GameConfig::BALL_MASS);
    body.maxAngularVelocity = maxAngularVelocity;
}

void UpdateSphereStates(Shared::PhysicalSphereProperties& properties, const SphereContacts& contacts,
                        SphereAirborne& airborne, const Vector3& position, StatesAir& stateAir) {
    // The ground test is an overlap and needs no contact record: a ball of radius 0.5 m is still
    // on the ground with a gap of just under 2.5 cm. It must come before `Step`, which takes its
    // result.
    properties.isOnGround =
        Engine::Physics::CheckSphere(position, properties.theCollider->Radius() * groundCheckScale, Layers::Ground);
    properties.isOnSlippery = contacts.IsOnSlippery();
    airborne.Step(properties.isOnGround, position, properties.isInAir, stateAir);
}

void PullSphereToGround(const Shared::PhysicalSphereProperties& properties, Engine::Rigidbody& body) {
    if (!properties.isOnGround) return;
    // At 4 m/s the pull is 8 m/s², and from 10 m/s on it stays at 20 m/s². As an acceleration it
    // doesn't depend on the ball's mass.
    const float pull = groundPullPerSpeed * Math::Clamp(properties.velocityMagnitude, 0.0f, fullPullSpeed);
    body.AddForce(Math::down * pull, Engine::ForceMode::Acceleration);
}

void CapSphereSpeed(Engine::Rigidbody& body) {
    if (body.IsKinematic()) return;
    body.SetVelocity(Math::ClampMagnitude(body.Velocity(), GameConfig::VELOCITY_LIMIT));
}

void RestartSphere(const Engine::Transform& transform, SphereContacts& contacts, Shared::VessaTarget& target,
                   Shared::PhysicalSphereProperties& properties) {
    target.position = transform.Position();
    target.rotation = transform.Rotation();
    // Cleared first, so that `UpdateGroundNormal` finds no contacts and sets level terrain on the
    // target.
    contacts.Clear();
    contacts.UpdateGroundNormal(target, properties);
    properties.sphereNotTouched = true;
    target.stateAir = StatesAir::GROUND;
    // The ground limit scaled by the ratio of the two powers: with half the power in the air, the
    // cap is half the ground's.
    properties.forceLimitAir =
        GameConfig::FORCE_LIMIT_GROUND * GameConfig::FORCE_POWER_AIR() / GameConfig::FORCE_POWER_GROUND();
}

void PlaceSphere(Engine::Transform& transform, Shared::PhysicalSphereProperties& properties,
                 const OrientedPoint& point) {
    Engine::Rigidbody& body = *properties.rigidBody;
    if (!body.IsKinematic()) {
        body.SetVelocity(Math::zero);
        body.SetAngularVelocity(Math::zero);
    }
    transform.SetPositionAndRotation(point.position, point.rotation);
    // The pose goes to the transform and the body alike, since `RestartSphere` reads the one and
    // `PublishSphereState` the other.
    body.SetPosition(point.position);
    body.SetRotation(point.rotation);
    properties.heading = point.Forward();
    properties.headingDirection = 1;
}

void ReadSphereMotion(Shared::PhysicalSphereProperties& properties, const Engine::Rigidbody& body,
                      const Engine::Rigidbody* movingBody) {
    properties.velocity = body.Velocity();
    properties.velocityMagnitude = Math::length(properties.velocity);
    properties.angularVelocity = body.AngularVelocity();
    // On a platform moving at 4 m/s, a ball rolling the same way at 6 m/s has a relative speed of
    // 2 m/s. Only the platform's linear velocity counts, not its spin.
    properties.relativeVelocity = movingBody ? properties.velocity - movingBody->Velocity() : properties.velocity;
    properties.relativeVelocityMagnitude = Math::length(properties.relativeVelocity);
}

void PublishSphereState(const Shared::PhysicalSphereProperties& properties, const Engine::Rigidbody& body,
                        bool isOnMovingObject, Shared::VessaTarget& target) {
    target.position = body.Position();
    target.rotation = body.Rotation();
    // Read afresh from the body, so a change made after `ReadSphereMotion`, such as the speed cap,
    // shows here, while the relative velocity is still the one read then.
    target.velocity = body.Velocity();
    target.angularVelocity = properties.angularVelocity;
    target.relativeVelocity = properties.relativeVelocity;
    target.relativeVelocityMagnitude = properties.relativeVelocityMagnitude;
    target.heading = properties.heading;
    target.headingDirection = properties.headingDirection;
    target.velocityMagnitude = Math::length(target.velocity);
    target.velocityHorizontalSqrMagnitude =
        target.velocity.x * target.velocity.x + target.velocity.z * target.velocity.z;
    target.isOnMovingObject = isOnMovingObject;
    target.isOnSlippery = properties.isOnSlippery;
}

}  // namespace Vessa
