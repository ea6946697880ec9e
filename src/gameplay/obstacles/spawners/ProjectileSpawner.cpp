/*
 * Fires shots from one portal to another, as copies of a hidden template kept in a pool.
 * OnLevelInit fills the template with the two end points, the size and a clip plane for each
 * portal, and the pool's callback copies it when a new shot is made. Spawn takes a shot from the
 * pool, gives it the level's theme, fires it and counts it, so it needs OnLevelInit to have run
 * first.
 */
#include "gameplay/obstacles/spawners/ProjectileSpawner.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/spawners/SpawnerObject.h"

namespace Vessa {
namespace {

constexpr std::string_view projectileTemplate = "Prefabs/_Level/SpawnerProjectile";
constexpr float behindPortal = -0.5f;  // of a portal's size: where a shot starts, and where it has vanished

}  // namespace

REGISTER_COMPONENT(ProjectileSpawner);

void ProjectileSpawner::Describe(Engine::Fields& fields) {
    ScheduledSpawner::Describe(fields);
    fields("portalStart", portalStart)("portalEnd", portalEnd);
    fields("rendererStartPortal", rendererStartPortal)("rendererStartInside", rendererStartInside)(
        "rendererEndPortal", rendererEndPortal)("rendererEndInside", rendererEndInside);
    fields("projectileSpeed", projectileSpeed)("projectileSize", projectileSize)("objectOffset", objectOffset);
}

// Both portals share one set of materials, and a theme without a set changes neither.
void ProjectileSpawner::OnLevelThemeChanged(const LevelTheme& theme) {
    const auto& set = theme.projectileSpawner;
    if (!set) return;
    for (const auto& portal : {rendererStartPortal, rendererEndPortal}) {
        if (portal) portal->SetSharedMaterials({set->portal});
    }
    for (const auto& inside : {rendererStartInside, rendererEndInside}) {
        if (inside) inside->SetSharedMaterials({set->inside});
    }
}

void ProjectileSpawner::OnLevelInit() {
    projectilesPool.emplace([this] { return CreateProjectile(); });
    // Without both portals no template is made here, and Spawn then logs an error in place of
    // firing.
    if (!portalStart || !portalEnd) return Engine::Log::Error("\"{}\" lacks a portal", Object().Name());
    Engine::SceneObject& made = Engine::Instantiate(projectileTemplate, &GetTransform());
    projectileObject = made.GetComponent<SpawnerProjectile>();
    if (!projectileObject) return;
    const Engine::Transform& start = portalStart->GetTransform();
    const Engine::Transform& end = portalEnd->GetTransform();
    // The offset is in the portal's own space and grows with its scale: at a scale of 2 a shot
    // starts 1 m behind the portal's plane. The end point lies behind the second portal in the
    // same way.
    projectileObject->spawnPosition = start.TransformPoint({0.0f, 0.0f, behindPortal});
    projectileObject->finalPosition = end.TransformPoint({0.0f, 0.0f, behindPortal});
    projectileObject->size = projectileSize;
    projectileObject->clipPlaneStart = SpawnerObject::PlaneOf(start);
    projectileObject->clipPlaneEnd = SpawnerObject::PlaneOf(end);
    made.SetActive(false);
    made.SetName("Original Projectile Object");
}

// Needs projectileObject and the pool in place, which Spawn checks before it asks the pool for a
// shot.
Engine::Ref<SpawnerProjectile> ProjectileSpawner::CreateProjectile() {
    Engine::SceneObject& copy = Engine::Instantiate(projectileObject->Object(), &GetTransform());
    copy.SetName(fmt::format("Projectile {:.2f}", Engine::Time::Now()));
    auto shot = copy.GetComponent<SpawnerProjectile>();
    shot->SetLevel(level.Get());
    shot->Init(*projectilesPool);
    return shot;
}

void ProjectileSpawner::Spawn() {
    if (!projectileObject || !projectilesPool) {
        Engine::Log::Error("[ProjectileSpawner] cannot spawn object. (projectileObject is null)");
        return;
    }
    const Engine::Ref<SpawnerProjectile> shot = projectilesPool->GetObject();
    if (!shot) return;
    if (level && level->levelTheme) shot->OnLevelThemeChanged(*level->levelTheme);
    // The speed is handed over at each shot and is not part of the template, so a change to
    // projectileSpeed holds from the next shot on.
    shot->Shot(projectileSpeed);
    CountRelease();
}

}  // namespace Vessa
