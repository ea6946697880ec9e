#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"
#include "gameplay/level/contents/SkinSet.h"

namespace Vessa {

class SkinableBarrier;
class SkinableBox;
class SkinableCrate;
class SkinableHammer;
class SkinablePropeller;
class SkinableSlider;
class SkinableSpike;
class SkinableWall;

/// A level's skinned pieces, kind by kind, and the skin it gives each kind.
class LevelSkins {
public:
    SkinSet skins;

    /// Leaves every skinned piece as it is: only those that keep their own skin show one.
    bool skipSkinablesSetupAtInit = false;

    std::vector<Engine::Ref<SkinableBox>> skinableBoxes;
    std::vector<Engine::Ref<SkinableCrate>> skinableCrates;
    std::vector<Engine::Ref<SkinableWall>> skinableWalls;
    std::vector<Engine::Ref<SkinableSpike>> skinableSpikes;
    std::vector<Engine::Ref<SkinableSlider>> skinableSliders;
    std::vector<Engine::Ref<SkinableHammer>> skinableHammers;
    std::vector<Engine::Ref<SkinablePropeller>> skinablePropellers;
    std::vector<Engine::Ref<SkinableBarrier>> skinableBarriers;

    /// Gives every skinned piece the level's skin for its kind, over the one it keeps.
    void SetupSkinables();
    /// Takes a section's pieces into the lists.
    void AdoptSkinables(const LevelSkins& section);
    void ClearSkinables();

protected:
    ~LevelSkins() = default;

    /// The skins, then the lists.
    void DescribeSkins(Engine::Fields& fields);
};

}  // namespace Vessa
