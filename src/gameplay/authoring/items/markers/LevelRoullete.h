#pragma once

// The roulette wheel that ends a super bonus level. Put it with `frame=level`: its top lies at its origin.
// Our wheel is modelled at its full size (7 m across the rim's radius) about the centre of its top, and the super bonus
// courses place it by that point; so it hangs by that one point, with no width or height to scale it by and no
// surfaces at its rim for other items to hang on.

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
