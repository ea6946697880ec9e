#pragma once

// The chest that ends a hard section: reaching it pays and takes the ball back to the main course.

#include "gameplay/authoring/PointItem.h"

namespace Vessa {

class LevelCoinChest final : public PointItem {
public:
    LevelCoinChest()
        : PointItem({.label = "CoinChestTarget", .model = "Prefabs/_Level/CoinChest", .canHaveLevelSetup = false}) {}

private:
    void Bake() override;
};

}  // namespace Vessa
