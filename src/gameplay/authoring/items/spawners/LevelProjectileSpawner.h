#pragma once

// A projectile spawner: two portals `length` apart along the item's z, the first firing shots at the second. While it
// is edited, a rod shows the line that its shots fly. It hangs by the bottom of the line, under the end portal.

#include "gameplay/authoring/LevelItem.h"

namespace Vessa {

class ProjectileSpawner;

class LevelProjectileSpawner final : public LevelItem {
public:
    LevelProjectileSpawner()
        : LevelItem({.label = "Projectile Spawner", .model = "Prefabs/_Level/ProjectileSpawner"}) {}

    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return 3; }

    /// The point at `relativePosition` of a rectangle `width` by `height` about `center`, in its frame; a rectangle
    /// of height 0 is a line.
    static OrientedPoint GetRectangleSurfacePoint(Vector2 relativePosition, const OrientedPoint& center, float width,
                                                  float height);

    float size = 0.6f;               // m, of the portals and the shots
    float length = 8.0f;             // m between the portals
    float delay = 0.0f;              // s after the level starts before the first shot
    float interval = 1.0f;           // s between shots
    float intervalVariation = 0.0f;  // s that a shot may come early or late
    float projectileSpeed = 12.0f;   // m/s

private:
    void RefreshShape() override;
    void Bake() override;
    OrientedPoint GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) override;

    ProjectileSpawner& Part();
    /// The rod that shows the shots' line, made on first use.
    Engine::SceneObject& ProjectilePath();
};

}  // namespace Vessa
