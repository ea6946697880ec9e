#pragma once

// A place for one collectable of a group. Which kind it gets, if any, is decided for each run.

#include "gameplay/authoring/PointItem.h"
#include "gameplay/pickups/CollectableTypes.h"
#include "progress/economy/CollectableGroups.h"

namespace Vessa {

class CollectableContainer;
class LevelCollectableGrid;

class LevelCollectable final : public PointItem {
public:
    LevelCollectable() : PointItem({.label = "Collectable"}) {}

    void Describe(Engine::Fields& fields) override;
    void Refresh() override;
    void RefreshCollectablePlaceholder();

    CollectableTypes GetCollectableType() const;
    bool GetCollectableVisibility() const;

    CollectableGroups collectableGroup = CollectableGroups::Group0;
    bool inGrid = false;
    Engine::Ref<LevelCollectableGrid> collectableGrid;

private:
    void Update() override;
    void RefreshShape() override;
    void Bake() override;

    /// A grid's collectables go with it.
    bool RemoveIfOrphaned();
    CollectableContainer& Container();
    void RemovePlaceholder();

    CollectableTypes collectablePlaceholderType = CollectableTypes::coin;
};

}  // namespace Vessa
