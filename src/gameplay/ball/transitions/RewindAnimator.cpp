/*
 * Registers the rewind's hop, whose motion comes entirely from SpawnTransition.
 */
#include "gameplay/ball/transitions/RewindAnimator.h"

namespace Vessa {

REGISTER_COMPONENT(RewindAnimator);

}  // namespace Vessa
