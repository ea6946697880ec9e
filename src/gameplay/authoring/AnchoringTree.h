#pragma once

// Repairs, checks and walks the tree of which item hangs on which.

#include "gameplay/authoring/LevelItem.h"

namespace Vessa::AnchoringTree {

using Items = std::vector<Engine::Ref<LevelItem>>;

/// Makes every item's list of children agree with who hangs on it, and logs each repair.
void RepairChildLists(const Items& items);
/// False, with an error, if an item hangs on itself by way of others. The child lists must be in order.
bool CheckForLoops(const Items& items);

Items Roots(const Items& items);

/// The items of one kind that hang under any root: an item's children come before their own.
template <class Item>
std::vector<Engine::Ref<Item>> Descendants(const Items& items) {
    Items all;
    for (const auto& root : Roots(items)) root->GetAnchoredChildrenRecursive(all);
    std::vector<Engine::Ref<Item>> found;
    for (const auto& item : all) {
        if (const auto match = Engine::ComponentCast<Item>(*item)) found.push_back(match);
    }
    return found;
}

}  // namespace Vessa::AnchoringTree
