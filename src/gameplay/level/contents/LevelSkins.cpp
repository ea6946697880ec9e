#include "gameplay/level/contents/LevelSkins.h"

namespace Vessa {

void LevelSkins::DescribeSkins(Engine::Fields& fields) {
    fields("skinBoxes", skinBoxes)("skinCrates", skinCrates)("skinWalls", skinWalls)("skinSpikes", skinSpikes);
    fields("skinSliders", skinSliders)("skinHammers", skinHammers)("skinPropellers", skinPropellers);
    fields("skinBarriers", skinBarriers);
}

void LevelSkins::CopySkinsFrom(const LevelSkins& other) {
    skinBoxes = other.skinBoxes;
    skinCrates = other.skinCrates;
    skinWalls = other.skinWalls;
    skinSpikes = other.skinSpikes;
    skinSliders = other.skinSliders;
    skinHammers = other.skinHammers;
    skinPropellers = other.skinPropellers;
    skinBarriers = other.skinBarriers;
}

}  // namespace Vessa
