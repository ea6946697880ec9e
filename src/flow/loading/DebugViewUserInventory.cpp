/*
 * Copies the player's inventory out of the economy, as a structure and as JSON text, for the
 * inspector to show. Create takes the first copy, and the "Refresh" action replaces it on request,
 * so the view goes stale in between.
 */
#include "flow/loading/DebugViewUserInventory.h"

#include "engine/core/Fields.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"

namespace Vessa {

REGISTER_COMPONENT(DebugViewUserInventory);

void DebugViewUserInventory::Describe(Engine::Fields& fields) {
    fields("userInventory", userInventory)("userInventoryJson", userInventoryJson);
}

void DebugViewUserInventory::DescribeActions(std::vector<Action>& actions) {
    actions.push_back({"Refresh", [this] { Refresh(); }});
}

void DebugViewUserInventory::Refresh() {
    // Without an economy the last copy stays as it was.
    if (!economy) return;
    userInventory = economy->Debug_GetUserInvetory();
    userInventoryJson = economy->GetUserInventoryJson();
}

Engine::Ref<DebugViewUserInventory> DebugViewUserInventory::Create(Engine::Ref<Economy> economy) {
    Engine::SceneObject& object = Engine::SceneObject::Create("DEBUG View User Inventory");
    object.GetTransform().SetAsFirstSibling();
    const Engine::Ref<DebugViewUserInventory> view = object.AddComponent<DebugViewUserInventory>();
    // Set before Refresh, which would otherwise return early and leave the view empty.
    view->economy = std::move(economy);
    view->Refresh();
    return view;
}

}  // namespace Vessa
