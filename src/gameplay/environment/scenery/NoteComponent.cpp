/*
 * Registers the component, whose only content is its text.
 */
#include "gameplay/environment/scenery/NoteComponent.h"

namespace Vessa {

REGISTER_COMPONENT(NoteComponent);

}  // namespace Vessa
