/*
 * Only registers the gate's component and defines no behaviour here.
 */
#include "gameplay/authoring/items/LevelHardSectionGate.h"

namespace Vessa {

REGISTER_COMPONENT(LevelHardSectionGate);

}  // namespace Vessa
