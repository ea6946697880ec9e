#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/Lifetime.h"

namespace Engine {

/// A kept callback, written `{*this, &Type::Method}` or `{*this, [this] { ... }}`.
/// Calling one that is empty, or whose owner has died, does nothing.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <std::invocable<Args...> Function>
    Action(const Owner& owner, Function function) : lifetime(owner.GetLifetime()), function(std::move(function)) {}

    template <std::derived_from<Owner> T, class Method>
    requires std::is_member_function_pointer_v<Method> Action(T& owner, Method method)
        : Action(owner, [&owner, method](Args... args) { (owner.*method)(std::forward<Args>(args)...); }) {}

    explicit operator bool() const { return lifetime.IsAlive(); }

    void operator()(Args... args) const {
        // The callback may replace this very action, so a copy runs.
        if (lifetime.IsAlive()) Callable{function}(std::forward<Args>(args)...);
    }

    /// Empties the action, then calls what it held.
    void CallOnce(Args... args) { std::exchange(*this, {})(std::forward<Args>(args)...); }

    [[nodiscard]] Lifetime OwnerLifetime() const { return lifetime; }

private:
    using Callable = std::function<void(Args...)>;

    Lifetime lifetime;
    Callable function;
};

}  // namespace Engine
