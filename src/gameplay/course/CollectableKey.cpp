/*
 * Registers the key as a component; its behaviour comes from RisingPickup.
 */
#include "gameplay/course/CollectableKey.h"

namespace Vessa {

REGISTER_COMPONENT(CollectableKey);

}  // namespace Vessa
