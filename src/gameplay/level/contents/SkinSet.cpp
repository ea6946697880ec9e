/*
 * Describes each skin as a field of its own, so a skin added to the set needs an entry here.
 */
#include "gameplay/level/contents/SkinSet.h"

namespace Vessa {

void SkinSet::Describe(Engine::Fields& fields) {
    fields("skinBoxes", skinBoxes)("skinCrates", skinCrates)("skinWalls", skinWalls)("skinSpikes", skinSpikes);
    fields("skinSliders", skinSliders)("skinHammers", skinHammers)("skinPropellers", skinPropellers);
    fields("skinBarriers", skinBarriers);
}

}  // namespace Vessa
