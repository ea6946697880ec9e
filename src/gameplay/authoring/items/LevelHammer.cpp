/*
 * Builds a swinging hammer as one named child of the level object, with a render mesh, a collider
 * mesh and three capsules. RefreshShape turns that child to the preview angle, generates both
 * meshes from the same measures and fits the capsules to them. Bake takes the preview angle off
 * again, hands the child over and copies the settings into its Hammer, leaving the body kinematic
 * and the colliders switched off.
 */
#include "gameplay/authoring/items/LevelHammer.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/game/Layers.h"
#include "gameplay/environment/LevelTheme.h"
#include "gameplay/geometry/GeneratorHammer.h"
#include "gameplay/level/Hammer.h"

namespace Vessa {
namespace {

constexpr std::string_view hammerName = "Hammer";
constexpr int capsuleCount = 3;
enum CapsuleAxis { alongX = 0, alongY = 1, alongZ = 2 };

}  // namespace

REGISTER_COMPONENT(LevelHammer);

LevelHammer::LevelHammer() : PointItem({.label = hammerName, .layer = Layers::Obstacle}) {
    // Half of the swing: PreviewAngle then gives 15 - 2 * 15 * 0.5 = 0, so a new hammer hangs
    // straight.
    schedule.startT = 0.5f;
}

void LevelHammer::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    fields("handleDiameter", handleDiameter)("hammerLength", hammerLength)("headDiameter", headDiameter)(
        "headLength", headLength)("useCylinderCollider", useCylinderCollider)("rotationAngle", rotationAngle);
    fields("startBackwards", startBackwards);
    schedule.Describe(fields);
}

float LevelHammer::PreviewAngle() const {
    // With a rotationAngle of 15, a startT of 0 shows 15 degrees, 0.5 shows 0 and 1 shows -15. The
    // clamp holds a startT outside 0 to 1 at the nearer end of the swing.
    const float share = Math::Clamp(schedule.startT, 0.0f, 1.0f);
    return rotationAngle - 2.0f * rotationAngle * share;
}

Engine::SceneObject& LevelHammer::HammerObject() {
    auto& levelTransform = LevelObject().GetTransform();
    // The child is found again by the name it was created with, so repeated refreshes and the bake
    // work on one hammer. Renaming it would lead to a second one.
    if (const auto found = levelTransform.Find(hammerName)) return found->Object();
    return Engine::SceneObject::Create(std::string(hammerName), &levelTransform);
}

void LevelHammer::RefreshShape() {
    Engine::SceneObject& hammer = HammerObject();
    auto& transform = hammer.GetTransform();
    transform.SetLocalPosition(Math::zero);
    transform.SetLocalEulerAngles({0.0f, PreviewAngle(), 0.0f});
    transform.SetLocalScale(Math::one);

    BBCurve::GeneratorHammer generator;
    generator.handleDiameter = handleDiameter;
    generator.hammerLength = hammerLength;
    generator.headDiameter = headDiameter;
    generator.headLength = headLength;
    const std::string print = generator.GetFingerPrint();
    // The suffix keeps the two meshes apart, as both names start from the same fingerprint.
    auto rendererMesh = ItemMeshes::Create(print + "_renderer");
    meshStats = generator.GenerateMesh(*rendererMesh, false);
    ItemMeshes::Show(hammer, rendererMesh, ItemMeshes::Of(Theme().hammer)).receiveShadows = false;
    auto colliderMesh = ItemMeshes::Create(print + "_collider");
    colliderStats = generator.GenerateMesh(*colliderMesh, true);
    ItemMeshes::Collide(hammer, colliderMesh, ItemMeshes::LoadPhysicsMaterial(hammerName));
    RefreshCapsules();
}

std::vector<Engine::Ref<Engine::CapsuleCollider>> LevelHammer::Capsules() {
    Engine::SceneObject& hammer = HammerObject();
    auto capsules = hammer.GetComponents<Engine::CapsuleCollider>();
    // A set of the right size is reused, so its capsules survive a refresh; only RefreshCapsules
    // gives them their shape.
    if (capsules.size() == capsuleCount) return capsules;
    for (const auto& capsule : capsules) DestroyImmediate(*capsule);
    capsules.clear();
    for (int i = 0; i < capsuleCount; ++i) capsules.emplace_back(hammer.AddComponent<Engine::CapsuleCollider>());
    return capsules;
}

void LevelHammer::RefreshCapsules() {
    struct Shape {
        Vector3 center;
        float radius;
        float height;
        int axis;
    };
    // With the default measures the head's centre is at z = 0.5 - 5 = -4.5 and its radius is 0.5,
    // so it reaches down to -5, the full hammerLength. The handle's centre is at 0.375 - 2.5 =
    // -2.125. The order must match that of Capsules, since the two are paired by index.
    const std::array<Shape, capsuleCount> shapes{{
        {{0.0f, 0.0f, headDiameter * 0.5f - hammerLength}, headDiameter * 0.5f, headLength, alongX},
        {{0.0f, 0.0f, 1.5f * handleDiameter - 0.5f * hammerLength}, handleDiameter * 0.5f, hammerLength, alongZ},
        {Math::zero, handleDiameter, handleDiameter, alongY},
    }};
    const auto material = ItemMeshes::LoadPhysicsMaterial(hammerName);
    const auto capsules = Capsules();
    for (int i = 0; i < capsuleCount; ++i) {
        Engine::CapsuleCollider& capsule = *capsules[static_cast<size_t>(i)];
        const Shape& shape = shapes[static_cast<size_t>(i)];
        capsule.SetEnabled(true);
        capsule.SetSharedMaterial(material);
        capsule.SetCenter(shape.center);
        capsule.SetRadius(shape.radius);
        capsule.SetHeight(shape.height);
        capsule.SetDirection(shape.axis);
    }
}

void LevelHammer::Bake() {
    Engine::SceneObject& object = HammerObject();
    // The preview angle serves editing only and must not stay in the baked object; the swing goes
    // to the Hammer as rotationAngle and schedule.
    object.GetTransform().SetLocalRotation(Math::identity);
    HandOver(object);
    object.SetLayer(Layers::Obstacle);

    Hammer& hammer = Link<Hammer>(object);
    hammer.theRenderer = object.GetComponent<Engine::MeshRenderer>();
    hammer.useCylinderCollider = useCylinderCollider;
    // The front capsule is the head, the first shape that RefreshCapsules lays out.
    hammer.colliderCapsule = Capsules().front();
    hammer.colliderCylinder = object.GetComponent<Engine::MeshCollider>();
    auto& body = object.GetOrAddComponent<Engine::Rigidbody>();
    body.SetKinematic(true);
    hammer.rigidbody = body;
    hammer.rotationAngle = rotationAngle;
    hammer.schedule = schedule;
    // Set after the copy, so it overrides whatever direction the item's schedule holds and leaves
    // that schedule as it was.
    hammer.schedule.startDirection = startBackwards ? -1 : 1;
    // Emptied first, so that baking onto an existing Hammer does not list its colliders twice.
    hammer.colliders.clear();
    for (const auto& collider : object.GetComponents<Engine::Collider>()) {
        collider->SetEnabled(false);
        hammer.colliders.emplace_back(collider);
    }
}

}  // namespace Vessa
