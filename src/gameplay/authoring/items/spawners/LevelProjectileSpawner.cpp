/*
 * Shapes a projectile spawner while it is edited and fills in its runtime ProjectileSpawner when
 * the level is baked. The item's origin is the middle of the line, so each portal sits half of
 * `length` from it along z. RefreshShape moves the portals and the rod in place on the level
 * object; Bake takes the rod away again and copies the item's values into the spawner. The
 * surfaces are worked out from `size` and `length` alone, without a look at the portals.
 */
#include "gameplay/authoring/items/spawners/LevelProjectileSpawner.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/authoring/tools/SelectParent.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/obstacles/spawners/ProjectileSpawner.h"

namespace Vessa {
namespace {

// ProjectilePath() looks the rod up by this name, so RefreshShape and Bake reach the same child.
constexpr std::string_view pathName = "ProjectilePath";
constexpr std::string_view pathModel = "Models/Level/Spawners#ProjectilePath";

// Answers null for a null object, so that Bake can pass a portal that isn't set.
Engine::Collider* FirstColliderOf(const Engine::SceneObject* object) {
    return object ? object->GetComponentInChildren<Engine::Collider>(true).Get() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(LevelProjectileSpawner);

void LevelProjectileSpawner::Describe(Engine::Fields& fields) {
    LevelItem::Describe(fields);
    fields("size", size)("length", length)("delay", delay)("interval", interval)("intervalVariation",
                                                                                 intervalVariation);
    fields("projectileSpeed", projectileSpeed);
}

OrientedPoint LevelProjectileSpawner::GetRectangleSurfacePoint(Vector2 relativePosition, const OrientedPoint& center,
                                                               float width, float height) {
    // 0.5 is the middle: with a width of 0.6, an x of 0.25 lies at -0.15 from the centre.
    const Vector3 offset{(relativePosition.x - 0.5f) * width, (relativePosition.y - 0.5f) * height, 0.0f};
    return {center.TransformPoint(offset), center.rotation};
}

OrientedPoint LevelProjectileSpawner::GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) {
    const float half = length * 0.5f;
    switch (surfaceIndex) {
        // Under the line, looking up into it; its y runs from the end portal back to the start.
        case 0: {
            // With a length of 8, a y of 0 gives -4 along the rectangle's own y, which points
            // back, and so z = 4, at the end portal.
            const OrientedPoint bottom{{0.0f, -size * 0.5f, 0.0f}, Math::LookRotation(Math::up, -Math::forward)};
            return GetRectangleSurfacePoint(relativePosition, bottom, size, length);
        }
        case 1: {
            const OrientedPoint start{{0.0f, 0.0f, -half}, Math::identity};
            return GetRectangleSurfacePoint(relativePosition, start, size, size);
        }
        case 2: {
            // Faces back along the line, so its x runs against the item's x.
            const OrientedPoint end{{0.0f, 0.0f, half}, Math::LookRotation(-Math::forward, Math::up)};
            return GetRectangleSurfacePoint(relativePosition, end, size, size);
        }
        default: return OrientedPoint::zero;
    }
}

// The level object must hold a ProjectileSpawner; only its portals may be unset.
ProjectileSpawner& LevelProjectileSpawner::Part() {
    return *LevelObject().GetComponent<ProjectileSpawner>();
}

Engine::SceneObject& LevelProjectileSpawner::ProjectilePath() {
    return ChildOfLevelObject(pathName, [](Engine::SceneObject& rod) {
        rod.AddComponent<Engine::MeshRenderer>().SetMesh(Engine::Assets::TryLoad<Engine::Mesh>(pathModel));
        rod.AddComponent<SelectParent>();
    });
}

void LevelProjectileSpawner::RefreshShape() {
    ProjectileSpawner& spawner = Part();
    const float half = length * 0.5f;
    if (spawner.portalStart) {
        spawner.portalStart->GetTransform().SetLocalPosition({0.0f, 0.0f, -half});
        spawner.portalStart->GetTransform().SetLocalScale(Vector3(size));
    }
    if (spawner.portalEnd) {
        spawner.portalEnd->GetTransform().SetLocalPosition({0.0f, 0.0f, half});
        spawner.portalEnd->GetTransform().SetLocalScale(Vector3(size));
    }
    // A rod two metres long along y, laid along the line from portal to portal.
    auto& rod = ProjectilePath().GetTransform();
    rod.SetLocalPosition(Math::zero);
    // Turns the rod's y onto the item's z, so the y scale below sets its length: for a length of 8
    // it is 4, and 4 times 2 m is 8 m.
    rod.SetLocalRotation(Math::Euler(90.0f, 0.0f, 0.0f));
    rod.SetLocalScale({size, half, size});
    spawner.OnLevelThemeChanged(Theme());
}

void LevelProjectileSpawner::Bake() {
    Engine::SceneObject& object = HandOver();
    ProjectileSpawner& spawner = Link<ProjectileSpawner>(object);
    if (spawner.portalStart) {
        if (const auto arrow = spawner.portalStart->GetTransform().Find("Arrow")) arrow->Object().SetActive(false);
    }
    // ProjectilePath() makes the rod if there is none, so there is one to destroy here even if the
    // shape was never refreshed.
    Engine::DestroyImmediate(ProjectilePath());
    spawner.delay = delay;
    spawner.interval = interval;
    spawner.intervalVariation = intervalVariation;
    spawner.projectileSpeed = projectileSpeed;
    spawner.projectileSize = size;
    // Emptied first, so that entries already listed don't stay beside those found below.
    spawner.colliders.clear();
    for (const auto& portal : {spawner.portalStart, spawner.portalEnd}) {
        if (Engine::Collider* collider = FirstColliderOf(portal.Get())) {
            // Handed over switched off, with the list for the spawner to reach it by. A portal
            // that is unset or has no collider adds no entry.
            collider->SetEnabled(false);
            spawner.colliders.emplace_back(*collider);
        }
    }
}

}  // namespace Vessa
