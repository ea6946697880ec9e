#pragma once

// Include "engine/scene/Component.h" to look components up.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A node of the scene: a name, a transform and components. The scene owns it; everyone else holds a `Ref`.
class SceneObject final : public Owner {
public:
    /// A new active object at the origin of `parent`.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    /// Only the scene graph has the key: use `Create`.
    class Key {
        friend class SceneGraph;
        Key() = default;
    };
    SceneObject(Key, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, for messages.
    [[nodiscard]] std::string Path() const;

    [[nodiscard]] const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    [[nodiscard]] bool CompareTag(std::string_view value) const { return tag == value; }

    [[nodiscard]] int Layer() const { return layer; }
    void SetLayer(int value);

    /// A promise that it won't move by itself, which lets it be batched.
    [[nodiscard]] bool IsStatic() const { return isStatic; }
    void SetStatic(bool value) { isStatic = value; }

    [[nodiscard]] bool IsActiveSelf() const { return isActiveSelf; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    [[nodiscard]] Transform& GetTransform() const { return transform; }

    /// On an active object the component is woken and enabled inside this call, after `setUp` has set its fields.
    template <class T, std::invocable<T&> SetUp>
    T& AddComponent(SetUp setUp) {
        T& component = static_cast<T&>(Attach(ComponentType::Of<T>()));
        setUp(component);
        Activate(component);
        return component;
    }
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
    }
    Component& AddComponent(const ComponentType& type);
    template <class T>
    T& GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// The live list, in the order added.
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// Rises with each component added, so that a search that found nothing need not be made again until it does.
    [[nodiscard]] std::uint32_t ComponentsAdded() const { return componentsAdded; }

    // `T` may be a base class or an interface. Searches begin with this object and go depth first.

    template <class T>
    [[nodiscard]] Ref<T> GetComponent() const;

    template <class T>
    [[nodiscard]] std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }

    template <class T>
    [[nodiscard]] Ref<T> GetComponentInParent() const {
        if (const Ref<T> own = GetComponent<T>()) return own;
        return transform.Parent() ? transform.Parent()->Object().GetComponentInParent<T>() : Ref<T>();
    }

    template <class T>
    [[nodiscard]] Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (const Ref<T> own = GetComponent<T>()) return own;
        for (const Transform* child : transform.Children()) {
            if (!includeInactive && !child->Object().isActiveSelf) continue;
            if (const Ref<T> found = child->Object().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return {};
    }

    template <class T>
    [[nodiscard]] std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        CollectComponentsInChildren(found, includeInactive);
        return found;
    }

private:
    friend class SceneGraph;

    Component& Attach(const ComponentType& type);
    static void Activate(Component& component);

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const;

    template <class T>
    void CollectComponentsInChildren(std::vector<Ref<T>>& found, bool includeInactive) const {
        CollectComponents(found);
        for (const Transform* child : transform.Children()) {
            if (includeInactive || child->Object().isActiveSelf)
                child->Object().CollectComponentsInChildren(found, includeInactive);
        }
    }

    std::string name;
    std::string tag;
    mutable Transform transform{*this};
    std::vector<std::unique_ptr<Component>> components;
    std::uint32_t componentsAdded = 0;
    std::size_t storageIndex = 0;
    int layer = 0;
    bool isStatic = false;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    /// The root of a tree that is no part of the scene, and so is never active: a template, or a clone in the making.
    bool isOutsideScene = false;
    bool isDying = false;
};

/// With all its children, at the end of the frame or after `delay` seconds of scaled time.
void Destroy(SceneObject& object, float delay = 0.0f);
/// At once; safe from inside the methods of its own components, whose memory lasts to the end of the frame.
void DestroyImmediate(SceneObject& object);

/// Copies a tree, with the same local pose under `parent`. References into the tree lead into the copy.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
/// The same, at a world pose that is set before anything wakes.
SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);

}  // namespace Engine
