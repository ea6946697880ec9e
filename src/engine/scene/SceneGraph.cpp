/*
 * Owns the objects and drives the life of their components: wake, enable, disable, destroy. A
 * change to the tree first updates links and flags, then gathers handles to the affected
 * components, and only then calls hooks, since a hook may change the tree again. Destruction ends
 * an object's lifetime at once but moves its memory to a graveyard, which `EndFrame` empties.
 * Requests from `Destroy` wait in a queue that `EndFrame` also works through.
 */
#include "engine/scene/SceneGraph.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/UpdateLists.h"

namespace Engine {
namespace {

// One of the two handles is set. A `time` of zero means the next `EndFrame`.
struct Doomed {
    Ref<SceneObject> object;
    Ref<Component> component;
    float time = 0.0f;
};

// Holds objects inside and outside the scene alike; each one's `storageIndex` is its position here
// and must be kept in step.
std::vector<std::unique_ptr<SceneObject>> objects;
// Not owning, and without the roots of trees outside the scene.
std::vector<Transform*> roots;
std::vector<Doomed> doomed;
/// Dead, but maybe still on the call stack.
std::vector<std::unique_ptr<Owner>> graveyard;

// Tests each handle just before its call, because an earlier hook may have destroyed that
// component.
template <class Hook>
void CallEach(const std::vector<Ref<Component>>& components, Hook hook) {
    for (const Ref<Component>& component : components) {
        if (component) Guarded([&] { hook(*component); });
    }
}

}  // namespace

SceneObject& SceneGraph::CreateOutsideScene(std::string name, Transform* parent) {
    SceneObject& object = *objects.emplace_back(std::make_unique<SceneObject>(SceneObject::Key(), std::move(name)));
    object.storageIndex = objects.size() - 1;
    // Only a root carries the flag; a child is inactive because its parent is.
    object.isOutsideScene = !parent;
    object.transform.parent = parent;
    if (parent) parent->children.push_back(&object.transform);
    return object;
}

// Links the tree before any hook runs, so that `Awake` already sees the final parent.
void SceneGraph::EnterScene(SceneObject& root, Transform* parent) {
    if (parent && !parent->IsAlive()) ThrowEmptyRef(typeid(parent));
    Relink(root.transform, parent);
    root.transform.MarkMoved();
    // A handle, since hooks run by `RefreshActivity` may destroy the parent.
    const Ref<Transform> parentHandle = parent;
    RefreshActivity(root);
    AnnounceChildrenChanged(parentHandle);
}

void SceneGraph::LeaveScene(SceneObject& object) {
    object.transform.SetParent(nullptr, false);
    // `SetParent` has just made it a scene root, but trees outside the scene are in no sibling
    // list.
    std::erase(roots, &object.transform);
    object.isOutsideScene = true;
    RefreshActivity(object);
}

// Runs no hooks: the caller can still set fields before it wakes the component.
Component& SceneGraph::Attach(SceneObject& object, const ComponentType& type) {
    if (!object.IsAlive()) ThrowEmptyRef(typeid(&object));
    auto component = type.create();
    component->object = &object;
    component->componentType = &type;
    ++object.componentsAdded;
    return *object.components.emplace_back(std::move(component));
}

std::vector<Transform*>& SceneGraph::Roots() {
    return roots;
}

std::vector<Transform*>& SceneGraph::SiblingsOf(const Transform& transform) {
    return transform.parent ? transform.parent->children : roots;
}

void SceneGraph::Relink(Transform& transform, Transform* parent) {
    // Must come before the new parent is stored, because `SiblingsOf` looks at the old one. A root
    // from outside the scene is in no list, so there is nothing to erase.
    if (!std::exchange(transform.object.isOutsideScene, false)) std::erase(SiblingsOf(transform), &transform);
    transform.parent = parent;
    SiblingsOf(transform).push_back(&transform);
}

void SceneGraph::AnnounceNewParent(Transform& transform, Ref<Transform> oldParent) {
    SceneObject& object = transform.object;
    const bool wasActive = object.isActiveInHierarchy;
    RefreshActivity(object);
    // Components that the move switches on or off get their enable or disable hooks instead.
    if (wasActive && object.isActiveInHierarchy) {
        CallEach(object.GetComponentsInChildren<Component>(),
                 [](Component& component) { component.OnParentChanged(); });
    }
    AnnounceChildrenChanged(oldParent);
    AnnounceChildrenChanged(transform.parent);
}

void SceneGraph::AnnounceChildrenChanged(Transform* parent) {
    if (!parent || !parent->object.isActiveInHierarchy) return;
    CallEach(parent->object.GetComponents<Component>(), [](Component& component) { component.OnChildrenChanged(); });
}

void SceneGraph::AnnounceLayerChanged(SceneObject& object) {
    if (!object.isActiveInHierarchy) return;
    CallEach(object.GetComponents<Component>(), [](Component& component) { component.OnLayerChanged(); });
}

void SceneGraph::AnnouncePause(bool paused) {
    CallEach(Scene::FindComponents<Component>(),
             [paused](Component& component) { component.OnApplicationPause(paused); });
}

void SceneGraph::AnnounceQuit() {
    CallEach(Scene::FindComponents<Component>(), [](Component& component) { component.OnApplicationQuit(); });
}

// Works in two passes: all flags in the tree are settled before the first hook runs. On
// activation, all gathered components are woken before any is enabled, so `OnEnable` can count on
// the `Awake` of the others.
void SceneGraph::RefreshActivity(SceneObject& object) {
    const Transform* const parent = object.transform.parent;
    Components changed;
    SpreadActivity(object, parent ? parent->object.isActiveInHierarchy : !object.isOutsideScene, changed);

    if (object.isActiveInHierarchy) {
        // Lower execution orders go first; equal ones keep their tree order.
        std::ranges::stable_sort(changed, {},
                                 [](const Ref<Component>& component) { return component->ExecutionOrder(); });
        CallEach(changed, Wake);
    } else {
        CallEach(changed, StopRoutines);
    }
    CallEach(changed, RefreshTicking);
}

void SceneGraph::SpreadActivity(SceneObject& object, bool parentIsActive, Components& changed) {
    const bool active = parentIsActive && object.isActiveSelf && !object.isDying;
    // Activity depends only on the parent's state and the object's own flags, so if it is
    // unchanged here, nothing below can have changed. Switching off a parent therefore skips a
    // child that was already off.
    if (std::exchange(object.isActiveInHierarchy, active) == active) return;
    for (const auto& component : object.components) changed.emplace_back(*component);
    for (Transform* child : object.transform.children) SpreadActivity(child->object, active, changed);
}

void SceneGraph::Wake(Component& component) {
    // Checked again here because the `Awake` of an earlier component may have switched this object
    // off.
    if (component.wasWoken || !component.object->isActiveInHierarchy) return;
    // Set before the call, so that a nested refresh can't run `Awake` twice.
    component.wasWoken = true;
    Guarded([&] { component.Awake(); });
}

// Compares the wanted state with the stored one, so repeated calls do nothing and `OnEnable` and
// `OnDisable` strictly alternate. A component that hasn't been woken is never enabled.
void SceneGraph::RefreshTicking(Component& component) {
    const bool ticking = component.wasWoken && !component.isDying && component.IsActiveAndEnabled();
    if (std::exchange(component.isTicking, ticking) == ticking) return;
    ++component.enableStamp;
    if (ticking) UpdateLists::Add(component);
    Guarded([&] { ticking ? component.OnEnable() : component.OnDisable(); });
}

void SceneGraph::DestroyNow(SceneObject& object) {
    // The flag stops a hook from starting the same destruction again.
    if (!object.IsAlive() || std::exchange(object.isDying, true)) return;
    // A dying object counts as inactive, so the whole tree is disabled before the first
    // `OnDestroy`.
    RefreshActivity(object);
    // A hook may save a child by giving it another parent.
    CallEach(object.GetComponentsInChildren<Component>(true), [&](Component& component) {
        if (component.GetTransform().IsChildOf(object.transform)) Retire(component);
    });
    // A hook may have destroyed an ancestor, which buries this object too.
    if (!object.IsAlive()) return;

    const Ref<Transform> parent = object.transform.parent;
    std::erase(SiblingsOf(object.transform), &object.transform);
    Bury(object);
    AnnounceChildrenChanged(parent);
}

void SceneGraph::DestroyNow(Component& component) {
    if (component.isDying || !component.IsAlive()) return;
    Retire(component);
    // `OnDestroy` may have destroyed the whole object, and this component with it.
    if (!component.IsAlive()) return;

    auto& siblings = component.object->components;
    // Looked up only now, as hooks may have changed the list.
    const auto entry = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    component.EndLifetime();
    // Keeps the memory until the end of the frame, since one of the component's own methods may be
    // running.
    graveyard.push_back(std::move(*entry));
    siblings.erase(entry);
}

// Disables first, then calls `OnDestroy`, and that only for a component that was ever woken.
void SceneGraph::Retire(Component& component) {
    if (std::exchange(component.isDying, true)) return;
    RefreshTicking(component);
    if (component.wasWoken) Guarded([&] { component.OnDestroy(); });
}

// Runs no hooks, so it can walk raw pointers; those were all called before.
void SceneGraph::Bury(SceneObject& object) {
    for (Transform* child : std::exchange(object.transform.children, {})) Bury(child->object);
    for (const auto& component : object.components) component->EndLifetime();
    object.isDying = true;
    object.transform.parent = nullptr;
    object.transform.moveLog = nullptr;
    object.transform.EndLifetime();
    object.EndLifetime();

    // Fills the gap with the last object instead of shifting the list: burying index 1 of 5 moves
    // object 4 to index 1. If the object is itself the last, both steps change nothing.
    objects.back()->storageIndex = object.storageIndex;
    std::swap(objects[object.storageIndex], objects.back());
    graveyard.push_back(std::move(objects.back()));
    objects.pop_back();
}

void SceneGraph::EndFrame() {
    // By index: one destruction may ask for another.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // A copy, because a hook that calls `Destroy` can make the vector reallocate. What it adds
        // without a delay is still handled in this loop.
        const Doomed entry = doomed[i];
        if (entry.time > Time::Now()) continue;
        if (entry.object) DestroyNow(*entry.object);
        if (entry.component) DestroyNow(*entry.component);
    }
    // Also drops delayed requests whose target died some other way.
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object && !entry.component; });
    // A component may hold the last handle of a template, whose objects then die too.
    while (!graveyard.empty()) std::exchange(graveyard, {});
}

// Takes the scene down first, then the trees outside it. Both loops look at the list afresh each
// time, as hooks may change it.
void SceneGraph::Clear() {
    while (!roots.empty()) DestroyNow(roots.back()->object);
    while (!objects.empty()) DestroyNow(objects.back()->transform.Root().object);
    EndFrame();
    UpdateLists::Clear();
}

void Destroy(SceneObject& object, float delay) {
    // At 12 seconds a delay of 3 stores 15, and the first `EndFrame` at or after that carries it
    // out.
    doomed.push_back({object, {}, delay > 0.0f ? Time::Now() + delay : 0.0f});
}

void Destroy(Component& component) {
    doomed.push_back({{}, component});
}

void DestroyImmediate(SceneObject& object) {
    SceneGraph::DestroyNow(object);
}

void DestroyImmediate(Component& component) {
    SceneGraph::DestroyNow(component);
}

}  // namespace Engine
