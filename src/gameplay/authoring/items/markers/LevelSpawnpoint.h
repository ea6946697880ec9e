#pragma once

// A place to come back to after a fall. The level's controller numbers them along the anchoring tree.

#include "gameplay/authoring/PointItem.h"

namespace Vessa {

class LevelSpawnpoint final : public PointItem {
public:
    LevelSpawnpoint() : PointItem({.label = "SP", .model = "Prefabs/_Level/Spawnpoint", .canHaveLevelSetup = false}) {}

    void Describe(Engine::Fields& fields) override;
    void SetSpawnpointNumber(int number);

private:
    std::string Label() const override;
    void RefreshShape() override;
    void Bake() override;

    int spawnpointNumber = 0;
};

}  // namespace Vessa
