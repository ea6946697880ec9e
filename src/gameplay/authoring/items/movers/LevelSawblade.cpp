/*
 * Shapes a saw blade and the track drawn along its path. RefreshShape scales the blade each time,
 * but calls RefreshTrack only when RefreshPath returns true. The track lives in a container found
 * by name, with its pieces matched to the path's segments by child order. Bake turns the path into
 * poses, lists the track's renderers on the blade, and hands over first the track and then the
 * blade with its schedule.
 */
#include "gameplay/authoring/items/movers/LevelSawblade.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/game/Layers.h"
#include "foundation/util/Utils.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/geometry/generators/GeneratorSawbladePath.h"
#include "gameplay/obstacles/movers/Sawblade.h"
#include "gameplay/sound/SoundEmitter.h"

namespace Vessa {
namespace {

constexpr std::string_view sawbladeName = "Sawblade";
constexpr std::string_view containerName = "VisiblePath";
constexpr float colliderShare = 0.9f;      // of the blade's size, across
constexpr float colliderThickness = 0.1f;  // of the blade's size
constexpr float sideReach = 0.1f;          // of the blade's size, to each side surface

// The scale is reset along with the pose, so a piece reused from an earlier refresh carries
// nothing over.
void PlaceAt(Engine::Transform& transform, const OrientedPoint& pose) {
    transform.SetLocalPosition(pose.position);
    transform.SetLocalRotation(pose.rotation);
    transform.SetLocalScale(Math::one);
}

}  // namespace

REGISTER_COMPONENT(LevelSawblade);

LevelSawblade::LevelSawblade()
    : LevelItem({.label = sawbladeName, .model = "Prefabs/_Level/Sawblade", .layer = Layers::Obstacle}) {
    schedule.forwardPause = 1.0f;
    schedule.backwardsPause = 1.0f;
}

void LevelSawblade::Describe(Engine::Fields& fields) {
    LevelItem::Describe(fields);
    path.Describe(fields);
    fields("visiblePath", visiblePath)("visiblePathRezolution", visiblePathRezolution)("sawbladeSize", sawbladeSize)(
        "startRotation", startRotation)("followPathRotation", followPathRotation);
    schedule.Describe(fields);
}

Sawblade& LevelSawblade::Blade() {
    return LevelObject().GetOrAddComponent<Sawblade>();
}

// Made on first use. Code that must not create a container, such as the removal in RefreshTrack
// and the lookup in Bake, searches by name instead.
Engine::SceneObject& LevelSawblade::PathContainer() {
    auto& levelTransform = LevelObject().GetTransform();
    if (const auto found = levelTransform.Find(containerName)) return found->Object();
    auto& container = Engine::SceneObject::Create(std::string(containerName), &levelTransform);
    PlaceAt(container.GetTransform(), OrientedPoint::zero);
    return container;
}

OrientedPoint LevelSawblade::GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) {
    // A blade of size 2 puts its side surfaces 0.2 from the middle. If the path yields no point
    // for the surface, the zero pose stands in.
    return path.SurfaceOnPath(surfaceIndex, relativePosition, {sawbladeSize, sawbladeSize}, sideReach * sawbladeSize)
        .value_or(OrientedPoint::zero);
}

void LevelSawblade::RefreshShape() {
    // The size goes into the blade's parts and the track's meshes, so the level object itself
    // stays unscaled.
    LevelObject().GetTransform().SetLocalScale(Math::one);
    if (path.RefreshPath(Name(), "Sawblade->RefreshPath: ")) RefreshTrack();

    Sawblade& blade = Blade();
    const float s = sawbladeSize;
    const auto& set = Theme().sawblade;
    if (blade.theRenderer) {
        // The model is 2 m across at scale 1, hence the half: a size of 2 gives a scale of 1.
        blade.theRenderer->GetTransform().SetLocalScale(Vector3(s * 0.5f));
        if (set) blade.theRenderer->SetSharedMaterials({set->main});
    }
    if (blade.theCollider) {
        // Here the scale is the size itself. A blade of size 2 gets 1.8 by 1.8 by 0.2, a little
        // less across than the blade that is seen.
        blade.theCollider->GetTransform().SetLocalScale({colliderShare * s, colliderShare * s, colliderThickness * s});
        blade.theCollider->SetSharedMaterial(ItemMeshes::LoadPhysicsMaterial(sawbladeName));
    }
}

