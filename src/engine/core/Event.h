#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Log.h"

namespace Engine {

/// The part of `Event` that does not depend on its arguments, compiled once.
class EventBase {
public:
    /// Removes every handler of this owner, lambdas included.
    void RemoveAll(const Owner& owner);
    void Clear();
    [[nodiscard]] bool HasHandlers() const;

protected:
    /// The bytes of a pointer to a method, by which `Remove` knows it again. All zero for a lambda.
    using MethodKey = std::array<std::byte, sizeof(void (Owner::*)())>;

    struct Handler {
        Lifetime owner;
        MethodKey method;
        std::shared_ptr<const void> function;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        MethodKey key;
        std::memcpy(key.data(), &method, key.size());
        return key;
    }

    void Append(Handler handler);
    void RemoveLatest(Lifetime owner, const MethodKey& method);

    // Never changed in place: a raise keeps walking the list it began with, and copies nothing.
    std::shared_ptr<const std::vector<Handler>> handlers;

private:
    [[nodiscard]] std::vector<Handler> LiveHandlers() const;
};

/// An ordered list of owned handlers. Duplicates are allowed; those of dead owners are skipped.
template <class... Args>
class Event : public EventBase {
public:
    template <std::invocable<Args...> Function>
    void Add(const Owner& owner, Function function) {
        Append({owner.GetLifetime(), {}, std::make_shared<Callable>(std::move(function))});
    }

    template <std::derived_from<Owner> T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(T& owner, Method method) {
        const auto call = [&owner, method](Args... args) { (owner.*method)(args...); };
        Append({owner.GetLifetime(), KeyOf(method), std::make_shared<Callable>(call)});
    }

    void Add(const Action<Args...>& action) {
        Append({action.OwnerLifetime(), {}, std::make_shared<Callable>(action)});
    }

    /// Removes the latest registration of this owner and method.
    template <class Method>
    void Remove(const Owner& owner, Method method) {
        RemoveLatest(owner.GetLifetime(), KeyOf(method));
    }

    /// Raises the event. A handler that throws is logged, and the others still run.
    void operator()(Args... args) const {
        const auto snapshot = handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (!handler.owner.IsAlive()) continue;
            Guarded([&] { (*static_cast<const Callable*>(handler.function.get()))(args...); });
        }
    }

private:
    using Callable = std::function<void(Args...)>;
};

}  // namespace Engine
