// The forces by which every actuator steers the ball.
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/game/GameConfig.h"
#include "gameplay/ball/PhysicalSphere.h"

namespace Vessa {
namespace {

/// 15 × atan(40): the attenuator's tangent reaches 40, and the attenuator 0, exactly at the top speed.
constexpr float attenuatorScale = 23.187023f;
// The three attenuator constants depend on one another: scale / steepness is the angle, about
// 1.546 rad, whose tangent is the range. Changing the steepness or the range means working out the
// scale again.
constexpr float attenuatorSteepness = 15.0f;
constexpr float attenuatorRange = 40.0f;
/// Below this speed, in m/s, and this input a drag is taken for finger jitter and mostly ignored.
constexpr float creepSpeed = 0.2f;
constexpr float creepInput = 4.0f;
// The share of the force left at a standstill, so that even a small drag still nudges a resting
// ball.
constexpr float creepShare = 0.02f;
/// The lift of a jetpack drives the vertical speed towards this, in m/s.
constexpr float liftSpeed = 10.0f;
constexpr float liftPerShortfall = 20.0f / 0.6f;  // N for each m/s
constexpr float liftAlongHeading = 1000.0f;       // N·s for each second of step
/// The d-pad's steering fades to half at this speed, in m/s.
constexpr float dPadFadeSpeed = 26.0f;
constexpr float dPadDeadZone = 0.00001f;
// Compared squared, which spares a square root.
constexpr float shortest = 1e-5f;

// Turns the force into a frame whose z axis lies along the relative velocity, fades z there, and
// turns it back. With an attenuator of 0.5, a local force of (3, 0, 4) becomes (3, 0, 2), while
// (3, 0, -4) stays whole, so braking and sideways steering keep their strength at top speed.
Vector3 ConstrainedForce(const PhysicalSphere::Properties& properties, const Vector3& input, float power) {
    const Vector3 force = input * power;
    // A velocity near zero gives no direction to look along, so the world axes stand in.
    const Quaternion frame = Math::SqrLength(properties.relativeVelocity) >= shortest * shortest
                                 ? Math::LookRotation(properties.relativeVelocity, Math::up)
                                 : Math::identity;
    Vector3 local = Math::Inverse(frame) * force;
    // Only pushing along the motion fades towards the top speed.
    if (local.z > 0.0f) local.z *= PhysicalSphere::GetForceAttenuator(properties);
    Vector3 result = frame * local;
    // Both conditions must hold: at 0.1 m/s a small drag keeps 0.12 of its force, but an input of
    // length 4 or more starts the ball from rest with full force.
    if (properties.relativeVelocityMagnitude < creepSpeed && Math::length(input) < creepInput) {
        result *= properties.relativeVelocityMagnitude + creepShare;
    }
    return result;
}

// Scales the force limits by the full handling, not by the speed-dependent value of
// GetHandlingValue.
float HandlingCap(const PhysicalSphere::Properties& properties) {
    return properties.handling / GameConfig::HANDLING_MAX;
}

}  // namespace

float PhysicalSphere::GetGripValue(const Properties& properties) {
    return Math::Clamp01(properties.isOnSlippery ? properties.gripSlippery : properties.gripNormal);
}

// Grows linearly from HANDLING_MIN at rest to the ball's own handling at maxTopSpeed, and stays
// there above it. It divides by maxTopSpeed, not topSpeed, so maxTopSpeed must not be zero.
float PhysicalSphere::GetHandlingValue(const Properties& properties) {
    const float share = Math::Clamp01(properties.relativeVelocityMagnitude / properties.maxTopSpeed);
    return GameConfig::HANDLING_MIN + share * (properties.handling - GameConfig::HANDLING_MIN);
}

float PhysicalSphere::GetForceAttenuator(const Properties& properties) {
    const float measured =
        properties.attenuateByRelativeSpeed ? properties.relativeVelocityMagnitude : properties.velocityMagnitude;
    // The clamp matters: less than 2% above the top speed the angle would pass a quarter turn, the
    // tangent would turn negative and the attenuator would jump above 1.
    const float speed = Math::Clamp(measured, 0.0f, properties.topSpeed);
    // The fade comes late: about 0.98 is left at half the top speed, 0.86 at nine tenths and 0 at
    // the top. Needs a topSpeed above zero.
    return 1.0f - std::tan(attenuatorScale / properties.topSpeed * speed / attenuatorSteepness) / attenuatorRange;
}

Vector3 PhysicalSphere::GetConstrainedForceGround(const Properties& properties, const Vector3& input) {
    return ConstrainedForce(properties, input, GameConfig::FORCE_POWER_GROUND());
}

Vector3 PhysicalSphere::GetConstrainedForceAir(const Properties& properties, const Vector3& input) {
    return ConstrainedForce(properties, input, GameConfig::FORCE_POWER_AIR());
}

void PhysicalSphere::ApplyGroundForce(Properties& properties, const Vector3& input) {
    if (!properties.isOnGround) return;
    const float grip = GetGripValue(properties);
    const float handling = GetHandlingValue(properties);
    const Vector3 force = GetConstrainedForceGround(properties, input);
    Engine::Rigidbody& body = *properties.rigidBody;
    const float limit = GameConfig::FORCE_LIMIT_GROUND * HandlingCap(properties);
    // A grip of 0.75 sends three quarters of the force into the push and a quarter into the spin.
    // The limit caps the push alone; the torque below is not capped.
    body.AddForce(Math::ClampMagnitude(force * (handling * grip), limit));
    // What the grip does not push becomes spin, rolling the ball the way it is pushed.
    if (1.0f - grip > 0.0f) body.AddTorque(Math::cross(Math::up, force * ((1.0f - grip) * handling)));
}

void PhysicalSphere::ApplyAirForce(Properties& properties, const Vector3& input, bool doubled) {
    if (!properties.isInAir) return;
    const float handling = GetHandlingValue(properties);
    // Grip plays no part in the air. Doubling comes before the clamp, so it helps weak pushes but
    // cannot lift a strong one over the limit.
    const Vector3 push = GetConstrainedForceAir(properties, input) * handling * (doubled ? 2.0f : 1.0f);
    Engine::Rigidbody& body = *properties.rigidBody;
    body.AddForce(Math::ClampMagnitude(push, properties.forceLimitAir * HandlingCap(properties)));
    // The spin is taken from the raw input, so it neither fades towards the top speed nor doubles
    // with the push.
    body.AddTorque(Math::cross(Math::up, input * GameConfig::TORQUE_POWER_AIR()) * handling);
}

void PhysicalSphere::ApplyJetpackForce(Properties& properties, const Vector3& input, float multiplier) {
    const float dt = Engine::Time::FixedDeltaTime();
    // In the air the input steers, at twice the handling value. Otherwise the input is ignored and
    // a small force against gravity takes its place.
    const Vector3 steering = properties.isInAir
                                 ? GetConstrainedForceAir(properties, input) * (2.0f * GetHandlingValue(properties))
                                 : -3.0f * Engine::Physics::gravity * dt;
    const Vector3 alongHeading =
        Math::Normalized(Vector3(properties.heading.x, 0.0f, properties.heading.z)) * liftAlongHeading * dt;
    // Proportional to the shortfall: rising at 4 m/s gives 6 × 33.3 = 200 N upwards, 10 m/s gives
    // none, and a faster rise is pushed back down.
    const Vector3 lift{0.0f, (liftSpeed - properties.velocity.y) * liftPerShortfall, 0.0f};
    properties.rigidBody->AddForce((lift + steering + alongHeading) * multiplier);
}

bool PhysicalSphere::HaveDPadInput(const Vector2& input) {
    return std::abs(input.x) > dPadDeadZone || std::abs(input.y) > dPadDeadZone;
}

// Turns the velocity about the ground normal, which keeps the speed and, on a slope, the part of
// the motion along the surface.
void PhysicalSphere::SteerVelocity(Properties& properties, float angle) {
    const Quaternion turn = Math::AngleAxis(angle, properties.groundNormal);
    if (properties.velocityMagnitude > 0.0001f) {
        properties.rigidBody->SetVelocity(turn * properties.rigidBody->Velocity());
    }
    // The heading turns even when the ball rests, so the d-pad can aim it before it moves;
    // DPadAccelerate then pushes along this heading.
    properties.heading = turn * properties.heading;
}

// Turns the spin axis with the motion, so that the ball's roll follows its new direction.
void PhysicalSphere::SteerAngularVelocity(Properties& properties, float angle) {
    if (properties.velocityMagnitude <= 0.0001f) return;
    const Quaternion turn = Math::AngleAxis(angle, properties.groundNormal);
    properties.rigidBody->SetAngularVelocity(turn * properties.rigidBody->AngularVelocity());
}

namespace {

/// The push forward of the d-pad, split by the grip.
void DPadAccelerate(PhysicalSphere::Properties& properties, float input, float acceleration) {
    const float grip = PhysicalSphere::GetGripValue(properties);
    // The attenuator scales input of either sign here, whereas ConstrainedForce fades only the
    // part along the motion.
    const Vector3 force = properties.heading * acceleration * input * PhysicalSphere::GetForceAttenuator(properties);
    properties.rigidBody->AddForce(force * grip);
    if (1.0f - grip > 0.0f) properties.rigidBody->AddTorque(Math::cross(Math::up, force * (1.0f - grip)));
}

}  // namespace

void PhysicalSphere::HandleDPadInputOnGround(Properties& properties, const Vector2& input) {
    if (!properties.isOnGround) return;
    // Clamped because it serves as the weight between each Min and Max tuning value below.
    const float handling = Math::Clamp01(GetHandlingValue(properties));
    // Gives 1 at rest, 0.75 at 13 m/s and 0.5 from 26 m/s upwards, so fast balls turn more gently.
    const float fade = 1.0f - 0.5f * Math::Clamp01(properties.relativeVelocityMagnitude / dPadFadeSpeed);
    const float dt = Engine::Time::FixedDeltaTime();
    const bool slippery = properties.isOnSlippery;
    if (input.x != 0.0f) {
        const float steering =
            slippery ? Math::Lerp(properties.slipperySteeringMin, properties.slipperySteeringMax, handling)
                     : Math::Lerp(properties.groundSteeringMin, properties.groundSteeringMax, handling);
        const float spin =
            slippery
                ? Math::Lerp(properties.slipperySteeringAngularMin, properties.slipperySteeringAngularMax, handling)
                : Math::Lerp(properties.groundSteeringAngularMin, properties.groundSteeringAngularMax, handling);
        // Steering runs before the acceleration below, so that the push follows the heading
        // already turned in this step.
        SteerVelocity(properties, input.x * dt * steering * fade);
        // On slippery ground the turn of the spin keeps its full rate at speed, while the turn of
        // the velocity still fades.
        SteerAngularVelocity(properties, input.x * dt * spin * (slippery ? 1.0f : fade));
    }
    if (input.y != 0.0f) {
        const float acceleration =
            slippery ? Math::Lerp(properties.slipperyAccelerationMin, properties.slipperyAccelerationMax, handling)
                     : Math::Lerp(properties.groundAccelerationMin, properties.groundAccelerationMax, handling);
        DPadAccelerate(properties, input.y, acceleration);
    }
}

void PhysicalSphere::HandleDPadInputInAir(Properties& properties, const Vector2& input) {
    if (!properties.isInAir) return;
    const float handling = Math::Clamp01(GetHandlingValue(properties));
    const float fade = 1.0f - 0.5f * Math::Clamp01(properties.relativeVelocityMagnitude / dPadFadeSpeed);
    const float dt = Engine::Time::FixedDeltaTime();
    if (input.x != 0.0f) {
        SteerVelocity(properties,
                      input.x * dt * Math::Lerp(properties.airSteeringMin, properties.airSteeringMax, handling) * fade);
        // As on slippery ground, the turn of the spin does not fade with speed.
        SteerAngularVelocity(
            properties,
            input.x * dt * Math::Lerp(properties.airSteeringAngularMin, properties.airSteeringAngularMax, handling));
    }
    if (input.y != 0.0f) {
        // The push is still split by GetGripValue in the air, unlike in ApplyAirForce, so the
        // slippery flag still decides which grip counts.
        DPadAccelerate(properties, input.y,
                       Math::Lerp(properties.airAccelerationMin, properties.airAccelerationMax, handling));
    }
}

}  // namespace Vessa
