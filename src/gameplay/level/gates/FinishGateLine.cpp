/*
 * Registers the gate's trigger; its one method only forwards the collider.
 */
#include "gameplay/level/gates/FinishGateLine.h"

namespace Vessa {

REGISTER_COMPONENT(FinishGateLine);

}  // namespace Vessa
