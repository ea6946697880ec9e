/*
 * Registers the restart button and adds its tickets display to the fields it describes.
 */
#include "flow/run/ButtonRestartRace.h"

#include "ui/displays/CoinsDisplay.h"

namespace Vessa {

REGISTER_COMPONENT(ButtonRestartRace);

void ButtonRestartRace::Describe(Engine::Fields& fields) {
    UIButtonShine::Describe(fields);
    fields("ticketsDisplay", ticketsDisplay);
}

}  // namespace Vessa