void LevelSawblade::RefreshTrack() {
    auto& levelTransform = LevelObject().GetTransform();
    // A path with no segments left has nowhere to lay the track.
    if (visiblePath && path.allNodes.empty())
        Engine::Log::Error("Sawblade->RefreshPath: no path to lay the track of '{}' along", Name());
    // A track that is switched off or has no path loses its old container too, so Bake finds none
    // to hand over.
    if (!visiblePath || path.allNodes.empty()) {
        if (const auto found = levelTransform.Find(containerName)) Engine::DestroyImmediate(found->Object());
        return;
    }
    Engine::Transform& container = PathContainer().GetTransform();
    const auto segments = path.backbones.size();
    const std::string prefix = "SawbladePath_";
    // Three segments need five children: one each, then the finish and the start. If the count
    // fits, the objects are reused and only their meshes change; otherwise all are made anew. They
    // are created in the order in which the lists below are filled, and that order has to stay the
    // same in both places.
    if (static_cast<size_t>(container.ChildCount()) != segments + 2) {
        while (container.ChildCount() > 0) Engine::DestroyImmediate(container.Children().back()->Object());
        for (size_t i = 0; i < segments; ++i) Engine::SceneObject::Create(prefix + std::to_string(i), &container);
        Engine::SceneObject::Create(prefix + "finish", &container);
        Engine::SceneObject::Create(prefix + "start", &container);
    }

    // Each piece stands in the frame its segment is laid from, as the piece turns with the segment's own frames;
    // the caps at the path's end and half a blade behind its start.
    std::vector<BBCurve::Backbone> pieces = path.backbones;
    // Copies, because the caps are appended here and the widths are overwritten below, while the
    // path's own lists must keep to its segments.
    std::vector<OrientedPoint> starts = path.segmentStarts;
    starts.emplace_back(path.allNodes.back().position, path.allNodes.back().rotation);
    // With a size of 2 the start cap stands at z = -1 in the path's frame, and both caps get a
    // zScale of 1.
    starts.push_back({{0.0f, 0.0f, -sawbladeSize * 0.5f}, Math::identity});
    BBCurve::Backbone cap;
    cap.zScale = sawbladeSize * 0.5f;
    pieces.push_back(cap);
    pieces.push_back(cap);

    BBCurve::GeneratorSawbladePath generator;
    generator.settings.lengthRezolution = visiblePathRezolution;
    const auto& set = Theme().sawblade;
    // Index j has to mean the same piece in pieces, starts and the container's children, which
    // also needs one segment start for each backbone.
    for (size_t j = 0; j < pieces.size(); ++j) {
        Engine::SceneObject& piece = container.Children()[j]->Object();
        PlaceAt(piece.GetTransform(), starts[j]);
        BBCurve::Backbone& backbone = pieces[j];
        // Both width factors are set to 1, so TrackWidth alone decides the width: a blade of size
        // 2 gets a track 0.1332 wide.
        backbone.widthScale = 1.0f;
        backbone.widthInitial = 1.0f;
        auto mesh = ItemMeshes::Create(piece.Name());
        meshStats = generator.GenerateRendererMesh(TrackWidth(sawbladeSize), backbone, *mesh).stats;
        ItemMeshes::Show(piece, mesh, set ? ItemMeshes::Materials{set->path} : ItemMeshes::Materials{});
    }
}

void LevelSawblade::Bake() {
    Engine::SceneObject& object = LevelObject();
    const Engine::Transform* holder = GetTransform().Parent();
    // Worked out before anything is handed over, while the item's transforms are as they were
    // edited. An item without a parent is measured from the zero pose.
    std::vector<OrientedPoint> poses =
        path.MoverPoses(OrientedPoint(object.GetTransform()), holder ? OrientedPoint(*holder) : OrientedPoint::zero,
                        startRotation, followPathRotation);
    Sawblade& blade = Blade();
    // Emptied first, so that a blade without a visible track ends with no renderers and none is
    // listed twice.
    blade.pathRenderers.clear();
    if (const auto container = object.GetTransform().Find(containerName); container && visiblePath) {
        // The track goes with the blade when the level keeps another setup.
        HandOver(container->Object()).SetName(Name() + "_path");
        for (const Engine::Transform* piece : container->Children()) {
            blade.pathRenderers.push_back(piece->Object().GetComponent<Engine::MeshRenderer>());
        }
    }
    // The blade's object follows the track's container, which hangs under it and is handed over in
    // its own right.
    HandOver(object);
    Link<Sawblade>(object);
    blade.route.path = std::move(poses);
    blade.schedule = schedule;
    auto& emitter = Link<SoundEmitter>(object);
    emitter.type = SoundEmitterType::MovingPlatform;
    TelvaneX::Utils::SetLayerWithChildren(object.GetTransform(), Layers::Obstacle);
    // The collider stays off until something enables it after the bake.
    if (blade.theCollider) blade.theCollider->SetEnabled(false);
}

}  // namespace Vessa
