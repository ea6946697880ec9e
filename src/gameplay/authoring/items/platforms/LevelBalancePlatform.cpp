/*
 * Shapes a see-saw platform while it is edited and turns it into a running BalancePlatform when
 * the level is baked. RefreshShape builds the slab's mesh and box collider, sets the four nuts
 * around the axle and tips the slab to its preview angle. Bake levels the slab again, hands the
 * pieces over and fills the BalancePlatform with what it finds on them, so it relies on an earlier
 * RefreshShape. Both reach the pieces by child name, through PlatformObject and Nut.
 */
#include "gameplay/authoring/items/platforms/LevelBalancePlatform.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/game/Layers.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/geometry/generators/GeneratorBalancePlatform.h"
#include "gameplay/obstacles/platforms/BalancePlatform.h"

namespace Vessa {
namespace {

constexpr std::string_view platformName = "Balance Platform";
constexpr std::string_view platformObjectName = "PlatformObject";
constexpr std::string_view physicsName = "BalancePlatform";
// The nuts' model fits a middle 0.4 high, and is two thirds as wide along the axle.
constexpr float nutModelHeight = 0.4f;
constexpr float nutModelWidth = 0.67f;
// The platform's own damping of its swing, so that righting it comes to rest rather than rocking on.
constexpr float righting = 3.0f;

// The order carries meaning: the values index both name tables, and the first pair sits at
// negative x, which RefreshShape tells by comparing with stationary2. The last value is the size
// of the tables, not a nut.
enum Nut { stationary1, moving1, stationary2, moving2, nutCount };
constexpr std::array<std::string_view, nutCount> nutNames{"BalanceNutStationary1", "BalanceNutMoving1",
                                                          "BalanceNutStationary2", "BalanceNutMoving2"};
// Given to the nuts only during Bake. Nut searches by the names above, so its lookups have to come
// before the renaming.
constexpr std::array<std::string_view, nutCount> bakedNutNames{"Balance Nut Stationary 1", "Balance Nut Moving 1",
                                                               "Balance Nut Stationary 2", "Balance Nut Moving 2"};
constexpr bool Rides(int nut) {
    return nut == moving1 || nut == moving2;
}

// The surface indices that GetLocalSurfacePoint understands; their number must agree with
// surfaceCount.
enum Surface { front, rear, left, right, top };

}  // namespace

REGISTER_COMPONENT(LevelBalancePlatform);

LevelBalancePlatform::LevelBalancePlatform()
    : LevelItem({.label = platformName, .model = "Prefabs/_Level/BalancePlatform", .layer = Layers::Obstacle}) {
    // Halfway along the schedule the preview is level: 15 * (1 - 2 * 0.5) = 0 degrees.
    schedule.startT = 0.5f;
}

void LevelBalancePlatform::Describe(Engine::Fields& fields) {
    LevelItem::Describe(fields);
    fields("platformWidth", platformWidth)("platformLength", platformLength)("platformHeight", platformHeight)(
        "middleHeight", middleHeight)("edgeSize", edgeSize)("cornerSize", cornerSize)(
        "colliderPadding", colliderPadding)("platformNutWidth", platformNutWidth)("nutSpacing", nutSpacing)(
        "nutStationaryAdjustment", nutStationaryAdjustment)("platformAngle", platformAngle)(
        "automaticMovement", automaticMovement)("startBackwards", startBackwards);
    schedule.Describe(fields);
    fields("mass", mass);
}

// Maps a start of 0..1 onto the whole swing, from plus to minus platformAngle. At 15 degrees, a
// startT of 0 gives 15, 0.25 gives 7.5 and 1 gives -15. A platform that doesn't move by itself is
// shown level.
float LevelBalancePlatform::PreviewAngle() const {
    return automaticMovement ? platformAngle * (1.0f - 2.0f * Math::Clamp(schedule.startT, 0.0f, 1.0f)) : 0.0f;
}

Engine::SceneObject& LevelBalancePlatform::PlatformObject() {
    return ChildOfLevelObject(platformObjectName,
                              [](Engine::SceneObject& made) { made.SetLayer(Layers::TerrainDynamic); });
}

// A missing nut is logged and comes back as null, which callers have to skip; the rest of the
// platform is still laid out and baked.
Engine::SceneObject* LevelBalancePlatform::Nut(std::string_view name, bool rides) {
    auto& holder = rides ? PlatformObject().GetTransform() : LevelObject().GetTransform();
    const auto found = holder.Find(name);
    if (!found) Engine::Log::Error("{} has no {}", Name(), name);
    return found ? &found->Object() : nullptr;
}

OrientedPoint LevelBalancePlatform::GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) {
    const float w = platformWidth, l = platformLength, h = middleHeight * 0.5f;
    // The sides stand beyond the nuts: 0.13 + 4 / 2 = 2.13 from the middle with the default sizes.
    const float side = platformNutWidth + w * 0.5f;
    // Turns 0..1 into -0.5..0.5, so 0.5 is the middle, and the clamp keeps the point on the
    // surface.
    const float x = Math::Clamp01(relativePosition.x) - 0.5f, y = Math::Clamp01(relativePosition.y) - 0.5f;
    // Each looks into the platform; an edge's point runs along it.
    const auto edge = [&](const Vector3& centre, const Vector3& looking, float width) {
        // The offset is measured in the turned frame, so it runs opposite ways on facing edges: at
        // width 4, a relative x of 1 lands at x = -2 on the front edge and at x = 2 on the rear
        // one.
        const OrientedPoint frame{centre, Math::LookRotation(looking)};
        return OrientedPoint{frame.TransformPoint({x * width, 0.0f, 0.0f}), frame.rotation};
    };
    switch (surfaceIndex) {
        case front: return edge({0.0f, h, l * 0.5f}, -Math::forward, w);
        case rear: return edge({0.0f, h, -l * 0.5f}, Math::forward, w);
        case left: return edge({-side, h, 0.0f}, Math::right, l);
        case right: return edge({side, h, 0.0f}, -Math::right, l);
        case top: {
            // Looking straight down, the frame's y runs along the platform's length.
            const OrientedPoint frame{{0.0f, h, 0.0f}, Math::Euler(90.0f, 0.0f, 0.0f)};
            return {frame.TransformPoint({x * w, y * l, 0.0f}), frame.rotation};
        }
        default: return OrientedPoint::zero;
    }
}

