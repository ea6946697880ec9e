#pragma once

#include <string>

#include "engine/gui/NamedActions.h"
#include "engine/scene/Component.h"
#include "progress/economy/Economy.h"
#include "progress/economy/UserInventory.h"

namespace Vessa {

/// Holds the economy and a copy of the player's inventory for the inspector to show; it has no behaviour of its own.
/// Where a scene editor would open the economy in place, the inspector's "Refresh" copies its inventory here.
class DebugViewUserInventory final : public Engine::Component, public Engine::Gui::NamedActions {
public:
    void Describe(Engine::Fields& fields) override;
    void DescribeActions(std::vector<Action>& actions) override;
    void Refresh();

    /// Makes "DEBUG View User Inventory" first among the root objects, with this view of `economy`.
    static Engine::Ref<DebugViewUserInventory> Create(Engine::Ref<Economy> economy);

    Engine::Ref<Economy> economy;
    UserInventory userInventory;
    std::string userInventoryJson;
};

}  // namespace Vessa
