#pragma once

// A start platform that stays in the level, and the pose at which the ball starts on it.

#include "gameplay/authoring/PointItem.h"

namespace Vessa {

class LevelStart final : public PointItem {
public:
    LevelStart()
        : PointItem(
              {.model = "Prefabs/_Level/LevelStart", .canHaveLevelSetup = false, .olderNames = {"StartPlatform"}}) {}

private:
    void Bake() override;
};

}  // namespace Vessa
