/*
 * Generates a wedge in two meshes, one to draw and one to collide with, both from the same size.
 * Its surfaces are borrowed from the box that it fills, less the two faces that the slope
 * replaces. Baking marks the object as static terrain and links its ProtoRamp.
 */
#include "gameplay/authoring/items/blocks/LevelProtoRamp.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/game/Layers.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/authoring/items/blocks/BoxSurfaces.h"
#include "gameplay/authoring/items/blocks/LevelProtoBox.h"
#include "gameplay/geometry/generators/GeneratorProtoRamp.h"
#include "gameplay/terrain/ProtoRamp.h"

namespace Vessa {

REGISTER_COMPONENT(LevelProtoRamp);

LevelProtoRamp::LevelProtoRamp() : LevelItem({.label = "Proto Ramp", .layer = Layers::TerrainStatic}) {}

void LevelProtoRamp::Describe(Engine::Fields& fields) {
    LevelItem::Describe(fields);
    fields("size", size)("edgeSize", edgeSize)("cornerSize", cornerSize)("isExplosive", isExplosive);
    fields("explosionPower", explosionPower)("explosionRadius", explosionRadius);
    fields("explosionUpwardsModifier", explosionUpwardsModifier);
}

void LevelProtoRamp::RefreshShape() {
    Engine::SceneObject& object = LevelObject();
    // The generator already works in the item's size, so the object must not scale the result
    // again.
    object.GetTransform().SetLocalScale(Math::one);
    const BBCurve::GeneratorProtoRamp generator{.size = size};

    auto renderMesh = ItemMeshes::Create(Name() + "_renderer");
    meshStats = generator.GenerateRenderMesh(*renderMesh);
    auto& renderer = ItemMeshes::Show(object, renderMesh, LevelProtoBox::PrototypeMaterials());
    renderer.receiveShadows = true;

    // The collider has a mesh and stats of its own, apart from those of the drawn wedge.
    auto colliderMesh = ItemMeshes::Create(Name() + "_collider");
    colliderStats = generator.GenerateColliderMesh(*colliderMesh);
    ItemMeshes::Collide(object, colliderMesh, nullptr);
}

OrientedPoint LevelProtoRamp::GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) {
    // No top and no front: the slope is neither.
    constexpr std::array faces{BoxSurfaces::bottom, BoxSurfaces::rear, BoxSurfaces::right, BoxSurfaces::left};
    // The index counts the ramp's own surfaces, not the faces of a box: 1 is the rear here but the
    // top in BoxSurfaces. The check keeps it inside the array, so surfaceCount has to match the
    // number of faces listed.
    if (surfaceIndex < 0 || surfaceIndex >= surfaceCount) return OrientedPoint::zero;
    return BoxSurfaces::At(faces[surfaceIndex], size, relativePosition);
}

void LevelProtoRamp::Bake() {
    Engine::SceneObject& object = HandOver();
    object.SetLayer(Layers::TerrainStatic);
    object.SetStatic(true);
    Link<ProtoRamp>(object);
}

}  // namespace Vessa
