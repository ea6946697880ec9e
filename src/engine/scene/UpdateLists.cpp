/*
 * Queues newly enabled components, starts them once, and merges them by order into one list per
 * tick, which Run walks. An entry whose stamp no longer matches its component's is skipped and
 * later erased. Run calls RunStarts first, so Start precedes a component's calls from these lists.
 */
#include "engine/scene/UpdateLists.h"

#include <algorithm>

namespace Engine {

struct UpdateLists::Entry {
    Ref<Component> component;
    std::uint32_t enableStamp;
    int order;

    [[nodiscard]] bool IsCurrent() const { return component && component->enableStamp == enableStamp; }
};

struct UpdateLists::Lists {
    /// Enabled since the last round of starts. Nothing joins a list while it is being walked.
    std::vector<Entry> arrivals;
    std::array<std::vector<Entry>, Component::TickCount> byTick;
};

UpdateLists::Lists& UpdateLists::GetLists() {
    static Lists lists;
    return lists;
}

void UpdateLists::Add(Component& component) {
    GetLists().arrivals.push_back({component, component.enableStamp, component.ExecutionOrder()});
}

void UpdateLists::Clear() {
    GetLists() = {};
}

void UpdateLists::RunStarts() {
    Lists& lists = GetLists();
    // Start may enable more components; they join the fresh list and get a round of their own.
    while (!lists.arrivals.empty()) {
        auto arrivals = std::exchange(lists.arrivals, {});
        std::ranges::stable_sort(arrivals, {}, &Entry::order);
        for (const Entry& entry : arrivals) {
            // Checked right before the call, as an earlier Start may have disabled or destroyed
            // this component. One disabled before its turn keeps its Start for later.
            if (!entry.IsCurrent() || std::exchange(entry.component->wasStarted, true)) continue;
            Guarded([&] { entry.component->Start(); });
        }
        for (std::size_t tick = 0; tick < lists.byTick.size(); ++tick) {
            auto& list = lists.byTick[tick];
            // A list that is not walked, such as that of physics steps during a pause, must not grow without end.
            std::erase_if(list, [](const Entry& entry) { return !entry.IsCurrent(); });
            const auto settled = std::ssize(list);
            std::ranges::copy_if(arrivals, std::back_inserter(list), [tick](const Entry& entry) {
                return entry.IsCurrent() && !entry.component->idleTicks[tick];
            });
            // Both parts are sorted; among equal orders the settled entries stay ahead of the
            // arrivals.
            std::ranges::inplace_merge(list, list.begin() + settled, {}, &Entry::order);
        }
    }
}

void UpdateLists::Run(Component::Tick tick, void (Component::*call)()) {
    RunStarts();
    auto& list = GetLists().byTick[tick];
    for (const Entry& entry : list) {
        if (entry.IsCurrent()) Guarded([&] { (entry.component.Get()->*call)(); });
    }
    std::erase_if(list, [tick](const Entry& entry) { return !entry.IsCurrent() || entry.component->idleTicks[tick]; });
}

}  // namespace Engine
