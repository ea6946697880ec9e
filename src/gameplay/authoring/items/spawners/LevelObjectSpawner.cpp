#include "gameplay/authoring/items/spawners/LevelObjectSpawner.h"

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/tools/SelectParent.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/geometry/generators/GeneratorPushBox.h"
#include "gameplay/level/LevelPart.h"

namespace Vessa {
namespace {

constexpr float clearance = 0.05f;  // m between a released thing and the portal's face
constexpr std::string_view previewName = "SpawingObject";

/// The crates let out of a box spawner: push boxes of their size, with fine bevels and broad corners.
BBCurve::GeneratorPushBox CrateOf(const Vector3& size) {
    return {.size = size, .edgeSize = 0.02f, .cornerSize = 0.25f};
}

}  // namespace

REGISTER_COMPONENT(LevelObjectSpawner);

void LevelObjectSpawner::Describe(Engine::Fields& fields) {
    LevelItem::Describe(fields);
    fields("size", size)("delay", delay)("interval", interval)("intervalVariation", intervalVariation)(
        "spawningSpeed", spawningSpeed)("objectType", objectType)("fallDistance", fallDistance)(
        "objectSize", objectSize)("objectRotation", objectRotation);
}

float LevelObjectSpawner::GetObjectOffset() {
    float halfDepth = objectSize.z * 0.5f;
    if (objectType == ObjectSpawner::ObjectType::box) {
        // Half of the turned crate's depth along the portal's axis: the extents that its likeness's bounds would give,
        // reckoned from its size, so that a spawner baked without a likeness still lets its crates out whole.
        const glm::mat3 turned = glm::mat3_cast(objectRotation);
        halfDepth = 0.0f;
        for (int axis = 0; axis < 3; ++axis) halfDepth += std::abs(turned[axis].z) * objectSize[axis] * 0.5f;
    }
    const auto& spawner = *LevelObject().GetComponent<ObjectSpawner>();
    const float portalDepth = spawner.portal ? spawner.portal->GetTransform().LocalScale().z : 1.0f;
    return halfDepth + ObjectSpawner::portalThickness * portalDepth * 0.5f + clearance;
}

OrientedPoint LevelObjectSpawner::GetLocalSurfacePoint(int surfaceIndex, Vector2) {
    const float r = radius * size;
    const auto facing = [](const Vector3& direction) { return Math::LookRotation(direction, Math::forward); };
    switch (surfaceIndex) {
        case 1: return {{0.0f, -r, 0.0f}, facing(Math::up)};
        case 2: return {{0.0f, r, 0.0f}, facing(-Math::up)};
        case 3: return {{r, 0.0f, 0.0f}, facing(-Math::right)};
        case 4: return {{-r, 0.0f, 0.0f}, facing(Math::right)};
        default: return {};
    }
}

void LevelObjectSpawner::RefreshShape() {
    auto& spawner = *LevelObject().GetComponent<ObjectSpawner>();
    if (spawner.portal) spawner.portal->GetTransform().SetLocalScale(Vector3(size));
    spawner.OnLevelThemeChanged(Theme());
    if (LevelController::ShowsPreviews()) RefreshSpawningObject();
}

void LevelObjectSpawner::RefreshSpawningObject() {
    DestroySpawningObject();
    // A likeness of what comes out, standing where it is whole out of the portal. It only shows: the spawner makes
    // the things it lets out itself, when the level is played.
    Engine::SceneObject& preview = Engine::SceneObject::Create(std::string(previewName), &LevelObject().GetTransform());
    auto& renderer = preview.AddComponent<Engine::MeshRenderer>();
    const LevelTheme& theme = Theme();
    switch (objectType) {
        case ObjectSpawner::ObjectType::box: {
            auto mesh = ItemMeshes::Create("SpawnerBox_renderer");
            CrateOf(objectSize).GenerateMesh(*mesh);
            renderer.SetMesh(mesh);
            renderer.SetSharedMaterials(ItemMeshes::Of(theme.objectSpawnerBox));
            break;
        }
        case ObjectSpawner::ObjectType::explosiveMine:
            renderer.SetMesh(Engine::Assets::TryLoad<Engine::Mesh>("Models/Level/Loose#Mine"));
            renderer.SetSharedMaterials(ItemMeshes::Of(theme.objectSpawnerExplosiveMine));
            preview.GetTransform().SetLocalScale(objectSize);
            break;
        default:
            renderer.SetMesh(Engine::Assets::TryLoad<Engine::Mesh>("Models/Level/Loose#Ball"));
            renderer.SetSharedMaterials(ItemMeshes::Of(theme.objectSpawnerBall));
            preview.GetTransform().SetLocalScale(objectSize);
            break;
    }
    preview.GetTransform().SetLocalRotation(objectRotation);
    preview.GetTransform().SetLocalPosition(Math::forward * GetObjectOffset());
    preview.AddComponent<SelectParent>();
}

void LevelObjectSpawner::DestroySpawningObject() {
    std::vector<Engine::SceneObject*> previews;
    for (Engine::Transform* child : LevelObject().GetTransform().Children()) {
        if (child->Object().Name() == previewName) previews.push_back(&child->Object());
    }
    for (Engine::SceneObject* preview : previews) Engine::DestroyImmediate(*preview);
}

void LevelObjectSpawner::Bake() {
    Engine::SceneObject& object = HandOver();
    TakeArrow();
    auto& spawner = Link<ObjectSpawner>(object);
    spawner.delay = delay;
    spawner.interval = interval;
    spawner.intervalVariation = intervalVariation;
    spawner.spawningSpeed = spawningSpeed;
    spawner.fallDistance = fallDistance;
    spawner.objectType = objectType;
    spawner.objectSize = objectSize;
    spawner.objectRotation = objectRotation;
    spawner.objectOffset = GetObjectOffset();
    // The spawner makes its crates from its own crate template, shaped by this mesh and dressed from the theme when
    // they are let out; the rest of what the crate needs comes with that template.
    if (objectType == ObjectSpawner::ObjectType::box) {
        spawner.boxMesh = ItemMeshes::Create(Name() + "_box");
        CrateOf(objectSize).GenerateMesh(*spawner.boxMesh);
    }
    DestroySpawningObject();
    SwitchColliders(spawner.colliders, false);
}

}  // namespace Vessa
