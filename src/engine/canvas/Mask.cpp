/*
 * Registers the mask and lists its radius as a field.
 */
#include "engine/canvas/Mask.h"

namespace Engine {

REGISTER_COMPONENT(Mask);

void Mask::Describe(Fields& fields) {
    fields("radius", radius);
}

}  // namespace Engine
