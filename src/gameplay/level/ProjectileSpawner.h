#pragma once

#include <optional>

#include "gameplay/level/LevelPart.h"
#include "gameplay/level/SpawnSchedule.h"
#include "gameplay/level/SpawnerProjectile.h"

namespace Engine {
class Renderer;
}

namespace Vessa {

/// Two portals facing each other across the course, the first of which keeps firing spinning shots at the second on
/// a schedule of its own while the level runs. What it fires are copies of a hidden template, kept in a pool.
class ProjectileSpawner final : public LevelPart {
public:
    /// m of a portal's ring, front to back, at a scale of 1.
    static constexpr float portalThickness = 0.04f;

    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    /// Fires one now.
    void Spawn();
    /// How many it has fired since the level started.
    [[nodiscard]] int Releases() const { return releases; }
    [[nodiscard]] const SpawnSchedule& Schedule() const { return schedule; }
    /// Where its shots are fired from and where they vanish, once the level has set it up.
    [[nodiscard]] const SpawnerProjectile* Template() const { return projectileObject.Get(); }

    Engine::Ref<Engine::SceneObject> portalStart, portalEnd;
    Engine::Ref<Engine::Renderer> rendererStartPortal, rendererStartInside, rendererEndPortal, rendererEndInside;
    float delay = 0.0f;
    float interval = 1.0f;
    float intervalVariation = 1.0f;
    float projectileSpeed = 3.0f;  // m/s
    float projectileSize = 1.0f;   // m
    float objectOffset = 0.0f;
    std::vector<Engine::Ref<Engine::Collider>> colliders;

private:
    void OnLevelInit() override;
    void OnLevelStart() override;
    void OnLevelReset() override { schedule.Stop(); }
    void OnLevelEnablePhysics(bool state) override;
    void FixedUpdate() override;

    Engine::Ref<SpawnerProjectile> CreateProjectile();

    Engine::Ref<SpawnerProjectile> projectileObject;
    std::optional<SpawnerProjectile::Pool> projectilesPool;
    SpawnSchedule schedule;
    int releases = 0;
};

}  // namespace Vessa
