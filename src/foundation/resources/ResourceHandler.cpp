/*
 * Creates scene objects from templates, with an optional new name. The plain and the async loader
 * both end in the same instantiate-and-rename step; they differ in whether a missing template
 * throws or gives an empty reference.
 */
#include "foundation/resources/ResourceHandler.h"

#include "engine/assets/AssetRequest.h"
#include "engine/assets/Template.h"
#include "engine/scene/Scene.h"

namespace ResourceHandler {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Template;

SceneObject& InstantiateNamed(const Template& prefab, std::string_view name) {
    SceneObject& object = prefab.Instantiate();
    if (!name.empty()) object.SetName(std::string(name));
    return object;
}

}  // namespace

SceneObject& LoadObject(std::string_view path, std::string_view name) {
    return InstantiateNamed(*Engine::Assets::Load<Template>(path), name);
}

Ref<SceneObject> TryLoadObject(std::string_view path, std::string_view name) {
    const auto prefab = Engine::Assets::Find<Template>(path);
    return prefab ? &InstantiateNamed(*prefab, name) : nullptr;
}

// The strings are taken by value because the coroutine still needs them after it has been
// suspended, when a caller's views could be gone.
Engine::Task<Ref<SceneObject>> LoadObjectAsync(std::string path, std::string name) {
    const auto request = Engine::Assets::LoadAsync<Template>(path);
    co_await request;
    // Asking again finds it in the cache, and tells a missing template from a broken one.
    co_return TryLoadObject(path, name);
}

SceneObject& FindOrLoadObject(std::string_view path, std::string_view name) {
    // The name alone decides: an object found by it is returned whatever template it came from.
    const auto existing = Engine::Scene::Find(name);
    return existing ? *existing : LoadObject(path, name);
}

}  // namespace ResourceHandler
