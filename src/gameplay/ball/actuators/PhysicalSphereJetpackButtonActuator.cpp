/*
 * Lifts the ball while `usingJetPack` is set on the target, whether or not a finger is down. This
 * code only clears that flag, once the charge is spent; it is set elsewhere.
 */
#include "gameplay/ball/actuators/PhysicalSphereJetpackButtonActuator.h"

#include "foundation/ball/VessaTarget.h"
#include "gameplay/ball/GameInputProcessor.h"
#include "gameplay/ball/PhysicalSphere.h"

namespace Vessa {

void PhysicalSphereJetpackButtonActuator::HandleDragInput(Shared::PhysicalSphereProperties& physicalProperties) {
    const Vector3 input = inputProcessor->ConsumeVessaInput();
    Shared::VessaTarget& target = *vessaTarget;
    const float dt = Engine::Time::FixedDeltaTime();
    if (target.usingJetPack) {
        if (target.jetpackChargeTimeLeft > 0.0f) {
            target.jetpackChargeTimeLeft -= dt;
            PhysicalSphere::ApplyJetpackForce(physicalProperties, input, 1.0f);
        } else {
            target.usingJetPack = false;
        }
    } else if (physicalProperties.isOnGround) {
        constexpr float refillRate = 0.5f;
        target.jetpackChargeTimeLeft =
            Math::Clamp(target.jetpackChargeTimeLeft + dt * refillRate, 0.0f, target.jetpackChargeTotalTime);
    }
    // The stronger air force is asked for whenever the charge isn't full, so it outlasts the lift
    // until the refill is complete.
    Steer(physicalProperties, input, target.jetpackChargeTimeLeft < target.jetpackChargeTotalTime);
}

}  // namespace Vessa
