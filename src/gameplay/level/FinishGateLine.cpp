/*
 * Registers `FinishGateLine` as a component, with no behaviour of its own here.
 */
#include "gameplay/level/FinishGateLine.h"

namespace Vessa {

REGISTER_COMPONENT(FinishGateLine);

}  // namespace Vessa
