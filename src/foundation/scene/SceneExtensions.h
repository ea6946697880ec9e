#pragma once

// Short ways to change and search scene objects. All of them can be called as plain `TelvaneX::` functions.

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace TelvaneX {

inline namespace TransformExtensions {

/// Local position zero, no rotation, scale one.
void Reset_(Engine::Transform& transform);

/// By position and rotation only.
Vector3 TransformPointUnscaled_(const Engine::Transform& transform, const Vector3& position);
Vector3 InverseTransformPointUnscaled_(const Engine::Transform& transform, const Vector3& position);

// Each replaces one component and keeps the other two.
void SetPositionX_(Engine::Transform& transform, float x);
void SetPositionY_(Engine::Transform& transform, float y);
void SetPositionZ_(Engine::Transform& transform, float z);
void SetLocalPositionX_(Engine::Transform& transform, float x);
void SetLocalPositionY_(Engine::Transform& transform, float y);
void SetLocalPositionZ_(Engine::Transform& transform, float z);
void SetEulerAnglesX_(Engine::Transform& transform, float x);
void SetEulerAnglesY_(Engine::Transform& transform, float y);
void SetEulerAnglesZ_(Engine::Transform& transform, float z);
void SetLocalEulerAnglesX_(Engine::Transform& transform, float x);
void SetLocalEulerAnglesY_(Engine::Transform& transform, float y);
void SetLocalEulerAnglesZ_(Engine::Transform& transform, float z);
void SetLocalScaleX_(Engine::Transform& transform, float x);
void SetLocalScaleY_(Engine::Transform& transform, float y);
void SetLocalScaleZ_(Engine::Transform& transform, float z);

}  // namespace TransformExtensions

inline namespace TransformUtils {

/// At the end of the frame.
void DestroyChildren(const Engine::Transform& transform);
void DestroyImmediateChildren(const Engine::Transform& transform);

}  // namespace TransformUtils

inline namespace GameObjectExtensions {

bool IsInLayerMask_(const Engine::SceneObject& object, Engine::LayerMask mask);
/// On the object and all its descendants.
void ChangeLayerInChildren_(Engine::SceneObject& object, int newLayer);

template <class T>
std::vector<Engine::Ref<T>> GetComponentsInChildren_(const Engine::SceneObject& object, bool includeInactive,
                                                     bool skipSelf) {
    auto found = object.GetComponentsInChildren<T>(includeInactive);
    // A search finds the object's own components first.
    if (skipSelf) found.erase(found.begin(), found.begin() + std::ssize(object.GetComponents<T>()));
    return found;
}

template <class T>
T& GetOrAddComponent_(Engine::SceneObject& object) {
    return object.GetOrAddComponent<T>();
}

}  // namespace GameObjectExtensions

inline namespace ComponentExtensions {

template <class T>
T& GetOrAddComponent_(const Engine::Component& component) {
    return component.Object().GetOrAddComponent<T>();
}

}  // namespace ComponentExtensions

}  // namespace TelvaneX
