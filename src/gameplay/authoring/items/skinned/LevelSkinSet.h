#pragma once

// The skins that a course gives its skinned pieces, one for each kind; with `skipSkinablesSetupAtInit`, it gives none,
// and only the pieces that keep their own (`skinLocked`) wear one. Put it anywhere in the course.

#include "gameplay/authoring/PointItem.h"
#include "gameplay/level/contents/SkinSet.h"

namespace Vessa {

class LevelSkinSet final : public PointItem {
public:
    LevelSkinSet() : PointItem({.label = "Skin Set"}) {}
    void Describe(Engine::Fields& fields) override;

    SkinSet skins;
    bool skipSkinablesSetupAtInit = false;

private:
    void Bake() override;
};

}  // namespace Vessa
