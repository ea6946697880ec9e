/*
 * Fills a path with rows of collectables and keeps them in step with it. Refresh first works out
 * the nodes, in the grid's own frame, and then matches the list of items to them. The items are
 * siblings of the grid, not children, and each holds a reference back to it.
 */
#include "gameplay/authoring/items/pickups/LevelCollectableGrid.h"

namespace Vessa {

REGISTER_COMPONENT(LevelCollectableGrid);

void LevelCollectableGrid::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    path.Describe(fields);
    fields("collectableGroup", collectableGroup)("countLengthways", countLengthways)("countWidthways", countWidthways);
    fields("levelCollectables", levelCollectables);
}

void LevelCollectableGrid::Refresh() {
    PointItem::Refresh();
    RefreshGrid();
    RefreshCollectables();
}

void LevelCollectableGrid::RefreshGrid() {
    // If the path reports no refresh, the nodes from last time stay in use.
    if (!path.RefreshPath(Name())) return;
    gridNodes.clear();
    for (const BBCurve::BackboneNode& row : path.SplitEach(countLengthways - 1)) {
        for (int column = 0; column < countWidthways; ++column) {
            // Runs from 0 to 1 over the row. Three columns on a width of 4 give 0, 0.5 and 1, so
            // offsets of -2, 0 and 2; a single column stands in the middle.
            const float across =
                countWidthways > 1 ? static_cast<float>(column) / static_cast<float>(countWidthways - 1) : 0.5f;
            gridNodes.emplace_back(row).position = row.TransformPoint(Math::right * row.width * (across - 0.5f));
        }
    }
}

void LevelCollectableGrid::RefreshCollectables() {
    // A copy of a grid lists the collectables of its original.
    std::erase_if(levelCollectables, [&](const LevelCollectable* item) {
        // These entries are dropped before the counts are compared, so a copied grid makes its own
        // items and does not destroy those of the original.
        return !item || !item->inGrid || item->collectableGrid != this;
    });
    // Never more than there are nodes, and a negative product counts as none.
    const size_t count = std::min(gridNodes.size(), static_cast<size_t>(std::max(countLengthways * countWidthways, 0)));
    if (levelCollectables.size() != count) {
        for (const auto& item : std::exchange(levelCollectables, {})) Engine::DestroyImmediate(item->Object());
        while (levelCollectables.size() < count) levelCollectables.emplace_back(CreateCollectable());
    }
    for (size_t i = 0; i < count; ++i) {
        LevelCollectable& item = *levelCollectables[i];
        item.collectableGroup = collectableGroup;
        item.SetParentAchoringPoint(this, 0, {}, false, false);
        item.SetPosition(GetTransform().TransformPoint(gridNodes[i].position), EditSpace::World);
        item.SetRotation(GetTransform().Rotation() * gridNodes[i].rotation * Math::Euler(-90.0f, 0.0f, 0.0f),
                         EditSpace::World);
        // Comes last, as the placeholder is chosen by the group set above.
        item.Refresh();
    }
}

LevelCollectable& LevelCollectableGrid::CreateCollectable() {
    return Engine::SceneObject::Create({}, GetTransform().Parent())
        .AddComponent<LevelCollectable>([&](LevelCollectable& item) {
            // Both are set together: an item in a grid with no reference to it would remove itself
            // at its next update.
            item.inGrid = true;
            item.collectableGrid = this;
        });
}

}  // namespace Vessa
