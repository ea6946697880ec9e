#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

class Component;

/// A kind of component: what makes one, and the name by which templates ask for it.
struct ComponentType {
    const std::type_info* info;
    std::unique_ptr<Component> (*create)();

    template <class T>
    static const ComponentType& Of() {
        static constexpr ComponentType type{&typeid(T),
                                            []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
        return type;
    }

    /// The class's name without its namespaces.
    [[nodiscard]] const std::string& Name() const;

    /// Null when no class of that name is registered.
    static const ComponentType* Find(std::string_view name);
    static bool Register(const ComponentType& type) noexcept;
};

}  // namespace Engine

/// Lets templates name a component. Write it once, in the class's source file and namespace.
#define REGISTER_COMPONENT(Type)                          \
    [[maybe_unused]] static const bool registered##Type = \
        ::Engine::ComponentType::Register(::Engine::ComponentType::Of<Type>())
