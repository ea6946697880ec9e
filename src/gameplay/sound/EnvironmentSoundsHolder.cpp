/*
 * Describes the music loop and its start points under their names.
 */
#include "gameplay/sound/EnvironmentSoundsHolder.h"

namespace Vessa {

void EnvironmentSoundsHolder::Describe(Engine::Fields& fields) {
    fields("musicLoop", musicLoop)("musicStartPoints", musicStartPoints);
}

}  // namespace Vessa
