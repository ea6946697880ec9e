#pragma once

#include "engine/core/Fields.h"
#include "progress/economy/Skins.h"

namespace Vessa {

/// The skin that a level gives to every skinned piece of each kind.
class LevelSkins {
public:
    SkinsBox skinBoxes{};
    SkinsCrate skinCrates{};
    SkinsWall skinWalls{};
    SkinsSpike skinSpikes{};
    SkinsSlider skinSliders{};
    SkinsHammer skinHammers{};
    SkinsPropeller skinPropellers{};
    SkinsBarrier skinBarriers{};

    // TODO(skinables): the eight lists of pieces (skinableBoxes ... skinableBarriers); describe them, clear them in
    // Level::PrepareForGame, append the sections' in CompositeLevel::AdoptContents and dress them in SetupSkinables.
    bool skipSkinablesSetupAtInit = false;

    void SetupSkinables() {}
    void CopySkinsFrom(const LevelSkins& other);

protected:
    ~LevelSkins() = default;

    void DescribeSkins(Engine::Fields& fields);
};

}  // namespace Vessa
