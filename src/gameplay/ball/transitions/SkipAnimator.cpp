/*
 * Registers the skip's hop, which starts level with its destination, 50 m behind.
 */
#include "gameplay/ball/transitions/SkipAnimator.h"

namespace Vessa {

REGISTER_COMPONENT(SkipAnimator);

}  // namespace Vessa
