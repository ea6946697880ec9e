/*
 * Rebuilds a generated box whenever its shape is refreshed: the derived class fills the mesh and
 * names the materials, and this class shows the mesh and fits a box collider to the same size.
 * Surface points come from that size too, so all three agree.
 */
#include "gameplay/authoring/items/blocks/BoxItem.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/authoring/items/blocks/BoxSurfaces.h"

namespace Vessa {

void BoxItem::Describe(Engine::Fields& fields) {
    LevelItem::Describe(fields);
    fields("size", size)("edgeSize", edgeSize)("cornerSize", cornerSize)("isExplosive", isExplosive);
    fields("explosionPower", explosionPower)("explosionRadius", explosionRadius);
    fields("explosionUpwardsModifier", explosionUpwardsModifier);
}

int BoxItem::GetSurfacesCount() const {
    return BoxSurfaces::faceCount;
}

void BoxItem::RefreshShape() {
    Engine::SceneObject& object = LevelObject();
    // The size is already in the mesh and the collider, so any scale left on the object would
    // count it twice.
    object.GetTransform().SetLocalScale(Math::one);
    auto mesh = ItemMeshes::Create(Name() + "_renderer");
    meshStats = GenerateMesh(*mesh);
    auto& renderer = ItemMeshes::Show(object, mesh, GetRendererMaterials());
    renderer.receiveShadows = true;

    auto& collider = object.GetOrAddComponent<Engine::BoxCollider>();
    collider.SetSize(size);
    collider.SetSharedMaterial(GetPhysicsMaterial());
}

OrientedPoint BoxItem::GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) {
    return BoxSurfaces::At(surfaceIndex, size, relativePosition);
}

}  // namespace Vessa
