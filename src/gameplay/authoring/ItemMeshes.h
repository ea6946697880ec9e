#pragma once

// Puts the meshes that items generate on their objects.

#include <functional>

#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Mesh;
class MeshCollider;
class MeshRenderer;
struct PhysicsMaterial;
}  // namespace Engine

namespace Vessa::ItemMeshes {

using Materials = std::vector<Engine::Asset<Engine::Material>>;

/// A new, empty mesh. Make one for each refresh: copies of the item may share the last.
Engine::Asset<Engine::Mesh> Create(std::string name);
/// Lets the lists of `mesh` go until they are read, and again whenever they lie unread, as `fill` writes the same
/// again into an empty mesh: most of a course is not drawn or touched for a while after it is built, the levels
/// ahead not at all, and a collider is read once. Its bounds and what it draws stay. `fill` keeps copies of all it
/// reads, as the mesh may outlive the item.
void KeepRecipe(Engine::Mesh& mesh, std::function<void(Engine::Mesh&)> fill);

/// The materials of one of a theme's sets; none if the theme lacks the set.
template <class Set>
Materials Of(const Set& set) {
    return set ? set->Slots() : Materials{};
}

/// Adds a renderer where it is missing. Without `materials` the renderer keeps those it has.
Engine::MeshRenderer& Show(Engine::SceneObject& object, Engine::Asset<Engine::Mesh> mesh, Materials materials,
                           bool castShadows = true);
/// Adds a mesh collider where it is missing.
Engine::MeshCollider& Collide(Engine::SceneObject& object, const Engine::Asset<Engine::Mesh>& mesh,
                              Engine::Asset<Engine::PhysicsMaterial> material);

/// "PhysicsMaterials/" and the name.
Engine::Asset<Engine::PhysicsMaterial> LoadPhysicsMaterial(std::string_view name);

}  // namespace Vessa::ItemMeshes
