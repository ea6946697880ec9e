#include "gameplay/authoring/items/spawners/LevelObjectSpawner.h"

#include "engine/physics/Collider.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/geometry/generators/GeneratorPushBox.h"
#include "gameplay/level/LevelPart.h"

namespace Vessa {
namespace {

constexpr float clearance = 0.05f;  // m between a released thing and the portal's face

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
        // Half of the turned crate's depth along the portal's axis.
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
    if (objectType == ObjectSpawner::ObjectType::box) {
        // Its crates are push boxes of their size, with fine bevels and broad corners.
        const BBCurve::GeneratorPushBox crate{.size = objectSize, .edgeSize = 0.02f, .cornerSize = 0.25f};
        spawner.boxMesh = ItemMeshes::Create(Name() + "_box");
        crate.GenerateMesh(*spawner.boxMesh);
    }
    SwitchColliders(spawner.colliders, false);
}

}  // namespace Vessa
