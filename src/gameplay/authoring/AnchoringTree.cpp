/*
 * Brings two records of the same tree into line: the anchorParent that an item holds and the child
 * list that its parent holds, where anchorParent is the one that counts. RepairChildLists goes
 * first, since the loop check and the walks down from the roots rely on those lists. CheckForLoops
 * then tells whether the tree can be walked at all, and Roots gives the items where such walks
 * start.
 */
#include "gameplay/authoring/AnchoringTree.h"

namespace Vessa::AnchoringTree {
namespace {

namespace Log = Engine::Log;

/// Removes an entry that does not belong in the parent's list, and logs why, each reason once.
void RepairEntry(LevelItem& parent, const LevelItem* child, std::vector<const LevelItem*>& seen) {
    if (!child) {
        Log::Info(" > Warning : parent '{}' has NULL child (fixed)", parent.Name());
        parent.RemoveAnchoredChild(child);
        return;
    }
    // The child's own anchorParent decides, so the list that claims it wrongly gives it up.
    if (child->anchorParent != &parent) {
        Log::Info(" > Warning : child '{}' of '{}' has different parent: '{}' (fixed)", child->Name(), parent.Name(),
                  child->anchorParent ? child->anchorParent->Name() : "none");
        parent.RemoveAnchoredChild(child);
    }
    if (std::ranges::find(seen, child) != seen.end()) {
        Log::Info(" > Warning : child '{}' of '{}' is referenced twice in parent's children list (fixed)",
                  child->Name(), parent.Name());
        parent.RemoveAnchoredChild(child);
    } else {
        seen.push_back(child);
    }
}

}  // namespace

void RepairChildLists(const Items& items) {
    for (LevelItem* item : items) {
        // The entry added here survives the parent's own pass, whether that has run or is still to
        // come, because the child names that parent.
        if (item->anchorParent && !item->anchorParent->HasChild(item)) {
            Log::Info(" > Warning : parent '{}' does not know child '{}' (fixed)", item->anchorParent->Name(),
                      item->Name());
            item->anchorParent->AddAnchoredChild(item);
        }
        std::vector<const LevelItem*> seen;
        for (const LevelItem* child : item->GetAnchoredChildren()) RepairEntry(*item, child, seen);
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
    // Null entries drop out and the order of `items` stays. Items in a loop have a parent, so they
    // are not roots.
    std::ranges::copy_if(items, std::back_inserter(roots),
                         [](const LevelItem* item) { return item && !item->anchorParent; });
    return roots;
}

}  // namespace Vessa::AnchoringTree
