/*
 * Registers the box skin's component; its sizing stands in the header.
 */
#include "gameplay/obstacles/skinned/SkinBox.h"

namespace Vessa {

REGISTER_COMPONENT(SkinBox);

}  // namespace Vessa
