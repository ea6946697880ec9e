/*
 * Merges the meshes of several objects into one mesh on a target object, moving each submesh into
 * the target's space. The materials are gathered on the way in a list shared across calls, which
 * is emptied into the target's renderer at the end. The source objects are neither hidden nor
 * removed.
 */
#include "gameplay/authoring/meshes/LevelCombineMeshesHandler.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/SceneObject.h"

namespace LevelCombineMeshesHandler {
namespace {

using namespace Engine;

bool MaterialAdded(const Asset<Material>& material) {
    return std::ranges::any_of(CombinedMaterials(), [&](const Asset<Material>& added) {
        // Materials match by identity or by name, so two copies with one name count as one. The
        // null check keeps an empty slot from being read; two empty slots match by the first test.
        return added == material || (added && material && added->name == material->name);
    });
}

void AddCombinedMaterial(const Asset<Material>& material, bool isUnique) {
    if (isUnique && MaterialAdded(material)) return;
    CombinedMaterials().push_back(material);
}

}  // namespace

std::vector<Asset<Material>>& CombinedMaterials() {
    return PerRun<std::vector<Asset<Material>>>();
}

SceneObject& CombineGameObjects(const Objects& objects, SceneObject* finalObject, bool identicalObjects) {
    SceneObject& target = finalObject ? *finalObject : SceneObject::Create("");
    // The final object may be one of the objects: what it drew is taken before it is given the combination.
    std::vector<Mesh::Piece> pieces;
    // The pieces hold bare pointers, so these references keep the meshes alive until they are
    // combined.
    std::vector<Asset<Mesh>> keptAlive;
    const Matrix4 toFinal = target.GetTransform().WorldToLocal();
    for (const Ref<SceneObject>& object : objects) {
        const Ref<MeshRenderer> renderer = object ? object->GetComponent<MeshRenderer>() : nullptr;
        const Asset<Mesh> mesh = renderer ? renderer->GetMesh() : nullptr;
        if (!mesh) continue;
        keptAlive.push_back(mesh);
        // From the object's space to the world and on to the target's: with the target at x = 10
        // and an object at x = 12, both unturned and unscaled, the object's origin lands at x = 2.
        const Matrix4 matrix = toFinal * object->GetTransform().LocalToWorld();
        for (int submesh = 0; submesh < mesh->SubmeshCount(); ++submesh) {
            pieces.push_back({.mesh = mesh.get(), .submesh = submesh, .matrix = matrix});
            // Without `identicalObjects` each piece adds a material, repeats included, so
            // materials and pieces correspond one to one.
            AddCombinedMaterial(renderer->SharedMaterial(submesh), identicalObjects);
        }
    }
    Ref<MeshRenderer> renderer = target.GetComponent<MeshRenderer>();
    if (!renderer) renderer = target.AddComponent<MeshRenderer>();
    Asset<Mesh> combined = Mesh::Combine(pieces, identicalObjects);
    // The filter takes its reference first, because the next line moves `combined` away.
    if (const auto filter = target.GetComponent<MeshFilter>()) filter->mesh = combined;
    renderer->SetMesh(std::move(combined));
    // Taking the list also empties it, so the next combination doesn't begin with these materials.
    renderer->SetSharedMaterials(std::exchange(CombinedMaterials(), {}));
    return target;
}

}  // namespace LevelCombineMeshesHandler
