/*
 * Builds a roller as one child object with a drawn mesh and a collider mesh, both made by the same
 * generator from the item's length and diameter. `RefreshShape` poses the child at the preview
 * angle and fills it, and `Bake` links what it finds there to the `Roller` part. The surface
 * points are worked out from the fields alone, so they hold still whatever angle the roller is
 * shown at.
 */
#include "gameplay/authoring/items/turners/LevelRoller.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/game/Layers.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/geometry/generators/GeneratorRoller.h"
#include "gameplay/obstacles/turners/Roller.h"

namespace Vessa {
namespace {

// Names the child object, the label and the physics material alike, so a change here affects all
// three.
constexpr std::string_view rollerName = "Roller";

}  // namespace

REGISTER_COMPONENT(LevelRoller);

LevelRoller::LevelRoller() : TurningItem({.label = rollerName, .layer = Layers::Obstacle}) {
    // Half way through the sweep is the unturned pose: 360 - 2 * 360 * 0.5 = 0 degrees.
    schedule.startT = 0.5f;
    schedule.loopType = MovingSchedule::LoopType::rewind;
}

void LevelRoller::Describe(Engine::Fields& fields) {
    TurningItem::Describe(fields);
    fields("resolutionRenderer", resolutionRenderer)("resolutionCollider", resolutionCollider)("length", length)(
        "diameter", diameter);
    DescribeTurning(fields);
}

void LevelRoller::RefreshShape() {
    Engine::SceneObject& roller = ChildOfLevelObject(rollerName);
    PlaceTurning(roller);
    // The generator calls the size along the axis its depth; that is the item's `length`.
    const BBCurve::GeneratorRoller generator{.depth = length,
                                             .diameter = diameter,
                                             .resolutionRenderer = resolutionRenderer,
                                             .resolutionCollider = resolutionCollider};
    auto rendererMesh = ItemMeshes::Create(Name() + "_renderer");
    meshStats = generator.GenerateMesh(*rendererMesh, false);
    // The recipe holds its own copy of the generator, so it can make this same mesh again after
    // the call has ended and even after the fields have changed.
    ItemMeshes::KeepRecipe(*rendererMesh, [generator](Engine::Mesh& mesh) { generator.GenerateMesh(mesh, false); });
    ItemMeshes::Show(roller, rendererMesh, ItemMeshes::Of(Theme().roller));
    auto colliderMesh = ItemMeshes::Create(Name() + "_collider");
    colliderStats = generator.GenerateMesh(*colliderMesh, true);
    ItemMeshes::KeepRecipe(*colliderMesh, [generator](Engine::Mesh& mesh) { generator.GenerateMesh(mesh, true); });
    ItemMeshes::Collide(roller, colliderMesh, ItemMeshes::LoadPhysicsMaterial(rollerName));
}

// The position on the surface is ignored, as each face offers a single point. The faces come in
// opposite pairs: 0 and 1 are the ends on y, 2 and 3 lie on z, 4 and 5 on x.
OrientedPoint LevelRoller::GetLocalSurfacePoint(int surfaceIndex, Vector2) {
    const float halfLength = length * 0.5f;
    const float radius = diameter * 0.5f;
    // Each looks into the roller, with +y up unless that is where it looks.
    switch (surfaceIndex) {
        // Looking straight along y, the usual up would be parallel to the view and leave the roll
        // undefined, so the two ends name a horizontal up of their own. With a length of 4 this
        // point is at y = -2 and looks up.
        case 0: return {{0.0f, -halfLength, 0.0f}, Math::LookRotation(Math::up, -Math::forward)};
        case 1: return {{0.0f, halfLength, 0.0f}, Math::LookRotation(-Math::up, Math::forward)};
        // The sides sit one radius out from the axis: with a diameter of 3 this one is at z = 1.5
        // and looks towards -z.
        case 2: return {{0.0f, 0.0f, radius}, Math::LookRotation(-Math::forward)};
        case 3: return {{0.0f, 0.0f, -radius}, Math::LookRotation(Math::forward)};
        case 4: return {{radius, 0.0f, 0.0f}, Math::LookRotation(-Math::right)};
        case 5: return {{-radius, 0.0f, 0.0f}, Math::LookRotation(Math::right)};
        // An index outside 0 to 5 gives a default point, not an error.
        default: return {};
    }
}

void LevelRoller::Bake() {
    Engine::SceneObject& object = ChildOfLevelObject(rollerName);
    Roller& roller = object.GetOrAddComponent<Roller>();
    roller.theRenderer = object.GetComponent<Engine::MeshRenderer>();
    // `BakeTurning` dereferences every collider it is given, so the mesh collider has to be on the
    // object by now.
    BakeTurning(object, roller, {object.GetComponent<Engine::MeshCollider>()});
    // The kind is declared on the `Obstacle` layer, but the object that turns goes into the level
    // on this one.
    object.SetLayer(Layers::TerrainDynamic);
}

}  // namespace Vessa
