/*
 * Sends each physics step's input either to the drag steering of a derived actuator or to the
 * d-pad functions of `PhysicalSphere`. `HandleInput` is the one entry, and derived classes call
 * back into `Steer` to apply their drag. The three references of the base are used unchecked, so
 * they must be set before the first step.
 */
#include "gameplay/ball/actuators/PhysicalSphereActuator.h"

#include "foundation/ball/IPhysicalSphere.h"
#include "foundation/game/GameConfig.h"
#include "gameplay/ball/GameInputProcessor.h"
#include "gameplay/ball/PhysicalSphere.h"

namespace Vessa {

void PhysicalSphereActuator::HandleInput(Shared::PhysicalSphereProperties& physicalProperties) {
    // The input waits in the processor until a later step or a reset takes it.
    if (!physicalProperties.allowInput || physicalProperties.autoBraking) return;
    if (GameConfig::INPUT_TYPE == 1) return HandleDragInput(physicalProperties);

    const Vector2 input = inputProcessor->InputContainer();
    if (!PhysicalSphere::HaveDPadInput(input)) return;
    PhysicalSphere::HandleDPadInputOnGround(physicalProperties, input);
    PhysicalSphere::HandleDPadInputInAir(physicalProperties, input);
    physicalSphere->CheckSphereFirstTouch(physicalProperties);
}

bool PhysicalSphereActuator::IsDragUnderway() const {
    return inputProcessor->IsTouchingBall();
}

float PhysicalSphereActuator::DragTime() const {
    return inputProcessor->CurrentDragTime();
}

void PhysicalSphereActuator::Steer(Shared::PhysicalSphereProperties& physicalProperties, const Vector3& input,
                                   bool doubleAirForce) const {
    constexpr float shortest = 1e-5f;
    // Squares are compared to spare the root. An input below the limit, zero included, applies no
    // force and doesn't count as the first touch either.
    if (Math::SqrLength(input) < shortest * shortest) return;
    PhysicalSphere::ApplyGroundForce(physicalProperties, input);
    PhysicalSphere::ApplyAirForce(physicalProperties, input, doubleAirForce);
    physicalSphere->CheckSphereFirstTouch(physicalProperties);
}

}  // namespace Vessa
