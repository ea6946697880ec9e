#pragma once

// The warning arch over the way into a hard section.

#include "gameplay/authoring/PointItem.h"

namespace Vessa {

class LevelHardSectionGate final : public PointItem {
public:
    LevelHardSectionGate()
        : PointItem(
              {.label = "Hard Section Gate", .model = "Prefabs/_Level/HardSectionGate", .canHaveLevelSetup = false}) {}

private:
    void Bake() override { HandOver(); }
};

}  // namespace Vessa
