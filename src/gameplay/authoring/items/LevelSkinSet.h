#pragma once

// The skins that a course gives its skinned pieces, one for each kind; with `skipSkinablesSetupAtInit`, it gives none,
// and only the pieces that keep their own (`skinLocked`) wear one. Put it anywhere in the course.

#include "gameplay/authoring/PointItem.h"
#include "gameplay/level/contents/LevelSkins.h"

namespace Vessa {

class LevelSkinSet final : public PointItem {
public:
    LevelSkinSet() : PointItem({.label = "Skin Set"}) {}
    void Describe(Engine::Fields& fields) override;

    SkinsBox skinBoxes{};
    SkinsCrate skinCrates{};
    SkinsWall skinWalls{};
    SkinsSpike skinSpikes{};
    SkinsSlider skinSliders{};
    SkinsHammer skinHammers{};
    SkinsPropeller skinPropellers{};
    SkinsBarrier skinBarriers{};
    bool skipSkinablesSetupAtInit = false;

private:
    void Bake() override;
};

}  // namespace Vessa
