#include "gameplay/level/ProtoBox.h"

namespace Vessa {

REGISTER_COMPONENT(ProtoBox);

}  // namespace Vessa
