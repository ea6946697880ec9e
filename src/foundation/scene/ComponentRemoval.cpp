/*
 * Destroys an object's components in two passes, so that a component needed by another can go once
 * the other has gone. Needs are found by asking each component that implements
 * IComponentRequirement.
 */
#include "foundation/scene/ComponentRemoval.h"

namespace TelvaneX::Utils {

using Engine::Component;

bool Requires(const Component& component, const Component& requirement) {
    const auto* const needs = dynamic_cast<const IComponentRequirement*>(&component);
    return needs && needs->IsMetBy(requirement);
}

bool CanDestroy(const Engine::SceneObject& object, const Component& component) {
    return std::ranges::none_of(object.Components(), [&](const auto& other) { return Requires(*other, component); });
}

void DestroyAllComponents(Engine::SceneObject& parent, bool immediate,
                          const std::function<bool(const Component&)>& isKept) {
    const auto tryDestroy = [&](const Engine::Ref<Component>& component) {
        // A reference that is already empty counts as done.
        if (!component) return true;
        if (!CanDestroy(parent, *component)) return false;
        immediate ? Engine::DestroyImmediate(*component) : Engine::Destroy(*component);
        return true;
    };

    std::vector<Engine::Ref<Component>> required;
    // If B needs A and A comes first, A is put aside here, B is destroyed, and the second pass can
    // take A. Kept components never enter the list, so they are not reported.
    for (const auto& component : parent.GetComponents<Component>()) {
        if (component && !isKept(*component) && !tryDestroy(component)) required.push_back(component);
    }
    for (const auto& component : required) {
        if (!tryDestroy(component)) {
            Engine::Log::Error("{}: Cannot destroy component '{}'", parent.Name(),
                               component->GetComponentType().Name());
        }
    }
}

}  // namespace TelvaneX::Utils
