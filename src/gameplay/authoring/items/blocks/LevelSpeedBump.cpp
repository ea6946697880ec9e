#include "gameplay/authoring/items/blocks/LevelSpeedBump.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/game/Layers.h"
#include "foundation/game/Tags.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/geometry/generators/GeneratorSpeedBump.h"
#include "gameplay/level/Level.h"
#include "gameplay/terrain/SpeedBump.h"

namespace Vessa {
namespace {

constexpr std::string_view bumpName = "Speed Bump";
constexpr int alongX = 0;

}  // namespace

REGISTER_COMPONENT(LevelSpeedBump);

LevelSpeedBump::LevelSpeedBump() : PointItem({.label = bumpName, .layer = Layers::Obstacle}) {}

void LevelSpeedBump::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    fields("length", length)("height", height)("radius", radius);
}

void LevelSpeedBump::RefreshShape() {
    Engine::SceneObject& object = LevelObject();
    object.GetTransform().SetLocalScale(Math::one);
    if (object.GetTransform().ChildCount() > 0)
        Engine::DestroyImmediate(object.GetTransform().Children().front()->Object());

    const BBCurve::GeneratorSpeedBump generator{.length = length, .height = height, .radius = radius};
    auto mesh = ItemMeshes::Create(Name() + "_renderer");
    meshStats = generator.GenerateMesh(*mesh);
    auto& renderer = ItemMeshes::Show(object, mesh, ItemMeshes::Of(Theme().speedBump), false);
    renderer.receiveShadows = true;

    // Its top at the ridge's crown, the rest of it below the road, its round ends within the ridge's length.
    auto& capsule = object.GetOrAddComponent<Engine::CapsuleCollider>();
    capsule.SetCenter({0.0f, 0.0f, height - radius});
    capsule.SetRadius(radius);
    capsule.SetHeight(length);
    capsule.SetDirection(alongX);
    capsule.SetSharedMaterial(ItemMeshes::LoadPhysicsMaterial("SpeedBump"));
}

void LevelSpeedBump::Bake() {
    Engine::SceneObject& object = HandOver();
    object.SetStatic(true);
    Link<SpeedBump>(object).theRenderer = object.GetComponent<Engine::MeshRenderer>();
    // On a lay-by that shows only with the bonus portal, or on a hard section's slip road, the bump shows and hides
    // with the road under it, rather than be left in the air.
    EnterTaggedLists(object);
    // The level gathers it with the road's colliders, by its name, and enables it with its physics.
    if (const auto capsule = object.GetComponent<Engine::CapsuleCollider>()) capsule->SetEnabled(false);
}

}  // namespace Vessa
