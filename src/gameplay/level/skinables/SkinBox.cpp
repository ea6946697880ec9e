/*
 * Registers the SkinBox component, and does nothing more than that here.
 */
#include "gameplay/level/skinables/SkinBox.h"

namespace Vessa {

REGISTER_COMPONENT(SkinBox);

}  // namespace Vessa
