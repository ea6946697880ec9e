#pragma once

// The roulette wheel that ends a super bonus level. Put it with `frame=level`: its top lies at its origin.

#include "gameplay/authoring/PointItem.h"

namespace Vessa {

class LevelRoullete final : public PointItem {
public:
    LevelRoullete()
        : PointItem({.label = "Roullete", .model = "Prefabs/_Level/Roullete", .canHaveLevelSetup = false}) {}

private:
    void Bake() override;
};

}  // namespace Vessa
