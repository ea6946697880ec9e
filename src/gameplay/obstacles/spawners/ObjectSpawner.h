#pragma once

#include <optional>

#include "gameplay/obstacles/spawners/ScheduledSpawner.h"
#include "gameplay/obstacles/spawners/SpawnerObject.h"

namespace Engine {
class Mesh;
class Renderer;
}  // namespace Engine

namespace Vessa {

/// A portal on the course that keeps letting balls, crates or mines out while the level runs, on a schedule of its
/// own. Its own z points out of the portal. What it lets out are copies of a hidden template, kept in a pool.
class ObjectSpawner final : public ScheduledSpawner {
public:
    enum class ObjectType { ball = 0, box = 1, explosiveMine = 2 };

    /// m of the portal's ring, front to back, at a scale of 1.
    static constexpr float portalThickness = 0.04f;

    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    void Spawn() override;
    /// The plane of its portal: what lies behind it is cut away.
    [[nodiscard]] Vector4 ClipPlane() const;

    Engine::Ref<Engine::SceneObject> portal;
    Engine::Ref<Engine::Renderer> rendererPortal;
    Engine::Ref<Engine::Renderer> rendererInside;
    float spawningSpeed = 3.0f;
    ObjectType objectType = ObjectType::ball;
    Vector3 objectSize{1.0f};
    Quaternion objectRotation;
    float objectOffset = 0.0f;  // m before and after the portal's plane where a slide starts and ends
    float fallDistance = 200.0f;
    /// The crates' mesh, made to their size when the level was put together; none for the other things.
    Engine::Asset<Engine::Mesh> boxMesh;

private:
    void OnLevelInit() override;

    Engine::Ref<SpawnerObject> CreateSpawningObject();

    Engine::Ref<SpawnerObject> spawningObject;
    std::optional<SpawnerObject::Pool> spawnedObjectsPool;
};

}  // namespace Vessa
