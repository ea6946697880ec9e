#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

/// Everything that the game creates from a template at run time comes through here. These are the generic loaders; each
/// feature reopens the namespace beside its own class to name its path:
///
///     Ref<CoinPot> ResourceHandler::LoadCoinPot() { return LoadComponent<CoinPot>("Prefabs/_Level/CoinPot",
///     "CoinPot"); }
///
/// An empty name keeps the template's. A template that is missing or broken throws `Engine::DataError`.
namespace ResourceHandler {

Engine::SceneObject& LoadObject(std::string_view path, std::string_view name = {});
/// Empty when there is no such template.
Engine::Ref<Engine::SceneObject> TryLoadObject(std::string_view path, std::string_view name = {});
/// The same, a frame later.
Engine::Task<Engine::Ref<Engine::SceneObject>> LoadObjectAsync(std::string path, std::string name = {});
/// The active object of that name, or else a new one.
Engine::SceneObject& FindOrLoadObject(std::string_view path, std::string_view name);

// These give the `T` on the root object, or nothing when it has none.

template <class T>
Engine::Ref<T> LoadComponent(std::string_view path, std::string_view name = {}) {
    return LoadObject(path, name).GetComponent<T>();
}

template <class T>
Engine::Ref<T> TryLoadComponent(std::string_view path, std::string_view name = {}) {
    const auto object = TryLoadObject(path, name);
    return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
Engine::Ref<T> FindOrLoadComponent(std::string_view path, std::string_view name) {
    return FindOrLoadObject(path, name).GetComponent<T>();
}

/// A new object that has nothing but a `T`.
template <class T>
Engine::Ref<T> CreateComponent(std::string name) {
    return Engine::SceneObject::Create(std::move(name)).AddComponent<T>();
}

}  // namespace ResourceHandler
