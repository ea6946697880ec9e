/*
 * Registers the slot component and adds its number to the fields of its base.
 */
#include "gameplay/machines/pachinko/PachinkoElementTarget.h"

namespace Vessa {

REGISTER_COMPONENT(PachinkoElementTarget);

void PachinkoElementTarget::Describe(Engine::Fields& fields) {
    PachinkoElement::Describe(fields);
    fields("index", index);
}

}  // namespace Vessa
