#include "gameplay/terrain/ProtoBox.h"

namespace Vessa {

REGISTER_COMPONENT(ProtoBox);

}  // namespace Vessa
