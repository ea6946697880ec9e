#pragma once

// Stripping an object of its components, without taking one away from another that needs it.

#include <functional>

#include "engine/scene/Component.h"

namespace TelvaneX {

class IComponentRequirement {
public:
    virtual ~IComponentRequirement() = default;
    [[nodiscard]] virtual bool IsMetBy(const Engine::Component& component) const = 0;
};

/// A second base for a component that can't do without a `T` on its object.
template <class T>
class NeedsComponent : public IComponentRequirement {
public:
    [[nodiscard]] bool IsMetBy(const Engine::Component& component) const override {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
};

namespace Utils {

bool Requires(const Engine::Component& component, const Engine::Component& requirement);
/// True when nothing on the object requires the component.
bool CanDestroy(const Engine::SceneObject& object, const Engine::Component& component);

/// Logs an error for each component that has to stay because another requires it.
void DestroyAllComponents(Engine::SceneObject& parent, bool immediate,
                          const std::function<bool(const Engine::Component&)>& isKept);

/// Keeps the components of the `Except` types and of types derived from them.
template <class... Except>
void DestroyAllComponents(Engine::SceneObject& parent, bool immediate) {
    DestroyAllComponents(parent, immediate, []([[maybe_unused]] const Engine::Component& component) {
        return (... || (dynamic_cast<const Except*>(&component) != nullptr));
    });
}

}  // namespace Utils
}  // namespace TelvaneX
