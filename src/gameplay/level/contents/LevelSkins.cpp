/*
 * Hands a level's skins to its skinned pieces, with one list and one skin for each kind.
 * `AdoptSkinables` gathers pieces from sections, and `SetupSkinables` dresses whatever the lists
 * hold at that moment, so pieces adopted later keep their look until it runs again. A new kind
 * needs its line in each of the four methods.
 */
#include "gameplay/level/contents/LevelSkins.h"

#include "gameplay/obstacles/skinned/SkinableBarrier.h"
#include "gameplay/obstacles/skinned/SkinableBox.h"
#include "gameplay/obstacles/skinned/SkinableCrate.h"
#include "gameplay/obstacles/skinned/SkinableHammer.h"
#include "gameplay/obstacles/skinned/SkinablePropeller.h"
#include "gameplay/obstacles/skinned/SkinableSlider.h"
#include "gameplay/obstacles/skinned/SkinableSpike.h"
#include "gameplay/obstacles/skinned/SkinableWall.h"

namespace Vessa {
namespace {

template <class Part>
void Dress(const std::vector<Engine::Ref<Part>>& parts, typename Part::SkinType skin) {
    for (const auto& part : parts) {
        if (!part) continue;
        // Unlocked first, so that a piece which keeps its own skin takes the level's too. It stays
        // unlocked afterwards.
        part->skinLocked = false;
        part->SetSkin(skin);
    }
}

// Copies the refs, so the section keeps its own list. `from` must not be `to` itself: a vector
// can't insert a range of its own elements.
template <class Part>
void Append(std::vector<Engine::Ref<Part>>& to, const std::vector<Engine::Ref<Part>>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

void LevelSkins::DescribeSkins(Engine::Fields& fields) {
    skins.Describe(fields);
    fields("skipSkinablesSetupAtInit", skipSkinablesSetupAtInit);
    fields("skinableBoxes", skinableBoxes)("skinableCrates", skinableCrates)("skinableWalls", skinableWalls);
    fields("skinableSpikes", skinableSpikes)("skinableSliders", skinableSliders)("skinableHammers", skinableHammers);
    fields("skinablePropellers", skinablePropellers)("skinableBarriers", skinableBarriers);
}

// Doesn't look at `skipSkinablesSetupAtInit`; heeding that flag is up to the caller.
void LevelSkins::SetupSkinables() {
    Dress(skinableBoxes, skins.skinBoxes);
    Dress(skinableCrates, skins.skinCrates);
    Dress(skinableWalls, skins.skinWalls);
    Dress(skinableSpikes, skins.skinSpikes);
    Dress(skinableSliders, skins.skinSliders);
    Dress(skinableHammers, skins.skinHammers);
    Dress(skinablePropellers, skins.skinPropellers);
    Dress(skinableBarriers, skins.skinBarriers);
}

void LevelSkins::AdoptSkinables(const LevelSkins& section) {
    Append(skinableBoxes, section.skinableBoxes);
    Append(skinableCrates, section.skinableCrates);
    Append(skinableWalls, section.skinableWalls);
    Append(skinableSpikes, section.skinableSpikes);
    Append(skinableSliders, section.skinableSliders);
    Append(skinableHammers, section.skinableHammers);
    Append(skinablePropellers, section.skinablePropellers);
    Append(skinableBarriers, section.skinableBarriers);
}

void LevelSkins::ClearSkinables() {
    // The lists differ in element type, so a fold over the arguments clears them where a loop
    // could not.
    const auto clear = [](auto&... lists) { (lists.clear(), ...); };
    clear(skinableBoxes, skinableCrates, skinableWalls, skinableSpikes, skinableSliders, skinableHammers,
          skinablePropellers, skinableBarriers);
}

}  // namespace Vessa
