/*
 * Sets up a portal's hidden template when the level is initialised, then lets copies of it out
 * through a pool. The template takes its prefab from objectType and its size, speed and slide
 * positions from the spawner's fields. The pool makes a copy by calling back into
 * CreateSpawningObject, so the template has to be ready before the first Spawn. Each release
 * dresses the copy in the level's theme, starts it and counts it.
 */
#include "gameplay/obstacles/spawners/ObjectSpawner.h"

#include "engine/assets/Template.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/spawners/SpawnerBall.h"
#include "gameplay/obstacles/spawners/SpawnerBox.h"
#include "gameplay/obstacles/spawners/SpawnerExplosiveMine.h"

namespace Vessa {
namespace {

// A value outside the enum falls back to the ball, as ball itself does.
std::string_view TemplateOf(ObjectSpawner::ObjectType type) {
    switch (type) {
        case ObjectSpawner::ObjectType::box: return "Prefabs/_Level/SpawnerBox";
        case ObjectSpawner::ObjectType::explosiveMine: return "Prefabs/_Level/SpawnerExplosiveMine";
        default: return "Prefabs/_Level/SpawnerBall";
    }
}

}  // namespace

REGISTER_COMPONENT(ObjectSpawner);

void ObjectSpawner::Describe(Engine::Fields& fields) {
    ScheduledSpawner::Describe(fields);
    fields("portal", portal)("rendererPortal", rendererPortal)("rendererInside", rendererInside)("spawningSpeed",
                                                                                                 spawningSpeed);
    fields("objectType", objectType)("objectSize", objectSize)("objectRotation", objectRotation)(
        "objectOffset", objectOffset)("fallDistance", fallDistance)("boxMesh", boxMesh);
}

// A theme without an objectSpawner set leaves the portal's materials as they are.
void ObjectSpawner::OnLevelThemeChanged(const LevelTheme& theme) {
    if (const auto& set = theme.objectSpawner) {
        if (rendererPortal) rendererPortal->SetSharedMaterials({set->portal});
        if (rendererInside) rendererInside->SetSharedMaterials({set->inside});
    }
}

Vector4 ObjectSpawner::ClipPlane() const {
    return SpawnerObject::PlaneOf(GetTransform());
}

void ObjectSpawner::OnLevelInit() {
    // The callback copies spawningObject, which is only set below, so the pool must not be asked
    // for an object before then.
    spawnedObjectsPool.emplace([this] { return CreateSpawningObject(); });
    Engine::SceneObject& made = Engine::Instantiate(TemplateOf(objectType), &GetTransform());
    spawningObject = made.GetComponent<SpawnerObject>();
    if (!spawningObject) return;
    // Balls and mines have a single size and take it from z alone; x and y count only for boxes.
    if (const auto ball = made.GetComponent<SpawnerBall>()) ball->size = objectSize.z;
    if (const auto mine = made.GetComponent<SpawnerExplosiveMine>()) mine->size = objectSize.z;
    if (const auto box = made.GetComponent<SpawnerBox>()) {
        box->size = objectSize;
        box->mesh = boxMesh;
    }
    spawningObject->fallDistance = fallDistance;
    spawningObject->spawningSpeed = spawningSpeed;
    // The slide covers objectOffset on both sides of the portal's plane: an offset of 1.5 at a
    // speed of 3 takes 2 * 1.5 / 3 = 1 s. A speed of zero or less gives 0 rather than a division
    // by zero.
    spawningObject->spawnDuration = spawningSpeed > 0.0f ? 2.0f * objectOffset / spawningSpeed : 0.0f;
    spawningObject->spawnRotation = objectRotation;
    spawningObject->spawnPosition = GetTransform().TransformPoint({0.0f, 0.0f, -objectOffset});
    spawningObject->finalPosition = GetTransform().TransformPoint({0.0f, 0.0f, objectOffset});
    made.SetActive(false);
    made.SetName("Original Object");
    made.GetTransform().SetPosition(spawningObject->spawnPosition);
}

// Runs when the pool makes an object, so the time in the name is that of its making, not of a
// later release.
Engine::Ref<SpawnerObject> ObjectSpawner::CreateSpawningObject() {
    Engine::SceneObject& copy = Engine::Instantiate(spawningObject->Object(), &GetTransform());
    copy.SetName(fmt::format("{} {:.2f}", Engine::EnumName(objectType), Engine::Time::Now()));
    auto thing = copy.GetComponent<SpawnerObject>();
    thing->SetLevel(level.Get());
    thing->Init(*spawnedObjectsPool);
    thing->SetClipPlane(ClipPlane());
    return thing;
}

void ObjectSpawner::Spawn() {
    if (!spawningObject || !spawnedObjectsPool) {
        Engine::Log::Error("[ObjectSpawner] cannot spawn object. (spawningObject is null)");
        return;
    }
    const Engine::Ref<SpawnerObject> thing = spawnedObjectsPool->GetObject();
    if (!thing) return;
    // Done at each release rather than once at creation, so that an object taken from the pool
    // again wears the level's present theme.
    if (level && level->levelTheme) thing->OnLevelThemeChanged(*level->levelTheme);
    thing->Spawn();
    CountRelease();
}

}  // namespace Vessa
