/*
 * Registers `FinishGateWorldTokens` as a component, with no behaviour of its own here.
 */
#include "gameplay/level/FinishGateWorldTokens.h"

namespace Vessa {

REGISTER_COMPONENT(FinishGateWorldTokens);

}  // namespace Vessa
