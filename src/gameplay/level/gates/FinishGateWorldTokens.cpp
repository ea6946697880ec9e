#include "gameplay/level/gates/FinishGateWorldTokens.h"

namespace Vessa {

REGISTER_COMPONENT(FinishGateWorldTokens);

}  // namespace Vessa
