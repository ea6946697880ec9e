/*
 * Builds a propeller as a hub object with one child object per blade, each showing the same blade
 * mesh at its own angle. `Blades` brings the number of children into line with `bladeCount` and is
 * called by both the refresh and the bake, so the two agree on which blade is first.
 * `RefreshShape` poses and fills the hub and its blades; `Bake` then cuts them down to the first
 * one and gives the `Propeller` part the count to rebuild from.
 */
#include "gameplay/authoring/items/turners/LevelPropeller.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/game/Layers.h"
#include "foundation/util/Utils.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/geometry/generators/GeneratorPropeller.h"
#include "gameplay/obstacles/turners/Propeller.h"

namespace Vessa {
namespace {

constexpr std::string_view propellerName = "Propeller";
// The hub is found by this name under the level object; `propellerName` serves for the label and
// the physics material.
constexpr std::string_view hubName = "Propeller Hub";

}  // namespace

REGISTER_COMPONENT(LevelPropeller);

LevelPropeller::LevelPropeller() : TurningItem({.label = propellerName, .layer = Layers::Obstacle}) {
    // With the inherited amplitude of 360 the preview starts at 360 - 720 * 0.5 = 0 degrees, so
    // the first blade is shown unturned.
    schedule.startT = 0.5f;
    schedule.loopType = MovingSchedule::LoopType::rewind;
}

void LevelPropeller::Describe(Engine::Fields& fields) {
    TurningItem::Describe(fields);
    fields("length", length)("hubDiameter", hubDiameter)("hubResolutionRenderer", hubResolutionRenderer)(
        "hubResolutionCollider", hubResolutionCollider)("bladeCount", bladeCount)("bladeWidth", bladeWidth)(
        "bladeLength", bladeLength);
    DescribeTurning(fields);
}

std::vector<Engine::Ref<Engine::SceneObject>> LevelPropeller::Blades(Engine::SceneObject& hub) {
    std::vector<Engine::Ref<Engine::SceneObject>> blades;
    // Every child of the hub counts as a blade, so nothing else may be parented to it: it would be
    // renamed, posed and perhaps destroyed as one.
    for (Engine::Transform* child : hub.GetTransform().Children()) blades.emplace_back(child->Object());
    // At least one: the part makes its blades from the first, and a hub without one would have none to copy.
    const auto wanted = static_cast<size_t>(std::max(bladeCount, 1));
    while (blades.size() > wanted) {
        // The list holds references, so the entry is dropped together with its object. The blades
        // that stay move up: going from five to three, the old third blade becomes the first.
        Engine::DestroyImmediate(*blades.front());
        blades.erase(blades.begin());
    }
    while (blades.size() < wanted) blades.emplace_back(Engine::SceneObject::Create("blade", &hub.GetTransform()));
    blades.front()->GetTransform().SetAsFirstSibling();
    return blades;
}

void LevelPropeller::RefreshShape() {
    Engine::SceneObject& hub = ChildOfLevelObject(hubName);
    PlaceTurning(hub);
    const auto blades = Blades(hub);
    const auto count = static_cast<float>(blades.size());
    for (size_t i = 0; i < blades.size(); ++i) {
        Engine::SceneObject& blade = *blades[i];
        // Names and angles follow the position in the list, so blades that moved up are numbered
        // afresh.
        blade.SetName(fmt::format("Blade_{}", i));
        auto& transform = blade.GetTransform();
        // Even steps round the hub's axis: three blades stand at 0, 120 and 240 degrees. The count
        // comes from the list, which holds at least one blade, so this never divides by zero.
        transform.SetLocalEulerAngles({0.0f, 360.0f / count * static_cast<float>(i), 0.0f});
        transform.SetLocalPosition(Math::zero);
        transform.SetLocalScale(Math::one);
    }

    const BBCurve::GeneratorPropeller generator{.length = length,
                                                .hubDiameter = hubDiameter,
                                                .bladeWidth = bladeWidth,
                                                .bladeLength = bladeLength,
                                                .hubResolutionRenderer = hubResolutionRenderer,
                                                .hubResolutionCollider = hubResolutionCollider};
    const auto& set = Theme().propeller;
    const auto material = ItemMeshes::LoadPhysicsMaterial(propellerName);
    const std::string name = Name();
    auto hubMesh = ItemMeshes::Create(name + "_hub_renderer");
    // The stats cover the hub only; what the blade generation returns is not added.
    meshStats = generator.GenerateMeshHub(*hubMesh, false);
    // A theme may have no propeller set; the meshes are then shown with an empty list of
    // materials.
    ItemMeshes::Show(hub, hubMesh, set ? set->HubSlots() : ItemMeshes::Materials{});
    auto hubCollider = ItemMeshes::Create(name + "_hub_collider");
    colliderStats = generator.GenerateMeshHub(*hubCollider, true);
    ItemMeshes::Collide(hub, hubCollider, material);

    // One mesh serves every blade.
    auto bladeMesh = ItemMeshes::Create(name + "_blade_renderer");
    // Made once, outside the loop, and left unposed: the angle belongs to each blade's transform.
    generator.GenerateMeshBlade(*bladeMesh, false);
    auto bladeCollider = ItemMeshes::Create(name + "_blade_collider");
    generator.GenerateMeshBlade(*bladeCollider, true);
    for (const auto& blade : blades) {
        ItemMeshes::Show(*blade, bladeMesh, set ? set->BladeSlots() : ItemMeshes::Materials{});
        ItemMeshes::Collide(*blade, bladeCollider, material);
    }
    // Comes after the blades exist, since it has to reach the children too. The item's kind says
    // `Obstacle`, but the hub and its blades go on `TerrainDynamic`.
    TelvaneX::Utils::SetLayerWithChildren(hub.GetTransform(), Layers::TerrainDynamic);
}

void LevelPropeller::Bake() {
    Engine::SceneObject& hub = ChildOfLevelObject(hubName);
    Propeller& propeller = hub.GetOrAddComponent<Propeller>();
    propeller.hub = hub;
    const auto blades = Blades(hub);
    // The first blade stands at 0 degrees, so the part has an unturned one to copy.
    propeller.blade0 = blades.front();
    // The level keeps the first blade; the part copies it again when the level is put together.
    for (size_t i = 1; i < blades.size(); ++i) Engine::DestroyImmediate(*blades[i]);
    propeller.bladeCount = bladeCount;
    // The colliders are gathered only after the spare blades are gone; otherwise the part would be
    // left with references to colliders of destroyed objects. What remains is the hub's and the
    // first blade's.
    BakeTurning(hub, propeller, hub.GetComponentsInChildren<Engine::Collider>(true));
}

}  // namespace Vessa
