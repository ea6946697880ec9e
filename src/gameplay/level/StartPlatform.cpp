/*
 * Registers StartPlatform as a component and adds no method bodies.
 */
#include "gameplay/level/StartPlatform.h"

namespace Vessa {

REGISTER_COMPONENT(StartPlatform);

}  // namespace Vessa
