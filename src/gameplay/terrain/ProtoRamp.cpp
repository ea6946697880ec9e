/*
 * Only registers the component, whose class adds nothing to LevelPart.
 */
#include "gameplay/terrain/ProtoRamp.h"

namespace Vessa {

REGISTER_COMPONENT(ProtoRamp);

}  // namespace Vessa
