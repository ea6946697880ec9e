/*
 * Steers by drag and makes the ball jump when a short, nearly still touch ends on the ground or
 * soon after leaving it. Steering is summed over the steps and judged in the one step where the
 * touch ends, which is found by comparing with `wasTouching` from the step before.
 */
#include "gameplay/ball/actuators/PhysicalSphereJumpActuator.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/ball/PhysicalSphereProperties.h"
#include "gameplay/ball/GameInputProcessor.h"

namespace Vessa {
namespace {

/// After leaving the ground a tap still jumps for this long.
constexpr float coyoteTime = 0.5f;  // s
constexpr float longestTap = 0.3f;  // s
/// A tap whose steering sums to this much is a swipe.
constexpr float longestTapMotion = 20.0f;
constexpr float movedGesture = 5.0f;
constexpr float jumpSpeed = 10.0f;  // m/s

}  // namespace

void PhysicalSphereJumpActuator::HandleDragInput(Shared::PhysicalSphereProperties& physicalProperties) {
    const Vector3 input = inputProcessor->ConsumeVessaInput();
    motionInGesture += input;

    const float now = Engine::Time::Now();
    if (physicalProperties.isOnGround) {
        wasRecentlyOnGround = true;
        wasOnGroundLast = now;
    } else {
        wasRecentlyOnGround = now - wasOnGroundLast < coyoteTime;
    }

    const bool touching = IsDragUnderway();
    if (!wasTouching || touching) {
        didMoveInCurrentGesture = false;
        // In any step but the release the largest float stands in, so the tap test below can't
        // pass.
        motionInGestureMagnitude = std::numeric_limits<float>::max();
    } else {
        motionInGestureMagnitude = Math::length(motionInGesture);
        didMoveInCurrentGesture = motionInGestureMagnitude > movedGesture || didMoveInCurrentGesture;
        motionInGesture = Math::zero;
        Engine::Log::Info("magnitude:{} vector:({}, {}, {})", Math::length(input), input.x, input.y, input.z);
    }

    if (!touching && wasTouching && wasRecentlyOnGround && DragTime() < longestTap &&
        motionInGestureMagnitude < longestTapMotion) {
        // With the divisor below, five sixths of the speed missing to 10 m/s is added: 8.33 m/s at
        // rest, nothing when already rising at 10 m/s, plus a small share against gravity.
        const float rise = (jumpSpeed - physicalProperties.velocity.y) * 20.0f / 0.6f;
        const Vector3 change =
            (Vector3(0.0f, rise, 0.0f) - 3.0f * Engine::Physics::gravity * Engine::Time::FixedDeltaTime()) / 40.0f;
        physicalProperties.rigidBody->AddForce(change, Engine::ForceMode::VelocityChange);
    }

    Steer(physicalProperties, input);
    wasTouching = touching;
}

}  // namespace Vessa
