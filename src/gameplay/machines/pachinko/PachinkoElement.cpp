/*
 * Describes the one field that the board's pieces share, their type.
 */
#include "gameplay/machines/pachinko/PachinkoElement.h"

#include "engine/core/Enum.h"

namespace Vessa {

REGISTER_COMPONENT(PachinkoElement);

void PachinkoElement::Describe(Engine::Fields& fields) {
    fields("type", type);
}

}  // namespace Vessa
