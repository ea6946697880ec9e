/*
 * The parts of an object that reach beyond its own fields: changes to its place, layer, activity
 * or components are stored here and passed to the scene graph, which calls the hooks.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Layers.h"
#include "engine/scene/SceneGraph.h"

namespace Engine {

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    SceneObject& object = SceneGraph::CreateOutsideScene(std::move(name));
    SceneGraph::EnterScene(object, parent);
    return object;
}

SceneObject::SceneObject(Key, std::string name) : name(std::move(name)) {}

// Defined here because destroying the components needs their complete type, which the header only
// declares.
SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return transform.Parent() ? transform.Parent()->Object().Path() + "/" + name : name;
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= Layers::count) {
        // The old layer stays in place.
        Log::Error("\"{}\" can't be put on layer {}", name, value);
    } else if (std::exchange(layer, value) != value) {
        SceneGraph::AnnounceLayerChanged(*this);
    }
}

void SceneObject::SetActive(bool active) {
    // Under an inactive parent only the flag changes; it takes effect once the parent is active.
    if (std::exchange(isActiveSelf, active) != active) SceneGraph::RefreshActivity(*this);
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    Component& component = Attach(type);
    Activate(component);
    return component;
}

Component& SceneObject::Attach(const ComponentType& type) {
    return SceneGraph::Attach(*this, type);
}

void SceneObject::Activate(Component& component) {
    // Waking comes first, since an unwoken component can't be enabled. On an inactive object both
    // wait for its activation.
    SceneGraph::Wake(component);
    SceneGraph::RefreshTicking(component);
}

}  // namespace Engine
