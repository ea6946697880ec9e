/*
 * Sizes a hinged plank with its mount and nuts from a template, and prepares its HingePlatform for
 * the level. RefreshShape scales and places the parts that the HingePlatform refers to, then has
 * RefreshPlatformMesh lay the plank's texture for its size, and lastly applies the theme's
 * materials. Bake passes on the size and the level and gathers the two colliders, disabled. The
 * angle is not passed on as a number: it lives in the rotation that RefreshShape gives the plank's
 * parent.
 */
#include "gameplay/authoring/items/platforms/LevelHingePlatform.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/game/Layers.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/obstacles/platforms/HingePlatform.h"

namespace Vessa {
namespace {

constexpr std::string_view hingeName = "Hinge Platform";
constexpr float plankThickness = 0.25f;      // m, also the room between the hinge and the plank
constexpr float mountLength = 0.6935f;       // m, of the mount's mesh, which leaves room for the nuts
// Together with mountLength this makes 1, so a platform 1 m wide shows the mount unscaled.
constexpr float mountSpare = 0.3065f;        // m
constexpr float mountColliderReach = 0.35f;  // m wider than the plank
constexpr float mountColliderSide = 0.5f;    // m

}  // namespace

REGISTER_COMPONENT(LevelHingePlatform);

LevelHingePlatform::LevelHingePlatform()
    : LevelItem({.label = hingeName, .model = "Prefabs/_Level/HingePlatform", .layer = Layers::Obstacle}) {}

void LevelHingePlatform::Describe(Engine::Fields& fields) {
    LevelItem::Describe(fields);
    fields("platformWidth", platformWidth)("platformLenght", platformLenght)("platformAngle", platformAngle);
    fields("meshForPlatform", meshForPlatform);
}

// Only the signs of the vertex count, so this suits a face whose vertices are its corners. At
// width 4, u is -1.5 on one side and 2.5 on the other: four repeats, centred on 0.5.
Vector2 LevelHingePlatform::FaceUV(Vector3 vertex, float width, float length) {
    return {Math::Sign(vertex.x) * width * 0.5f + 0.5f, Math::Sign(vertex.y) * length * 0.5f + 0.5f};
}

HingePlatform* LevelHingePlatform::Hinge() {
    return LevelObject().GetComponent<HingePlatform>().Get();
}

void LevelHingePlatform::RefreshShape() {
    HingePlatform* hinge = Hinge();
    // All of these are used unchecked below, so one missing part leaves the whole template as it
    // was.
    if (!hinge || !hinge->platform || !hinge->nut1 || !hinge->nut2 || !hinge->mount || !hinge->mountCollider ||
        !hinge->platformParent) {
        return Engine::Log::Error("{} has no hinge platform to lay out", Name());
    }
    const float w = platformWidth, l = platformLenght;
    auto& plank = hinge->platform->GetTransform();
    plank.SetLocalScale({w, l, plankThickness});
    // The length scales the plank's own y but shifts its centre along its parent's z; the plank's
    // own rotation stays as the template has it. At length 4 the centre is at 2.25, which leaves
    // 0.25 before the near end.
    plank.SetLocalPosition({0.0f, 0.0f, l * 0.5f + plankThickness});
    hinge->nut1->GetTransform().SetLocalPosition({(w - 1.0f) * -0.5f, 0.0f, 0.0f});
    hinge->nut2->GetTransform().SetLocalPosition({(w - 1.0f) * 0.5f, 0.0f, 0.0f});
    // At width 2 this is 1.6935 / 0.6935, about 2.44, which makes the mount 0.3065 shorter than
    // the platform is wide.
    hinge->mount->GetTransform().SetLocalScale({(w - mountSpare) / mountLength, 1.0f, 1.0f});
    hinge->mountCollider->GetTransform().SetLocalScale({w + mountColliderReach, mountColliderSide, mountColliderSide});
    // An angle of 0 gives -90 degrees, which lays the plank along the item's y; 30 gives -60.
    hinge->platformParent->GetTransform().SetLocalRotation(Math::Euler({platformAngle - 90.0f, 0.0f, 0.0f}));
    RefreshPlatformMesh(*hinge);

    const auto& set = Theme().hingePlatform;
    if (set) {
        if (hinge->rendererPlatform) hinge->rendererPlatform->SetSharedMaterials({set->top, set->side});
        if (hinge->rendererMount) hinge->rendererMount->SetSharedMaterials({set->nut});
        for (const auto& nut : {hinge->rendererNut1, hinge->rendererNut2}) {
            if (nut) nut->SetSharedMaterials({set->mount, set->nut});
        }
    }
}

// Starts from the mesh now shown, which may be the result of an earlier refresh. That does no
// harm, as the new texture coordinates depend on the vertices and the size, not on the old
// coordinates.
void LevelHingePlatform::RefreshPlatformMesh(HingePlatform& hinge) {
    const auto filter = hinge.platform->GetComponent<Engine::MeshRenderer>();
    if (!filter || !filter->GetMesh()) return;
    EditableMesh copy(*filter->GetMesh());
    for (size_t v = 0; v < copy.vertices.size(); ++v) {
        // The two broad faces; the edges keep their texture.
        if (std::abs(copy.normals[v].z) > 0.1f) copy.uvs[v] = FaceUV(copy.vertices[v], platformWidth, platformLenght);
    }
    meshForPlatform = ItemMeshes::Create(Name());
    meshStats = copy.ExportTo(*meshForPlatform);
    filter->SetMesh(meshForPlatform);
}

void LevelHingePlatform::Bake() {
    HingePlatform* found = Hinge();
    // Looked up before the hand-over, because Hinge goes through the level object; the reference
    // is then used for the rest.
    if (!found) return Engine::Log::Error("{} has no hinge platform to bake", Name());
    HingePlatform& hinge = *found;
    HandOver();
    hinge.SetLevel(&GetLevel());
    hinge.platformLenght = platformLenght;
    hinge.platformWidth = platformWidth;
    hinge.colliders.clear();
    for (const auto& part : {hinge.platform, hinge.mountCollider}) {
        if (const auto collider = part ? part->GetComponent<Engine::Collider>() : nullptr)
            hinge.colliders.push_back(collider);
    }
    for (const auto& collider : hinge.colliders) collider->SetEnabled(false);
}

}  // namespace Vessa
