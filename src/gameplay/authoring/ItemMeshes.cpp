/*
 * Creates the meshes that items fill and attaches them to scene objects for drawing and for
 * collision. Show and Collide reuse a component that is already there, so refreshing an item again
 * does not pile up renderers or colliders.
 */
#include "gameplay/authoring/ItemMeshes.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Vessa::ItemMeshes {

using namespace Engine;

Asset<Mesh> Create(std::string name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    return mesh;
}

void KeepRecipe(Mesh& mesh, std::function<void(Mesh&)> fill) {
    mesh.KeepRecipe([fill = std::move(fill)] {
        // Each run fills a new mesh, so nothing from an earlier run can mix in; its contents are
        // then moved out, not copied.
        Mesh made;
        fill(made);
        return std::move(made.Edit());
    });
    // Comes after the recipe is stored, since the recipe is what brings the lists back.
    mesh.LetListsGo();
}

MeshRenderer& Show(SceneObject& object, Asset<Mesh> mesh, Materials materials, bool castShadows) {
    auto& renderer = object.GetOrAddComponent<MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    if (!materials.empty()) renderer.SetSharedMaterials(std::move(materials));
    renderer.castShadows = castShadows;
    return renderer;
}

MeshCollider& Collide(SceneObject& object, const Asset<Mesh>& mesh, Asset<PhysicsMaterial> material) {
    auto& collider = object.GetOrAddComponent<MeshCollider>();
    collider.SetSharedMesh(mesh);
    collider.SetSharedMaterial(std::move(material));
    return collider;
}

Asset<PhysicsMaterial> LoadPhysicsMaterial(std::string_view name) {
    return Assets::Load<PhysicsMaterial>(fmt::format("PhysicsMaterials/{}", name));
}

}  // namespace Vessa::ItemMeshes
