#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/core/Lifetime.h"

namespace Engine {

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A checked handle to an `Owner`. It reads as null once its object is destroyed, and using it then throws.
/// Holding, copying and testing one needs only a forward declaration of `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object), lifetime(object ? object->GetLifetime() : Lifetime{}) {}
    Ref(T& object) : Ref(&object) {}
    /// For an interface that is no owner itself: it lives as long as `owner`.
    Ref(T& object, const Owner& owner) : object(&object), lifetime(owner.GetLifetime()) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : object(other.Get()), lifetime(other.GetLifetime()) {}

    [[nodiscard]] T* Get() const { return lifetime.IsAlive() ? object : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        if (!lifetime.IsAlive()) ThrowEmptyRef(typeid(T*));
        return object;
    }
    T& operator*() const { return *operator->(); }

    [[nodiscard]] Lifetime GetLifetime() const { return lifetime; }

private:
    T* object = nullptr;
    Lifetime lifetime;
};

}  // namespace Engine
