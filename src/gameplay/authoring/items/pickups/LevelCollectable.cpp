/*
 * Shows a placeholder for the collectable while the level is edited and bakes an empty container
 * for play. Kind and visibility are looked up by group in the parent level, so a change there
 * shows at the item's next refresh. Update and Refresh first remove an item whose grid is gone,
 * and go on to the base class only if it stays.
 */
#include "gameplay/authoring/items/pickups/LevelCollectable.h"

#include "foundation/util/Utils.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/items/pickups/LevelCollectableGrid.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"
#include "gameplay/pickups/Collectable.h"
#include "gameplay/pickups/CollectableContainer.h"

namespace Vessa {

REGISTER_COMPONENT(LevelCollectable);

void LevelCollectable::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    fields("collectableGroup", collectableGroup)("inGrid", inGrid)("collectableGrid", collectableGrid);
}

CollectableTypes LevelCollectable::GetCollectableType() const {
    // The group's value is the index, so the level's tables need an entry for each group in use.
    return LevelController::ParentLevel().collectableGroupsTypes.at(static_cast<size_t>(collectableGroup));
}

bool LevelCollectable::GetCollectableVisibility() const {
    return LevelController::ParentLevel().collectableGroupsEnabledStates.at(static_cast<size_t>(collectableGroup));
}

void LevelCollectable::Update() {
    if (!RemoveIfOrphaned()) PointItem::Update();
}

void LevelCollectable::Refresh() {
    if (!RemoveIfOrphaned()) PointItem::Refresh();
}

bool LevelCollectable::RemoveIfOrphaned() {
    // Kept in a local because the item's members must not be read once its object is destroyed.
    // Callers stop on true for the same reason.
    const bool isOrphaned = inGrid && !collectableGrid;
    if (isOrphaned) Engine::DestroyImmediate(Object());
    return isOrphaned;
}

void LevelCollectable::RefreshShape() {
    if (!LevelController::ShowsPreviews()) return;
    RefreshCollectablePlaceholder();
    // Only coins take their materials from the theme.
    if (GetCollectableType() == CollectableTypes::coin) {
        Container().collectableMaterials = ItemMeshes::Of(Theme().coin);
        Container().RefreshMaterials();
    }
}

void LevelCollectable::RefreshCollectablePlaceholder() {
    CollectableContainer& container = Container();
    // Loads again when the group's kind has changed or nothing is there yet. A new item already
    // holds the kind coin, so in a coin group it is the missing collectable that brings the first
    // load.
    if (collectablePlaceholderType != GetCollectableType() || !container.collectable) {
        collectablePlaceholderType = GetCollectableType();
        RemovePlaceholder();
        container.LoadCollectable(collectablePlaceholderType, false);
    }
    if (!container.collectable) return;
    container.collectable->Object().SetActive(GetCollectableVisibility());
    container.collectable->SetAppearanceForGroup(collectableGroup);
}

void LevelCollectable::Bake() {
    HandOver();
    // The placeholder serves editing only. The container stays, and it is what the level lists
    // below.
    RemovePlaceholder();
    CollectableContainer& container = Container();
    container.level = GetLevel();
    container.collectableGroup = collectableGroup;
    container.uniqueID = TelvaneX::Utils::GetUniqueID();
    // Drops the theme's materials that RefreshShape set for the preview.
    container.collectableMaterials.clear();
    GetLevel().collectableContainers.emplace_back(container);
}

CollectableContainer& LevelCollectable::Container() {
    return LevelObject().GetOrAddComponent<CollectableContainer>();
}

void LevelCollectable::RemovePlaceholder() {
    if (const auto placeholder = Container().collectable) Engine::DestroyImmediate(placeholder->Object());
}

}  // namespace Vessa
