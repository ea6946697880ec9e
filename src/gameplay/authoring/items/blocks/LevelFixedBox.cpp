/*
 * Stretches a copy of the template's unit box to the item's size and fits the template's box
 * collider to it. The unit box is remembered on the first refresh, and each later refresh starts
 * from it again. Baking hands the level object over and gives its FixedBox the level, the renderer
 * and the collider.
 */
#include "gameplay/authoring/items/blocks/LevelFixedBox.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/authoring/items/blocks/BoxSurfaces.h"
#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/geometry/StretchedBox.h"
#include "gameplay/terrain/FixedBox.h"

namespace Vessa {

REGISTER_COMPONENT(LevelFixedBox);

LevelFixedBox::LevelFixedBox() : LevelItem({.label = "Fixed Box", .model = "Prefabs/_Level/FixedBox"}) {}

void LevelFixedBox::Describe(Engine::Fields& fields) {
    LevelItem::Describe(fields);
    fields("size", size)("originalMesh", originalMesh);
}

void LevelFixedBox::RefreshShape() {
    Engine::SceneObject& object = LevelObject();
    object.GetTransform().SetLocalScale(Math::one);
    const auto renderer = object.GetComponent<Engine::MeshRenderer>();
    // Taken only while unset, since the renderer shows a stretched mesh after the first refresh;
    // taking that one would stretch it a second time.
    if (!originalMesh && renderer) originalMesh = renderer->GetMesh();
    if (!originalMesh || !renderer) {
        // Without its unit box there is nothing to stretch; what is left of the template goes.
        auto& item = GetTransform();
        while (item.ChildCount() > 0) Engine::DestroyImmediate(item.Children().back()->Object());
        if (!item.Find("LevelObject")) Engine::Log::Error("{}  LevelObject not created", Name());
        return;
    }
    EditableMesh copy(*originalMesh);
    StretchedBox::Resize(copy, size);
    auto mesh = ItemMeshes::Create(Name() + "_VisualMesh");
    meshStats = copy.ExportTo(*mesh);
    renderer->SetMesh(mesh);

    if (const auto collider = object.GetComponent<Engine::BoxCollider>()) {
        collider->SetSize(size);
        collider->SetSharedMaterial(ItemMeshes::LoadPhysicsMaterial("FixedBox"));
    }
}

// The one surface is the bottom, whatever index or position is asked for: with a size.y of 3 it
// lies 1.5 below the origin.
OrientedPoint LevelFixedBox::GetLocalSurfacePoint(int /*surfaceIndex*/, Vector2 /*relativePosition*/) {
    return BoxSurfaces::At(BoxSurfaces::bottom, size, Surfaces::middle);
}

void LevelFixedBox::Bake() {
    Engine::SceneObject& object = LevelObject();
    const auto box = object.GetComponent<FixedBox>();
    // Checked before the hand-over, so an object without the component is left as it was.
    if (!box) return Engine::Log::Error("{}  has no FixedBox on its LevelObject", Name());
    HandOver(object);
    box->SetLevel(&GetLevel());
    box->theRenderer = object.GetComponent<Engine::MeshRenderer>();
    box->theCollider = object.GetComponent<Engine::BoxCollider>();
    // The collider leaves the bake switched off, so it has to be enabled before anything can hit
    // the box.
    if (box->theCollider) box->theCollider->SetEnabled(false);
}

}  // namespace Vessa
