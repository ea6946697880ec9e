#include "gameplay/authoring/AnchoringTree.h"

namespace Vessa::AnchoringTree {
namespace {

namespace Log = Engine::Log;

/// Logs why an entry does not belong in the list, if it doesn't.
bool IsStray(const LevelItem& parent, const LevelItem* child, const std::vector<const LevelItem*>& seen) {
    if (!child) {
        Log::Info(" > Warning : parent '{}' has NULL child (fixed)", parent.Name());
    } else if (child->anchorParent != &parent) {
        Log::Info(" > Warning : child '{}' of '{}' has different parent: '{}' (fixed)", child->Name(), parent.Name(),
                  child->anchorParent ? child->anchorParent->Name() : "none");
    } else if (std::ranges::find(seen, child) != seen.end()) {
        Log::Info(" > Warning : child '{}' of '{}' is referenced twice in parent's children list (fixed)",
                  child->Name(), parent.Name());
    } else {
        return false;
    }
    return true;
}

}  // namespace

void RepairChildLists(const Items& items) {
    for (LevelItem* item : items) {
        if (item->anchorParent && !item->anchorParent->HasChild(item)) {
            Log::Info(" > Warning : parent '{}' does not know child '{}' (fixed)", item->anchorParent->Name(),
                      item->Name());
            item->anchorParent->AddAnchoredChild(item);
        }
        std::vector<const LevelItem*> seen;
        for (const LevelItem* child : item->GetAnchoredChildren()) {
            if (IsStray(*item, child, seen)) item->RemoveAnchoredChild(child);
            seen.push_back(child);
        }
    }
}

bool CheckForLoops(const Items& items) {
    for (const LevelItem* item : items) {
        if (item->ExistsInChildren(item)) {
            Log::Error(" > ERROR: Children inception detected! Refresh Canceled. item = {}", item->Name());
            return false;
        }
        if (item->CheckCircularParenting()) {
            Log::Error(" > ERROR: Circular parenting! Refresh Canceled. item = {}", item->Name());
            return false;
        }
    }
    return true;
}

Items Roots(const Items& items) {
    Items roots;
    std::ranges::copy_if(items, std::back_inserter(roots),
                         [](const LevelItem* item) { return item && !item->anchorParent; });
    return roots;
}

}  // namespace Vessa::AnchoringTree
