#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/assets/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Collider;
struct Collision;

/// A behaviour or property of a scene object. Override the hooks that you need; the engine calls them.
class Component : public Owner {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Lists what templates set and clones copy. Anything else starts afresh in a clone.
    virtual void Describe(Fields& /*fields*/) {}

    // None of these can be used in a constructor: wait for `Awake`.
    [[nodiscard]] SceneObject& Object() const { return *object; }
    [[nodiscard]] Transform& GetTransform() const { return object->GetTransform(); }
    [[nodiscard]] const std::string& Name() const { return object->Name(); }
    [[nodiscard]] const ComponentType& GetComponentType() const { return *componentType; }

    [[nodiscard]] bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool value);
    [[nodiscard]] bool IsActiveAndEnabled() const { return isEnabled && object->IsActiveInHierarchy(); }

    template <class T>
    [[nodiscard]] Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }

    RoutineHandle StartRoutine(Routine routine) { return Engine::StartRoutine(*this, std::move(routine)); }

protected:
    /// Once, when the object first is active, even if this component is disabled. All the components that become
    /// active together are woken before the first of them is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update or physics step.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for components that were woken.
    virtual void OnDestroy() {}

    /// On the components of an active object, after it or an ancestor got another parent.
    virtual void OnParentChanged() {}
    /// On the components of an active object, after it gained, lost or reordered a child.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Lower numbers get each of their calls earlier. Equal ones go in the order they were enabled.
    [[nodiscard]] virtual int ExecutionOrder() const { return 0; }

public:
    // Physics calls these on the objects of a collider and of its body.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class SceneGraph;
    friend class UpdateLists;

    enum Tick : std::uint8_t { FixedTick, UpdateTick, LateTick, GuiTick, TickCount };

    // The calls of every frame. A component that leaves one as it is here is taken off that list after the first call;
    // they are private so that no override can call them.
    virtual void FixedUpdate() { idleTicks[FixedTick] = true; }
    virtual void Update() { idleTicks[UpdateTick] = true; }
    virtual void LateUpdate() { idleTicks[LateTick] = true; }
    virtual void OnGui() { idleTicks[GuiTick] = true; }

    SceneObject* object = nullptr;
    const ComponentType* componentType = nullptr;
    /// Counts enablings and disablings, by which the update lists know a stale entry.
    std::uint32_t enableStamp = 0;
    std::array<bool, TickCount> idleTicks{};
    bool isEnabled = true;
    bool wasWoken = false;
    bool wasStarted = false;
    bool isTicking = false;
    bool isDying = false;
};

/// At the end of the frame.
void Destroy(Component& component);
/// At once; safe from inside the component's own methods, whose memory lasts to the end of the frame.
void DestroyImmediate(Component& component);

// The templates of `SceneObject` that need to know a component.

template <class T>
Ref<T> ComponentCast(Component& component) {
    if constexpr (std::is_final_v<T>) {
        // By the type's record rather than `ComponentType::Of`, which would compile a maker of T into every look-up.
        return component.GetComponentType().info == &typeid(T) ? Ref<T>(static_cast<T&>(component)) : Ref<T>();
    } else {
        T* const match = dynamic_cast<T*>(&component);
        return match ? Ref<T>(*match, component) : Ref<T>();
    }
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
    if constexpr (std::same_as<T, Transform>) {
        return GetTransform();
    } else {
        for (const auto& component : components) {
            if (const Ref<T> match = ComponentCast<T>(*component)) return match;
        }
        return {};
    }
}

template <class T>
void SceneObject::CollectComponents(std::vector<Ref<T>>& found) const {
    if constexpr (std::same_as<T, Transform>) {
        found.push_back(GetTransform());
    } else {
        for (const auto& component : components) {
            if (const Ref<T> match = ComponentCast<T>(*component)) found.push_back(match);
        }
    }
}

}  // namespace Engine
