#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The scene's own machinery: it owns every object, and wakes, enables and destroys components.
/// Any hook that it calls may change the tree, so it walks handles that it gathered beforehand.
class SceneGraph {
public:
    /// An object that is never active: a child of a tree outside the scene, or the root of a new one.
    static SceneObject& CreateOutsideScene(std::string name, Transform* parent = nullptr);
    static void EnterScene(SceneObject& root, Transform* parent);
    static void LeaveScene(SceneObject& object);
    static Component& Attach(SceneObject& object, const ComponentType& type);

    static std::vector<Transform*>& Roots();
    static std::vector<Transform*>& SiblingsOf(const Transform& transform);
    static void Relink(Transform& transform, Transform* parent);
    static void AnnounceNewParent(Transform& transform, Ref<Transform> oldParent);
    static void AnnounceChildrenChanged(Transform* parent);
    static void AnnounceLayerChanged(SceneObject& object);
    static void AnnouncePause(bool paused);
    static void AnnounceQuit();

    /// Brings a tree in line with its active flags.
    static void RefreshActivity(SceneObject& object);
    static void Wake(Component& component);
    /// Enables or disables the component if it is not as it should be.
    static void RefreshTicking(Component& component);

    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);
    /// Carries out the destructions that are due, then frees all that died in this frame.
    static void EndFrame();
    static void Clear();

private:
    using Components = std::vector<Ref<Component>>;

    static void SpreadActivity(SceneObject& object, bool parentIsActive, Components& changed);
    static void Bury(SceneObject& object);
    static void Retire(Component& component);
};

}  // namespace Engine
