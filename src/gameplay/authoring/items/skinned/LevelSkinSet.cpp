/*
 * Carries a course's choice of skins into its level at the bake.
 */
#include "gameplay/authoring/items/skinned/LevelSkinSet.h"

#include "gameplay/level/Level.h"

namespace Vessa {

REGISTER_COMPONENT(LevelSkinSet);

void LevelSkinSet::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    skins.Describe(fields);
    fields("skipSkinablesSetupAtInit", skipSkinablesSetupAtInit);
}

void LevelSkinSet::Bake() {
    Level& level = GetLevel();
    // Each bake overwrites the level's values, so of two sets the one baked later wins.
    level.skins = skins;
    level.skipSkinablesSetupAtInit = skipSkinablesSetupAtInit;
}

}  // namespace Vessa
