/*
 * Hands the course's choice of skins to its level when the item is baked, one set for each kind of
 * piece, along with the switch that skips their setup. A new kind has to be added to both Describe
 * and Bake, or its choice does not reach the level.
 */
#include "gameplay/authoring/items/LevelSkinSet.h"

#include "gameplay/level/Level.h"

namespace Vessa {

REGISTER_COMPONENT(LevelSkinSet);

void LevelSkinSet::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    fields("skinBoxes", skinBoxes)("skinCrates", skinCrates)("skinWalls", skinWalls)("skinSpikes", skinSpikes);
    fields("skinSliders", skinSliders)("skinHammers", skinHammers)("skinPropellers", skinPropellers);
    fields("skinBarriers", skinBarriers)("skipSkinablesSetupAtInit", skipSkinablesSetupAtInit);
}

void LevelSkinSet::Bake() {
    Level& level = GetLevel();
    level.skinBoxes = skinBoxes;
    level.skinCrates = skinCrates;
    level.skinWalls = skinWalls;
    level.skinSpikes = skinSpikes;
    level.skinSliders = skinSliders;
    level.skinHammers = skinHammers;
    level.skinPropellers = skinPropellers;
    level.skinBarriers = skinBarriers;
    level.skipSkinablesSetupAtInit = skipSkinablesSetupAtInit;
}

}  // namespace Vessa
