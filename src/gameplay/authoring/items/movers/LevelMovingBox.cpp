/*
 * Resizes the template's box to the item's size and gives its MovingBox the path and timing.
 * RefreshShape does so while the level is edited and then poses the box at the start of its
 * schedule; Bake sets the box up for play and hands it over. Both find the box through Box() and
 * take their poses and timing from PathInLevel and SetupItemMovement, so the preview and the baked
 * box agree.
 */
#include "gameplay/authoring/items/movers/LevelMovingBox.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/game/Layers.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/authoring/items/movers/TimingFields.h"
#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/geometry/StretchedBox.h"
#include "gameplay/obstacles/movers/MovingBehaviour.h"
#include "gameplay/obstacles/movers/MovingBox.h"

namespace Vessa {
namespace {

constexpr std::string_view boxName = "Moving Box";
constexpr std::string_view boxObjectName = "MovingBox";
constexpr std::string_view physicsName = "MovingBox";
constexpr std::string_view templateMesh = "Models/Level/Obstacles#MovingBox";

}  // namespace

REGISTER_COMPONENT(LevelMovingBox);

LevelMovingBox::LevelMovingBox()
    : LevelItem({.label = boxName, .model = "Prefabs/_Level/MovingBox", .layer = Layers::Obstacle}) {
    item.forwardPause = 1.0f;
    item.backwardsPause = 1.0f;
    path.RiseFirst();
}

void LevelMovingBox::Describe(Engine::Fields& fields) {
    LevelItem::Describe(fields);
    fields("size", size);
    path.Describe(fields);
    TimingFields::DescribeItem(fields, item);
    fields("originalMesh", originalMesh);
}

OrientedPoint LevelMovingBox::GetLocalSurfacePoint(int /*surfaceIndex*/, Vector2 /*relativePosition*/) {
    return OrientedPoint::zero;
}

// Looked up by name on each call and not kept. It is null if the child is missing or has no
// MovingBox, so callers have to check.
MovingBox* LevelMovingBox::Box() {
    const auto found = LevelObject().GetTransform().Find(boxObjectName);
    return found ? found->Object().GetComponent<MovingBox>().Get() : nullptr;
}

void LevelMovingBox::RefreshShape() {
    LevelObject().GetTransform().SetLocalScale(Math::one);
    if (!originalMesh) originalMesh = Engine::Assets::TryLoad<Engine::Mesh>(templateMesh);
    MovingBox* box = Box();
    if (!originalMesh || !box) {
        // A missing mesh clears the children just as a missing box does. The loop ends only
        // because DestroyImmediate takes each child out of the list at once.
        auto& levelTransform = LevelObject().GetTransform();
        while (levelTransform.ChildCount() > 0) Engine::DestroyImmediate(levelTransform.Children().back()->Object());
        if (!Box()) Engine::Log::Error("{}  MovingBox not created", Name());
        return;
    }
    // The resize works on a copy, so originalMesh keeps its size of 1 and each refresh starts from
    // it again; resizing in place would add one stretch to the last.
    EditableMesh copy(*originalMesh);
    StretchedBox::Resize(copy, size);
    auto mesh = ItemMeshes::Create(Name() + "_VisualMesh");
    meshStats = copy.ExportTo(*mesh);
    if (auto filter = box->Object().GetComponent<Engine::MeshRenderer>()) filter->SetMesh(mesh);

    if (auto collider = box->Object().GetComponent<Engine::BoxCollider>()) {
        collider->SetSize(size);
        collider->SetSharedMaterial(ItemMeshes::LoadPhysicsMaterial(physicsName));
    }

    // Comes before PathInLevel, which reads the refreshed path.
    path.RefreshPath(Name());
    // It shows where its movement puts it at the start, easing and all.
    if (!GetTransform().Parent()) return;
    // Size, route and timing have to be in place before LevelEditorMoveItem, which poses the box
    // from them.
    box->size = size;
    box->route.path = PathInLevel();
    box->route.levelLocation = OrientedPoint(*GetTransform().Parent());
    SetupItemMovement(*box);
    box->LevelEditorMoveItem(item.startT, item.startDirection);
}

void LevelMovingBox::SetupItemMovement(MovingBox& box) const {
    if (box.itemMovement) box.itemMovement->schedule = item;
}

std::vector<OrientedPoint> LevelMovingBox::PathInLevel() {
    const Engine::Transform* holder = GetTransform().Parent();
    // The box keeps the item's turn all along its path.
    return path.MoverPoses(OrientedPoint(LevelObject().GetTransform()),
                           holder ? OrientedPoint(*holder) : OrientedPoint::zero, Math::identity, false);
}

void LevelMovingBox::Bake() {
    MovingBox* found = Box();
    if (!found) return Engine::Log::Error("{}  MovingBox not created", Name());
    MovingBox& box = *found;
    // Taken before the hand-over, so that the poses rest on the transforms as they were edited.
    std::vector<OrientedPoint> poses = PathInLevel();
    HandOver(box.Object());
    box.SetLevel(&GetLevel());
    box.size = size;
    box.theRenderer = box.Object().GetComponent<Engine::MeshRenderer>();
    box.theCollider = box.Object().GetComponent<Engine::BoxCollider>();
    SetupItemMovement(box);
    box.route.path = std::move(poses);
    // The box is baked with its collider off, so it touches nothing until the collider is enabled.
    if (box.theCollider) box.theCollider->SetEnabled(false);
}

}  // namespace Vessa
