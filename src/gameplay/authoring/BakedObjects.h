#pragma once

// Finds the generated meshes and the static colliders of a baked level, by the words in its objects' names.

#include "engine/scene/Component.h"

namespace Engine {
class Mesh;
}

namespace Vessa::BakedObjects {

/// Logs an error for an object that lacks a mesh which its name promises.
std::vector<Engine::Asset<Engine::Mesh>> PrepareCustomMeshes(const Engine::SceneObject& root);
std::vector<Engine::Ref<Engine::Collider>> PrepareStaticColliders(const Engine::SceneObject& root);

}  // namespace Vessa::BakedObjects
