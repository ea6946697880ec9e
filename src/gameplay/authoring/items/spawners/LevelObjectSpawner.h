#pragma once

// A portal that keeps letting balls, crates or mines out; its template's level object holds the `ObjectSpawner`,
// whose z points out of the portal. Its surfaces are its middle and a point on each side of its ring.

#include "gameplay/authoring/LevelItem.h"
#include "gameplay/obstacles/spawners/ObjectSpawner.h"

namespace Vessa {

class LevelObjectSpawner final : public LevelItem {
public:
    /// m from the middle to each side of the ring, for each metre of `size`.
    static constexpr float radius = 0.735f;

    LevelObjectSpawner() : LevelItem({.label = "Object Spawner", .model = "Prefabs/_Level/ObjectSpawner"}) {}

    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return surfaceCount; }

    /// How far before the portal a released thing is whole out of it.
    [[nodiscard]] float GetObjectOffset();

    float size = 1.0f;
    float delay = 0.0f;
    float interval = 1.0f;
    float intervalVariation = 0.0f;
    float spawningSpeed = 3.0f;
    ObjectSpawner::ObjectType objectType = ObjectSpawner::ObjectType::ball;
    float fallDistance = 200.0f;
    Vector3 objectSize{1.0f};
    Quaternion objectRotation;

private:
    static constexpr int surfaceCount = 5;

    void RefreshShape() override;
    /// While edited, a likeness of what comes out stands in front of the portal, as "SpawingObject".
    void RefreshSpawningObject();
    /// Every child of the level object named so; there may be leftovers.
    void DestroySpawningObject();
    void Bake() override;
    OrientedPoint GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) override;
};

}  // namespace Vessa
