#pragma once

#include "engine/core/Fields.h"
#include "progress/economy/Skins.h"

namespace Vessa {

/// The skin of each kind of skinned piece: what a course asks for, and what its level gives the pieces.
struct SkinSet {
    SkinsBox skinBoxes{};
    SkinsCrate skinCrates{};
    SkinsWall skinWalls{};
    SkinsSpike skinSpikes{};
    SkinsSlider skinSliders{};
    SkinsHammer skinHammers{};
    SkinsPropeller skinPropellers{};
    SkinsBarrier skinBarriers{};

    /// Under their own names, side by side with the fields of the one that holds them.
    void Describe(Engine::Fields& fields);
};

}  // namespace Vessa