void LevelBalancePlatform::RefreshShape() {
    Engine::SceneObject& platform = PlatformObject();
    auto& transform = platform.GetTransform();
    transform.SetLocalScale(Math::one);

    const BBCurve::GeneratorBalancePlatform generator{.size = {platformWidth, platformHeight, platformLength},
                                                      .middleHeight = middleHeight,
                                                      .edgeSize = edgeSize,
                                                      .cornerSize = cornerSize};
    auto mesh = ItemMeshes::Create(Name() + "_renderer");
    meshStats = generator.GenerateMesh(*mesh);
    const auto& set = Theme().balancePlatform;
    ItemMeshes::Show(platform, mesh, set ? ItemMeshes::Materials{set->sides, set->middle} : ItemMeshes::Materials{});

    auto& collider = platform.GetOrAddComponent<Engine::BoxCollider>();
    // Brings the box's top level with the slab's: the centre at (0.6 - 0.3) / 2 = 0.15 plus half
    // the height, 0.15, makes 0.3, which is half the middle height. The box has the height of the
    // ends throughout, so the extra depth under the middle is not part of it.
    collider.SetCenter({0.0f, (middleHeight - platformHeight) * 0.5f, 0.0f});
    collider.SetSize({platformWidth - 2.0f * colliderPadding, platformHeight, platformLength - 2.0f * colliderPadding});
    collider.SetSharedMaterial(ItemMeshes::LoadPhysicsMaterial(physicsName));

    // The nuts on the axle's ends: the fixed ones a little nearer the platform than those that ride on it.
    const Vector3 at = transform.LocalPosition();
    // With the defaults the riding nuts stand 2 + 0.003 = 2.003 from the middle and the fixed ones
    // at 1.993.
    const float reach = platformWidth * 0.5f + nutSpacing;
    // A middle 0.6 high gives a factor of 0.6 / 0.4 = 1.5, and 0.67 * 1.5 = 1.005 along the axle.
    const Vector3 scale = Vector3(nutModelWidth, 1.0f, 1.0f) * (middleHeight / nutModelHeight);
    for (int nut = 0; nut < nutCount; ++nut) {
        Engine::SceneObject* object = Nut(nutNames[static_cast<size_t>(nut)], Rides(nut));
        if (!object) continue;
        const float side = nut < stationary2 ? -1.0f : 1.0f;
        const float offset = reach - (Rides(nut) ? 0.0f : nutStationaryAdjustment);
        // Those that ride on the platform stand in its frame, at its middle.
        const Vector3 middle = Rides(nut) ? Math::zero : at;
        auto& nutTransform = object->GetTransform();
        nutTransform.SetLocalPosition(middle + Math::right * side * offset);
        // The pair at negative x is turned half round; the other pair keeps the rotation it has.
        if (side < 0.0f) nutTransform.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        nutTransform.SetLocalScale(scale);
        const auto renderer = object->GetComponent<Engine::MeshRenderer>();
        if (set && renderer) renderer->SetSharedMaterials({set->nut});
    }
    // The riding nuts tip with the slab, being its children, while the fixed ones stay upright.
    transform.SetLocalEulerAngles({PreviewAngle(), 0.0f, 0.0f});
}

