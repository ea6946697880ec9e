#pragma once

#include <optional>

#include "gameplay/obstacles/spawners/ScheduledSpawner.h"
#include "gameplay/obstacles/spawners/SpawnerProjectile.h"

namespace Engine {
class Renderer;
}

namespace Vessa {

/// Two portals facing each other across the course, the first of which keeps firing spinning shots at the second on
/// a schedule of its own while the level runs. What it fires are copies of a hidden template, kept in a pool.
class ProjectileSpawner final : public ScheduledSpawner {
public:
    /// m of a portal's ring, front to back, at a scale of 1.
    static constexpr float portalThickness = 0.04f;

    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    /// Fires one now.
    void Spawn() override;
    /// Where its shots are fired from and where they vanish, once the level has set it up.
    [[nodiscard]] const SpawnerProjectile* Template() const { return projectileObject.Get(); }

    Engine::Ref<Engine::SceneObject> portalStart, portalEnd;
    Engine::Ref<Engine::Renderer> rendererStartPortal, rendererStartInside, rendererEndPortal, rendererEndInside;
    float projectileSpeed = 3.0f;  // m/s
    float projectileSize = 1.0f;   // m
    float objectOffset = 0.0f;

private:
    void OnLevelInit() override;

    Engine::Ref<SpawnerProjectile> CreateProjectile();

    Engine::Ref<SpawnerProjectile> projectileObject;
    std::optional<SpawnerProjectile::Pool> projectilesPool;
};

}  // namespace Vessa
