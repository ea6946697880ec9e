/*
 * Every change but `Clear` copies the handlers whose owners are alive, edits the copy and puts it
 * in place of the shared list. Handlers of dead owners are thus dropped when the list is next
 * rebuilt, not when their owner dies, and `HasHandlers` has to ask each owner.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace Engine {

void EventBase::RemoveAll(const Owner& owner) {
    auto list = LiveHandlers();
    std::erase_if(list, [&](const Handler& handler) { return handler.owner == owner.GetLifetime(); });
    handlers = std::make_shared<std::vector<Handler>>(std::move(list));
}

void EventBase::Clear() {
    handlers.reset();
}

bool EventBase::HasHandlers() const {
    return handlers && std::ranges::any_of(*handlers, &Lifetime::IsAlive, &Handler::owner);
}

void EventBase::Append(Handler handler) {
    auto list = LiveHandlers();
    list.push_back(std::move(handler));
    handlers = std::make_shared<std::vector<Handler>>(std::move(list));
}

void EventBase::RemoveLatest(Lifetime owner, const MethodKey& method) {
    auto list = LiveHandlers();
    const auto latest = std::find_if(list.rbegin(), list.rend(), [&](const Handler& handler) {
        return handler.owner == owner && handler.method == method;
    });
    if (latest == list.rend()) return;
    // `base()` of a reverse iterator points one past its element, hence the step first: for a
    // match at index 2, `std::next(latest)` names index 1 and its base is index 2.
    list.erase(std::next(latest).base());
    handlers = std::make_shared<std::vector<Handler>>(std::move(list));
}

std::vector<EventBase::Handler> EventBase::LiveHandlers() const {
    std::vector<Handler> list;
    if (!handlers) return list;
    list.reserve(handlers->size() + 1);
    std::ranges::copy_if(*handlers, std::back_inserter(list), &Lifetime::IsAlive, &Handler::owner);
    return list;
}

}  // namespace Engine