void LevelBalancePlatform::Bake() {
    Engine::SceneObject& object = PlatformObject();
    std::array<Engine::SceneObject*, nutCount> nuts{};
    for (int nut = 0; nut < nutCount; ++nut)
        nuts[static_cast<size_t>(nut)] = Nut(nutNames[static_cast<size_t>(nut)], Rides(nut));
    // The tilt was for editing alone. The running platform gets its angle as a number further
    // down.
    object.GetTransform().SetLocalEulerAngles(Math::zero);
    HandOver(object);
    for (int nut = 0; nut < nutCount; ++nut) {
        Engine::SceneObject* nutObject = nuts[static_cast<size_t>(nut)];
        if (!nutObject) continue;
        // The riding nuts hang under the slab, which has just been handed over, so only the fixed
        // ones need a call of their own.
        if (!Rides(nut)) HandOver(*nutObject);
        nutObject->SetName(std::string(bakedNutNames[static_cast<size_t>(nut)]));
    }

    auto& body = object.GetOrAddComponent<Engine::Rigidbody>();
    body.SetMass(mass);
    // The object's origin lies on the axle, so the weight is balanced between the two ends.
    body.SetCenterOfMass(Math::zero);
    body.angularDamping = righting;
    body.SetKinematic(true);
    BalancePlatform& platform = Link<BalancePlatform>(object);
    // A nut that was not found leaves its renderer null.
    const auto rendererOf = [&](int nut) -> Engine::Ref<Engine::Renderer> {
        Engine::SceneObject* nutObject = nuts[static_cast<size_t>(nut)];
        return nutObject ? nutObject->GetComponent<Engine::MeshRenderer>() : nullptr;
    };
    platform.rendererPlatfrom = object.GetComponent<Engine::MeshRenderer>();
    platform.rendererNutMoving1 = rendererOf(moving1);
    platform.rendererNutMoving2 = rendererOf(moving2);
    platform.rendererNutStationary1 = rendererOf(stationary1);
    platform.rendererNutStationary2 = rendererOf(stationary2);
    platform.rigidbody = body;
    platform.rotationAngle = platformAngle;
    platform.automaticMovement = automaticMovement;
    platform.theCollider = object.GetComponent<Engine::BoxCollider>();
    // A joint already on the slab is removed, so it doesn't stay on the baked object.
    if (const auto hinge = object.GetComponent<Engine::HingeJoint>()) Engine::DestroyImmediate(*hinge);
    platform.schedule = schedule;
    // Has to follow the copy of the schedule, which would otherwise overwrite the direction.
    platform.schedule.startDirection = startBackwards ? -1 : 1;
    platform.theCollider->SetEnabled(false);
}

}  // namespace Vessa
