/*
 * Registers the start piece's component, which has no behaviour of its own.
 */
#include "gameplay/level/ends/StartPlatform.h"

namespace Vessa {

REGISTER_COMPONENT(StartPlatform);

}  // namespace Vessa
