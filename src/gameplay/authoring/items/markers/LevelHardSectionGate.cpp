/*
 * Registers the warning arch, which is simply handed over when baked.
 */
#include "gameplay/authoring/items/markers/LevelHardSectionGate.h"

namespace Vessa {

REGISTER_COMPONENT(LevelHardSectionGate);

}  // namespace Vessa
