/*
 * Builds a swinging hammer as one child object that carries a drawn mesh, a collider mesh and
 * three capsules. The capsules are laid out with the hinge at the origin, the hammer along -z and
 * the turn about y. `RefreshShape` makes or updates all of this from the fields; `Bake` then looks
 * the pieces up on the same child and links them to the `Hammer` part. `Bake` therefore counts on
 * a refresh having run with the current fields.
 */
#include "gameplay/authoring/items/turners/LevelHammer.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/game/Layers.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/geometry/generators/GeneratorHammer.h"
#include "gameplay/obstacles/turners/Hammer.h"

namespace Vessa {
namespace {

// One name with three uses: the item's label, the child object that is looked up by it, and the
// physics material that is loaded by it.
constexpr std::string_view hammerName = "Hammer";
constexpr int capsuleCount = 3;
// A plain enum, so that its values convert to the `int` that `SetDirection` is given.
enum CapsuleAxis { alongX = 0, alongY = 1, alongZ = 2 };

}  // namespace

REGISTER_COMPONENT(LevelHammer);

LevelHammer::LevelHammer() : TurningItem({.label = hammerName, .layer = Layers::Obstacle}) {
    // Fifteen degrees to either side, starting in the middle of the sweep: 15 - 2 * 15 * 0.5 = 0,
    // so a new hammer is shown hanging straight.
    rotationAngle = 15.0f;
    schedule.startT = 0.5f;
}

void LevelHammer::Describe(Engine::Fields& fields) {
    TurningItem::Describe(fields);
    fields("handleDiameter", handleDiameter)("hammerLength", hammerLength)("headDiameter", headDiameter)(
        "headLength", headLength)("useCylinderCollider", useCylinderCollider);
    DescribeTurning(fields);
}

void LevelHammer::RefreshShape() {
    Engine::SceneObject& hammer = ChildOfLevelObject(hammerName);
    PlaceTurning(hammer);

    BBCurve::GeneratorHammer generator;
    generator.handleDiameter = handleDiameter;
    generator.hammerLength = hammerLength;
    generator.headDiameter = headDiameter;
    generator.headLength = headLength;
    // Both mesh names come from the generator, so its fields must be filled in before this.
    const std::string print = generator.GetFingerPrint();
    auto rendererMesh = ItemMeshes::Create(print + "_renderer");
    meshStats = generator.GenerateMesh(*rendererMesh, false);
    // The generator is captured by value because the recipe is kept beyond this call, when the
    // local one is gone. The flag must match the mesh: false for the drawn one, true for the
    // collider.
    ItemMeshes::KeepRecipe(*rendererMesh, [generator](Engine::Mesh& mesh) { generator.GenerateMesh(mesh, false); });
    // The late levels hang a dozen and more along their course, most of them far off.
    rendererMesh->KeepCoarserRecipe(BBCurve::GeneratorHammer::laidFor, [generator](float farther) {
        // The mesh is only a place to build in and dies on return, so its data is moved out.
        Engine::Mesh made;
        generator.Coarser(farther).GenerateMesh(made, false);
        return std::move(made.Edit());
    });
    ItemMeshes::Show(hammer, rendererMesh, ItemMeshes::Of(Theme().hammer)).receiveShadows = false;
    auto colliderMesh = ItemMeshes::Create(print + "_collider");
    colliderStats = generator.GenerateMesh(*colliderMesh, true);
    ItemMeshes::KeepRecipe(*colliderMesh, [generator](Engine::Mesh& mesh) { generator.GenerateMesh(mesh, true); });
    ItemMeshes::Collide(hammer, colliderMesh, ItemMeshes::LoadPhysicsMaterial(hammerName));
    RefreshCapsules();
}

// Returns the capsules already on the hammer when there are exactly three, so repeated refreshes
// don't pile up colliders. New ones come without a pose; `RefreshCapsules` gives them their size
// and place.
std::vector<Engine::Ref<Engine::CapsuleCollider>> LevelHammer::Capsules() {
    Engine::SceneObject& hammer = ChildOfLevelObject(hammerName);
    auto capsules = hammer.GetComponents<Engine::CapsuleCollider>();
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
    // The order is the one `Capsules` promises, head first. With the default sizes the head's
    // centre is at z = 0.5 - 5 = -4.5 and its radius is 0.5, so its far side is at -5, the
    // hammer's length. The handle's centre is at 0.375 - 2.5 = -2.125 and its height is 5, so it
    // runs from -4.625 to 0.375, a little past the hinge.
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
        // `BakeTurning` switches the colliders off, so a refresh has to switch them on again.
        capsule.SetEnabled(true);
        capsule.SetSharedMaterial(material);
        capsule.SetCenter(shape.center);
        capsule.SetRadius(shape.radius);
        capsule.SetHeight(shape.height);
        capsule.SetDirection(shape.axis);
    }
}

void LevelHammer::Bake() {
    Engine::SceneObject& object = ChildOfLevelObject(hammerName);
    Hammer& hammer = object.GetOrAddComponent<Hammer>();
    hammer.theRenderer = object.GetComponent<Engine::MeshRenderer>();
    hammer.useCylinderCollider = useCylinderCollider;
    // The first capsule is the head; the handle and the hinge reach the part only through the
    // collider list below.
    hammer.colliderCapsule = Capsules().front();
    hammer.colliderCylinder = object.GetComponent<Engine::MeshCollider>();
    // The list takes in the mesh collider as well as the three capsules, so both sorts start
    // switched off whatever `useCylinderCollider` says.
    BakeTurning(object, hammer, object.GetComponents<Engine::Collider>());
    object.SetLayer(Layers::Obstacle);
}

}  // namespace Vessa
