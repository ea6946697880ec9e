/*
 * Hands the wheel over when baked and links its `Roullete` component.
 */
#include "gameplay/authoring/items/markers/LevelRoullete.h"

#include "gameplay/machines/Roullete.h"

namespace Vessa {

REGISTER_COMPONENT(LevelRoullete);

void LevelRoullete::Bake() {
    Link<Roullete>(HandOver());
}

}  // namespace Vessa
