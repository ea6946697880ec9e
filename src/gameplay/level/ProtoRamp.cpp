#include "gameplay/level/ProtoRamp.h"

namespace Vessa {

REGISTER_COMPONENT(ProtoRamp);

}  // namespace Vessa
