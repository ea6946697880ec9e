/*
 * Registers NoteComponent with the engine through its macro and defines nothing else.
 */
#include "gameplay/environment/NoteComponent.h"

namespace Vessa {

REGISTER_COMPONENT(NoteComponent);

}  // namespace Vessa
