/*
 * Builds a platform that travels along a path, and bakes it into a MovingPlatform with its route
 * and schedule. RefreshShape clears strays from the level object, refreshes the path, makes the
 * mesh and collider, and stands the platform where its move starts. Bake works out the route's
 * poses through PathInLevel, hands the object over, and adds the body, the mover and a sound
 * emitter. It uses the renderer and collider that RefreshShape put on the object, so that has to
 * have run first.
 */
#include "gameplay/authoring/items/platforms/LevelMovingPlatform.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/game/Layers.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/geometry/generators/GeneratorMovingPlatform.h"
#include "gameplay/obstacles/platforms/MovingPlatform.h"
#include "gameplay/sound/SoundEmitter.h"

namespace Vessa {
namespace {

constexpr std::string_view platformName = "Moving Platform";
constexpr std::string_view platformObjectName = "PlatformObject";
constexpr std::string_view physicsName = "MovingPlatform";

}  // namespace

REGISTER_COMPONENT(LevelMovingPlatform);

// No model is named here, unlike for items laid out from a template: PlatformObject supplies the
// platform, setting its layer when it is made.
LevelMovingPlatform::LevelMovingPlatform() : LevelItem({.label = platformName, .layer = Layers::Obstacle}) {
    schedule.forwardPause = 1.0f;
    schedule.backwardsPause = 1.0f;
}

void LevelMovingPlatform::Describe(Engine::Fields& fields) {
    LevelItem::Describe(fields);
    path.Describe(fields);
    fields("platformWidth", platformWidth)("platformLength", platformLength)("edgeSize", edgeSize)(
        "cornerSize", cornerSize)("colliderPadding", colliderPadding)("startRotation", startRotation)(
        "followPathRotation", followPathRotation);
    schedule.Describe(fields);
}

Vector2 LevelMovingPlatform::GetSurfaceDefaultRelativePosition(int surfaceIndex) const {
    return BackbonePath::SurfaceDefaultRelativePosition(surfaceIndex);
}

// Falls back to the zero point when the path yields none for this surface.
OrientedPoint LevelMovingPlatform::GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) {
    return path.SurfaceOnPath(surfaceIndex, relativePosition, {platformWidth, platformLength}, platformWidth * 0.5f)
        .value_or(OrientedPoint::zero);
}

Engine::SceneObject& LevelMovingPlatform::PlatformObject() {
    return ChildOfLevelObject(platformObjectName,
                              [](Engine::SceneObject& made) { made.SetLayer(Layers::TerrainDynamic); });
}

void LevelMovingPlatform::RefreshShape() {
    // Its level object holds the platform alone: whatever else a stored level left under it goes, last and first in
    // turn, sparing the platform.
    Engine::Transform& levelTransform = LevelObject().GetTransform();
    const auto kept = levelTransform.Find(platformObjectName);
    while (levelTransform.ChildCount() > 1) {
        // With the platform among the children, two or more children mean that at least one end of
        // the list is a stray, so each round removes something and the loop ends. From stray,
        // platform, stray, the last goes, then the first. The count is checked before either step,
        // as the first may have left just one.
        for (const bool last : {true, false}) {
            if (levelTransform.ChildCount() < 2) break;
            Engine::Transform& child = last ? *levelTransform.Children().back() : *levelTransform.Children().front();
            if (&child != kept.Get()) Engine::DestroyImmediate(child.Object());
        }
    }
    // Comes before the start point is read from the path further down.
    path.RefreshPath(Name(), "MovingPlatform->RefreshPath: ");
    Engine::SceneObject& platform = PlatformObject();
    auto& transform = platform.GetTransform();
    transform.SetLocalScale(Math::one);

    const BBCurve::GeneratorMovingPlatform generator{.size = Size(), .edgeSize = edgeSize, .cornerSize = cornerSize};
    auto mesh = ItemMeshes::Create(Name() + "_renderer");
    meshStats = generator.GenerateMesh(*mesh);
    ItemMeshes::Show(platform, mesh, ItemMeshes::Of(Theme().movingPlatform));

    auto& collider = platform.GetOrAddComponent<Engine::BoxCollider>();
    // Puts the top of the box at the object's origin, so the path's points mark the height of the
    // surface and not of the middle.
    collider.SetCenter(-Math::up * thickness * 0.5f);
    collider.SetSize({platformWidth - 2.0f * colliderPadding, thickness, platformLength - 2.0f * colliderPadding});
    collider.SetSharedMaterial(ItemMeshes::LoadPhysicsMaterial(physicsName));

    // It shows where its move starts, before any easing.
    const float startProgress = schedule.startDirection < 1 ? 1.0f - schedule.startT : schedule.startT;
    const auto start = path.GetPointOnPath(startProgress);
    // Without a path the new mesh and collider stay in place, and the platform keeps its former
    // position and rotation.
    if (!start) return Engine::Log::Error("{} has no path to stand on", Name());
    transform.SetLocalPosition(start->position);
    // When the path's rotation is followed, startRotation is applied within the path's frame;
    // otherwise it stands alone.
    transform.SetLocalRotation(followPathRotation ? start->rotation * startRotation : startRotation);
}

// Gives the path both the level object's frame and that of the item's parent, or the zero frame
// when there is no parent. The rotation settings are the same as those used for the preview.
std::vector<OrientedPoint> LevelMovingPlatform::PathInLevel() {
    const Engine::Transform* holder = GetTransform().Parent();
    return path.MoverPoses(OrientedPoint(LevelObject().GetTransform()),
                           holder ? OrientedPoint(*holder) : OrientedPoint::zero, startRotation, followPathRotation);
}

void LevelMovingPlatform::Bake() {
    Engine::SceneObject& object = PlatformObject();
    // Taken before the hand-over, since PathInLevel reads the transforms of the level object and
    // of the item's parent.
    std::vector<OrientedPoint> poses = PathInLevel();
    HandOver(object);
    auto& body = object.GetOrAddComponent<Engine::Rigidbody>();
    // Kinematic, so that the body is not pushed about by forces or gravity.
    body.SetKinematic(true);
    MovingPlatform& platform = Link<MovingPlatform>(object);
    platform.rigidBody = body;
    platform.theRenderer = object.GetComponent<Engine::MeshRenderer>();
    platform.theCollider = object.GetComponent<Engine::BoxCollider>();
    platform.route.path = std::move(poses);
    platform.schedule = schedule;
    auto& emitter = Link<SoundEmitter>(object);
    emitter.type = SoundEmitterType::MovingPlatform;
    platform.theCollider->SetEnabled(false);
}

}  // namespace Vessa
