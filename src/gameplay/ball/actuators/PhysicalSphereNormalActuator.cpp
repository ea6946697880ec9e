/*
 * Passes the input it consumes from the processor straight to the base class's steering, with no
 * jump.
 */
#include "gameplay/ball/actuators/PhysicalSphereNormalActuator.h"

#include "gameplay/ball/GameInputProcessor.h"

namespace Vessa {

void PhysicalSphereNormalActuator::HandleDragInput(Shared::PhysicalSphereProperties& physicalProperties) {
    Steer(physicalProperties, inputProcessor->ConsumeVessaInput());
}

}  // namespace Vessa
