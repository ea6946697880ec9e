/*
 * Places the items of an authored level by anchoring them to one another, and hands their objects
 * over to the playable level at the bake. An item stores an offset from a surface point of its
 * anchor parent; its world pose is derived from that and then written to the scene. World surface
 * points are read back from scene transforms, so a parent has to be placed before the items
 * anchored to it. Once baked, the item destroys itself, and only what it handed over stays behind.
 */
#include "gameplay/authoring/LevelItem.h"

#include "engine/assets/Template.h"
#include "engine/scene/Scene.h"
#include "foundation/game/Tags.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/tools/SelectParent.h"
#include "gameplay/level/Level.h"

namespace Vessa {

using Engine::Ref;
using Engine::SceneObject;

namespace {

constexpr std::string_view levelObjectName = "LevelObject";
constexpr int deepestTree = 1000;

// The first id is 1, which leaves 0 to mean that an item has none yet.
int NextInstanceId() {
    static int last = 0;
    return ++last;
}

}  // namespace

void LevelItem::Describe(Engine::Fields& fields) {
    fields("instanceId", instanceId)("levelItemInitialized", levelItemInitialized);
    fields("anchoredChildren", anchoredChildren)("anchorParent", anchorParent);
    fields("anchorSurfaceIndex", anchorSurfaceIndex)("anchorSurfacePoint", anchorSurfacePoint);
    fields("terrainInversConnect", terrainInversConnect);
    fields("pivotSurfaceIndex", pivotSurfaceIndex)("pivotSurfacePoint", pivotSurfacePoint);
    fields("pivotSurfacePointOffset", pivotSurfacePointOffset);
    fields("offsetPosition", offsetPosition)("offsetRotation", offsetRotation);
    fields("lockChildrenPosition", lockChildrenPosition)("lockChildrenRotation", lockChildrenRotation);
    // The world pose is listed beside the offsets it is derived from, because `RefreshLocation`
    // gives a locked child its offsets back from it.
    fields("worldPosition", worldPosition)("worldRotation", worldRotation);
    fields("levelSetup", levelSetup)("cloned", cloned)("preparingForGame", preparingForGame);
}

bool LevelItem::IsEditing() {
    return Engine::Scene::IsAuthoring() && !Engine::Scene::IsPlaying();
}

Level& LevelItem::GetLevel() {
    return LevelController::GetLevel();
}

const LevelTheme& LevelItem::Theme() {
    return LevelController::Theme();
}

// Looks without creating anything. The current name wins over the older ones, and among those the
// first that matches.
SceneObject* LevelItem::FindLevelObject() {
    if (levelObject) return levelObject.Get();
    auto child = GetTransform().Find(levelObjectName);
    for (const std::string_view name : kind.olderNames) {
        if (!child && !name.empty()) child = GetTransform().Find(name);
    }
    return child ? &child->Object() : nullptr;
}

// The flag keeps `LevelObject` from instantiating the model again: the next call makes an empty
// object instead.
void LevelItem::DestroyLevelObject() {
    if (SceneObject* object = FindLevelObject()) Engine::DestroyImmediate(*object);
    levelObject = {};
    levelObjectDestroyed = true;
}

// Tries the object already known, then a child in the scene, then the model, and last an empty
// object. The result is renamed in each of the last three cases, so a child found under an older
// name carries the current one afterwards.
SceneObject& LevelItem::LevelObject() {
    if (levelObject) return *levelObject;
    if (SceneObject* found = FindLevelObject()) {
        levelObject = *found;
    } else if (!kind.model.empty() && !levelObjectDestroyed) {
        levelObject = Engine::Instantiate(kind.model, &GetTransform());
    } else {
        levelObject = SceneObject::Create({}, &GetTransform());
        levelObject->SetLayer(kind.layer);
        if (LevelController::ShowsPreviews()) levelObject->AddComponent<SelectParent>();
    }
    levelObject->SetName(std::string(levelObjectName));
    return *levelObject;
}

// `onMade` runs only for a new child. One that exists already is returned untouched, so repeated
// refreshes don't set it up twice.
SceneObject& LevelItem::ChildOfLevelObject(std::string_view name, const std::function<void(SceneObject&)>& onMade) {
    Engine::Transform& levelTransform = LevelObject().GetTransform();
    if (const auto found = levelTransform.Find(name)) return found->Object();
    SceneObject& made = SceneObject::Create(std::string(name), &levelTransform);
    if (onMade) onMade(made);
    return made;
}

// Editing

void LevelItem::Awake() {
    if (!IsEditing()) return;
    // A copied item arrives with the id of its source, which is how it is recognised here.
    if (IsDuplicate()) {
        instanceId = NextInstanceId();
        // An item marked `cloned` gets a new id but keeps its links and its place. The mark is
        // cleared as it is read, so it counts for one duplication.
        if (!std::exchange(cloned, false)) OnDuplicated();
    }
    Init();
}

// The pose is derived anew at each update, so the stored offsets win over a change made to the
// transform alone.
void LevelItem::Update() {
    if (IsEditing()) RefreshLocation();
}

void LevelItem::OnDestroy() {
    // During the bake the parent's list is left as it is; `PrepareForGame` sets the flag before it
    // destroys the item.
    if (IsEditing() && !preparingForGame && anchorParent) anchorParent->RemoveAnchoredChild(this);
}

bool LevelItem::IsDuplicate() const {
    // Id 0 is shared by all items that have none yet, so it says nothing about copying.
    if (instanceId == 0) return false;
    return std::ranges::any_of(Engine::Scene::FindComponents<LevelItem>(true), [&](const LevelItem* other) {
        return other != this && other->instanceId == instanceId;
    });
}

// The copied child list names items that are still anchored to the source, so it is emptied, while
// the parent has yet to learn of the copy. The shift keeps the copy from hiding in its source:
// from (2, 0, 5) it goes to (3, 1, 6).
void LevelItem::OnDuplicated() {
    anchoredChildren.clear();
    if (anchorParent) anchorParent->AddAnchoredChild(this);
    SetPosition(GetPosition(EditSpace::World) + Math::one, EditSpace::World);
}

void LevelItem::Init() {
    // A copy or a stored item whose flag is already set stops here and keeps its pivot.
    if (std::exchange(levelItemInitialized, true)) return;
    if (instanceId == 0) instanceId = NextInstanceId();
    // A pivot point that a stored or planned item was given already is kept.
    if (pivotSurfacePoint == Surfaces::middle) pivotSurfacePoint = GetSurfaceDefaultRelativePosition(pivotSurfaceIndex);
    if (LevelController::ShowsPreviews()) Refresh();
}

void LevelItem::Refresh() {
    // A designer flags a road or pipe piece that needs attention by renaming it.
    if (!kind.label.empty() && !(KeepsFlaggedName() && Name().starts_with("error"))) SetName(Label());
    // The shape goes first, because the location is worked out from surface points, which may
    // depend on it.
    RefreshShape();
    RefreshLocation();
}

// With setup 2 and id 17, "Road" becomes "S2 | Road (17)"; without a setup it is "Road (17)".
void LevelItem::SetName(std::string_view name) {
    const std::string prefix = HasSetup() ? fmt::format("S{} | ", static_cast<int>(levelSetup)) : "";
    Object().SetName(fmt::format("{}{} ({})", prefix, name, instanceId));
}

// Surfaces

int LevelItem::GetSurfacesCount() const {
    throw std::logic_error("GetAnchoringSurfacesCount not implemented for: " + Name());
}

// `UpdateSceneTransfom` asks the item for its pivot point here, so a type without surface points
// of its own throws as soon as it is placed.
OrientedPoint LevelItem::GetLocalSurfacePoint(int, Vector2) {
    throw std::logic_error("GetSurfacePoint not implemented for: " + Name());
}

// The world point goes through the level object's transform, so it shows the last placement
// written to the scene, not offsets changed since.
OrientedPoint LevelItem::GetSurfacePoint(int surfaceIndex, Vector2 relativePosition, Space relativeTo) {
    const OrientedPoint point = GetLocalSurfacePoint(surfaceIndex, relativePosition);
    return relativeTo == Space::World ? TransformOrientedPoint(point) : point;
}

Vector2 LevelItem::GetSurfaceDefaultRelativePosition(int) const {
    return Surfaces::middle;
}

const BBCurve::Slice3D* LevelItem::GetSurfaceSlice(int) const {
    return nullptr;
}

OrientedPoint LevelItem::GetVisualAnchoringPoint(int surfaceIndex) {
    return GetSurfacePoint(surfaceIndex, Surfaces::middle, Space::World);
}

OrientedPoint LevelItem::TransformOrientedPoint(const OrientedPoint& orientedPoint) {
    return OrientedPoint(LevelObject().GetTransform()).TransformOrientedPoint(orientedPoint);
}

Vector3 LevelItem::TransformPoint(const Vector3& point) {
    return OrientedPoint(LevelObject().GetTransform()).TransformPoint(point);
}

// Placement

OrientedPoint LevelItem::GetParentAnchoringPoint() const {
    return anchorParent ? anchorParent->GetSurfacePoint(anchorSurfaceIndex, anchorSurfacePoint, Space::World)
                        : Surfaces::Turned({});
}

// The offset is stored in the anchoring frame. Pivot space gives the same vector along the item's
// own axes: with an offset rotation of 90 degrees about z, (0, 2, 0) reads as (2, 0, 0).
Vector3 LevelItem::GetPosition(EditSpace space) const {
    if (space == EditSpace::World) return AnchoringFrame().TransformPoint(offsetPosition);
    return space == EditSpace::Pivot ? Math::Inverse(offsetRotation) * offsetPosition : offsetPosition;
}

void LevelItem::SetPosition(const Vector3& position, EditSpace space) {
    if (space == EditSpace::World) {
        offsetPosition = AnchoringFrame().InverseTransformPoint(position);
    } else {
        // A pivot-space position is turned by the current `offsetRotation`, so a caller that
        // changes both sets the rotation first.
        offsetPosition = space == EditSpace::Pivot ? offsetRotation * position : position;
    }
}

Quaternion LevelItem::GetRotation(EditSpace space) const {
    if (space == EditSpace::Pivot) return Math::identity;
    // Normalised, or rounding would grow along a chain of hundreds of pieces.
    return space == EditSpace::World ? glm::normalize(AnchoringFrame().rotation * offsetRotation) : offsetRotation;
}

void LevelItem::SetRotation(const Quaternion& rotation, EditSpace space) {
    // In its own space an item is never turned, so there is nothing to store.
    if (space == EditSpace::Pivot) return;
    offsetRotation = space == EditSpace::World ? Math::Inverse(AnchoringFrame().rotation) * rotation : rotation;
}

void LevelItem::UpdateWorldLocation() {
    worldPosition = GetPosition(EditSpace::World);
    worldRotation = GetRotation(EditSpace::World);
}

void LevelItem::ResetOffsets() {
    offsetPosition = Math::zero;
    offsetRotation = Math::identity;
}

void LevelItem::SetParentAchoringPoint(LevelItem* anchoringParent, int anchoringSurfaceIndex,
                                       Vector2 anchoringSurfacePoint, bool lockWorld, bool lockParent) {
    // Leaving the old parent comes first, while `anchorParent` still points to it.
    if (anchorParent) anchorParent->RemoveAnchoredChild(this);
    anchorParent = anchoringParent;
    anchorSurfaceIndex = anchoringSurfaceIndex;
    anchorSurfacePoint = anchoringSurfacePoint;
    if (anchorParent) anchorParent->AddAnchoredChild(this);

    // The scene transform still holds the pose from before the change, and the new offsets are
    // worked out from it, so the item stays put. With `lockParent` alone the offsets are kept and
    // the item moves to the new anchor; with neither it snaps onto the anchor point. `lockWorld`
    // wins if both are set.
    if (lockWorld) {
        SetPosition(GetTransform().Position(), EditSpace::World);
        SetRotation(GetTransform().Rotation(), EditSpace::World);
    } else if (!lockParent) {
        ResetOffsets();
    }
}

void LevelItem::SetPivot(int surfaceIndex, Vector2 surfacePoint, bool lockWorld, bool lockParent) {
    // Moves the pivot while the visible object stays where it is. The offset grows by the way from
    // the old pivot to the new one, in the frame's axes: 4 units along z in an unturned frame add
    // (0, 0, 4). The old pivot is read from the fields, which is why they are overwritten last.
    if (lockWorld) {
        const OrientedPoint oldPivot = GetSurfacePoint(pivotSurfaceIndex, pivotSurfacePoint, Space::World);
        const OrientedPoint newPivot = GetSurfacePoint(surfaceIndex, surfacePoint, Space::World);
        offsetPosition += Math::Inverse(AnchoringFrame().rotation) * (newPivot.position - oldPivot.position);
        offsetRotation = offsetRotation * Math::Inverse(oldPivot.rotation) * newPivot.rotation;
    } else if (!lockParent) {
        ResetOffsets();
    }
    pivotSurfaceIndex = surfaceIndex;
    pivotSurfacePoint = surfacePoint;
}

void LevelItem::RefreshLocation() {
    Engine::Transform& root = LevelController::ParentLevelObject().GetTransform();
    // Items all hang directly under the level's root, whatever they are anchored to, so moving a
    // parent reaches its children only when they refresh.
    if (GetTransform().Parent() != &root) GetTransform().SetParent(&root);
    // This must precede `UpdateWorldLocation`, which overwrites the stored pose. Say a child
    // stands at x = 5 in an unturned frame whose origin moves from x = 0 to 3: locked, its offset
    // becomes 2 and it stays at 5; unlocked, the offset stays 5 and it goes to 8.
    if (anchorParent && anchorParent->lockChildrenPosition) SetPosition(worldPosition, EditSpace::World);
    if (anchorParent && anchorParent->lockChildrenRotation) SetRotation(worldRotation, EditSpace::World);
    UpdateWorldLocation();
    UpdateSceneTransfom();
}

// Gives the level object the inverse of the pivot's pose, so that the pivot point lands on the
// item's origin. An unturned pivot at (0, 0, 4) puts the level object at (0, 0, -4).
void LevelItem::UpdateSceneTransfom() {
    const OrientedPoint surface = GetLocalSurfacePoint(pivotSurfaceIndex, pivotSurfacePoint);
    // The offset's z counts against the surface frame's z axis: 1 moves the pivot to -1.
    const Vector3 pivot = surface.TransformPoint(pivotSurfacePointOffset * Vector3{1.0f, 1.0f, -1.0f});
    const Quaternion undo = Math::Inverse(surface.rotation);
    LevelObject().GetTransform().SetLocalRotation(undo);
    LevelObject().GetTransform().SetLocalPosition(undo * -pivot);
    GetTransform().SetPositionAndRotation(worldPosition, worldRotation);
    GetTransform().SetLocalScale(1.0f);
}

// Measures from the middle of the parent's surface to the middle of this item's pivot surface, in
// the turned frame of the joint. The chosen surface points don't enter into it directly.
Vector3 LevelItem::GetConnectDisplacement() {
    if (!anchorParent) return Math::zero;
    const OrientedPoint joint = anchorParent->GetSurfacePoint(anchorSurfaceIndex, Surfaces::middle, Space::World);
    return Surfaces::Turned(joint).InverseTransformPoint(
        GetSurfacePoint(pivotSurfaceIndex, Surfaces::middle, Space::World).position);
}

Vector3 LevelItem::GetCumulatedConnectDisplacement() {
    Vector3 sum;
    for (LevelItem* item = this; item->anchorParent && item->anchorParent->Type() != ItemType::undefined;
         item = item->anchorParent) {
        const Vector3 displacement = item->GetConnectDisplacement();
        // The first joint that isn't flush ends the walk and adds nothing. So does the joint that
        // leads back to this item, or a loop through it would never end.
        if (!Surfaces::IsFlush(displacement) || item->anchorParent == this) break;
        sum += displacement;
    }
    return sum;
}

// The anchoring tree

bool LevelItem::HasChild(const LevelItem* item) const {
    return std::ranges::find(anchoredChildren, item, &Ref<LevelItem>::Get) != anchoredChildren.end();
}

// An item that isn't listed changes nothing and gives false.
bool LevelItem::RemoveAnchoredChild(const LevelItem* item) {
    const auto found = std::ranges::find(anchoredChildren, item, &Ref<LevelItem>::Get);
    if (found == anchoredChildren.end()) return false;
    anchoredChildren.erase(found);
    return true;
}

// Lists the direct children first, then each child's whole subtree in turn. With children A and B,
// C under A, E under C and D under B, the order is A, B, C, E, D. The tree must be free of loops.
void LevelItem::GetAnchoredChildrenRecursive(std::vector<Ref<LevelItem>>& allChildren) const {
    std::ranges::copy_if(anchoredChildren, std::back_inserter(allChildren), &Ref<LevelItem>::Get);
    for (const LevelItem* child : anchoredChildren) {
        if (child) child->GetAnchoredChildrenRecursive(allChildren);
    }
}

bool LevelItem::ExistsInChildren(const LevelItem* item) const {
    return std::ranges::any_of(anchoredChildren, [&](const LevelItem* child) {
        return child && (child == item || child->ExistsInChildren(item));
    });
}

bool LevelItem::CheckCircularParenting() const {
    const LevelItem* ancestor = anchorParent;
    // The step limit ends the walk when the ancestors form a loop that this item isn't part of;
    // the answer is then false. An item anchored to itself is caught before the first step.
    for (int step = 1; ancestor && ancestor != this && step < deepestTree; ++step) ancestor = ancestor->anchorParent;
    return ancestor == this;
}

// The parent goes first, since a child's pose is derived from the parent's surface as it stands in
// the scene.
void LevelItem::RefreshWithChildren() {
    Refresh();
    for (const auto& child : GetAnchoredChildren()) {
        if (child) child->RefreshWithChildren();
    }
}

// The bake

void LevelItem::PrepareForGame() {
    // The bake fills `handedOver`, which the setup list is then made from, so both must be done
    // before the item and everything still under it are destroyed.
    Bake();
    PrepareLevelSetup();
    preparingForGame = true;
    Engine::DestroyImmediate(Object());
}

// Moves the object up beside the item, so that it outlives the item's destruction.
SceneObject& LevelItem::HandOver(SceneObject& object) {
    object.SetName(Name());
    object.GetTransform().SetParent(GetTransform().Parent());
    handedOver.emplace_back(object);
    return object;
}

void LevelItem::PrepareLevelSetup() {
    if (!HasSetup()) return;
    if (handedOver.empty()) {
        // Still entered, so that the controller counts the object that goes with the item.
        if (!levelObject) {
            Engine::Log::Error("LevelItem|PrepareLevelSetup - levelObject is null: {}", Name());
            return;
        }
        // The field is used rather than `LevelObject()`, so no object is created merely to be
        // counted.
        AddGameObjectToLevelSetup(*levelObject);
        Engine::Log::Warning("LevelItem|PrepareLevelSetup - levelObject will be detroyed with parent: {}", Name());
    }
    for (const auto& object : handedOver) {
        if (object) {
            AddGameObjectToLevelSetup(*object);
        } else {
            Engine::Log::Error("LevelItem|PrepareLevelSetup - levelObject is null: {}", Name());
        }
    }
}

void LevelItem::AddGameObjectToLevelSetup(SceneObject& object) const {
    // Tested here as well, so that a caller may pass an object of an item without a setup.
    if (HasSetup()) GetLevel().GetSetupList(levelSetup)->emplace_back(object);
}

// The tag is read from the item, but the list receives the object passed in.
void LevelItem::EnterTaggedLists(SceneObject& object) const {
    if (Object().CompareTag(Tags::BONUSPORTALPLATFORM)) GetLevel().bonusLevelPortalPlatform.emplace_back(object);
    if (Object().CompareTag(Tags::HARDCORE_SECTION)) GetLevel().hardcoreSectionEntry.emplace_back(object);
}

std::optional<OrientedPoint> LevelItem::TakeArrow() {
    const auto arrow = LevelObject().GetTransform().Find("Arrow");
    if (!arrow) return std::nullopt;
    // The marker is hidden once it is found; its pose can still be read while it is inactive.
    arrow->Object().SetActive(false);
    return OrientedPoint(*arrow);
}

// Without an arrow both arguments keep the values they came with.
void LevelItem::TakeArrow(bool& hasLocation, OrientedPoint& location) {
    if (const auto pose = TakeArrow()) {
        hasLocation = true;
        location = *pose;
    }
}

}  // namespace Vessa
