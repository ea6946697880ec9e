#pragma once

// Lays out rows of collectables along a path. They are items of their own, each in the level's default setup
// whatever the grid's; the grid leaves nothing in the level.

#include "gameplay/authoring/BackbonePath.h"
#include "gameplay/authoring/items/pickups/LevelCollectable.h"

namespace Vessa {

class LevelCollectableGrid final : public PointItem {
public:
    LevelCollectableGrid() : PointItem({.label = "Collectable Grid"}) {}

    void Describe(Engine::Fields& fields) override;
    void Refresh() override;
    void RefreshGrid();
    /// Keeps one collectable on each grid node, up to the grid's size.
    void RefreshCollectables();

    BackbonePath path;
    CollectableGroups collectableGroup = CollectableGroups::Group0;
    int countLengthways = 2;
    int countWidthways = 1;

private:
    LevelCollectable& CreateCollectable();

    std::vector<BBCurve::BackboneNode> gridNodes;
    std::vector<Engine::Ref<LevelCollectable>> levelCollectables;
};

}  // namespace Vessa
