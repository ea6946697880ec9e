#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"
#include "progress/economy/Skins.h"

namespace Vessa {

class SkinableBarrier;
class SkinableBox;
class SkinableCrate;
class SkinableHammer;
class SkinablePropeller;
class SkinableSlider;
class SkinableSpike;
class SkinableWall;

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
    void CopySkinsFrom(const LevelSkins& other);
    /// Takes a section's pieces into the lists.
    void AdoptSkinables(const LevelSkins& section);
    void ClearSkinables();

protected:
    ~LevelSkins() = default;

    /// The skins, then the lists.
    void DescribeSkins(Engine::Fields& fields);
};

}  // namespace Vessa
