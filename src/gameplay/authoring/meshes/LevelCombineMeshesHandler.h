#pragma once

// Merges the meshes of many objects into one object, so that a level of many small pieces draws with fewer.

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Ref.h"

namespace Engine {
class Material;
class SceneObject;
}  // namespace Engine

namespace LevelCombineMeshesHandler {

using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

/// Puts every submesh of the objects into the final object's mesh, in its own frame, and gives it their materials:
/// with `identicalObjects` all in one submesh and each material name once, otherwise a submesh and a material for each.
/// Without a final object a new one is made. An object without a mesh or renderer gives nothing.
Engine::SceneObject& CombineGameObjects(const Objects& objects, Engine::SceneObject* finalObject,
                                        bool identicalObjects);

/// The materials gathered for the combination being built; empty between combinations.
std::vector<Engine::Asset<Engine::Material>>& CombinedMaterials();

}  // namespace LevelCombineMeshesHandler
