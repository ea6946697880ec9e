#pragma once

#include <optional>

#include "foundation/math/OrientedPoint.h"
#include "gameplay/environment/themes/MaterialSet.h"
#include "gameplay/level/LevelPart.h"

struct MaterialsSpawnpoint;

namespace Engine {
class ParticleSystem;
}

namespace Vessa {

/// A station along the course that lights up when the ball passes, and where the ball comes back after a fall.
/// In its own frame z points up from the road and y along it.
class Spawnpoint final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    /// Takes the post's light for its own.
    void Init();
    void EnablePhysics(bool state);
    /// An activated spawnpoint has its trigger off, so that it is reached only once.
    void SetActivated(bool state);
    bool IsActivated() const { return isActivated; }
    void SetMaterials(const Engine::Asset<MaterialsSpawnpoint>& materials);
    /// A race's trigger lies low on the road. Any other spawnpoint has its template's.
    void SetRacesTrigger(bool isRaces);
    /// A trigger of its own shape: a capsule about `center` in the trigger's frame, along its axis `direction`
    /// (0 x, 1 y, 2 z). The next `SetRacesTrigger(false)` gives the template's back.
    void SetTrigger(const Vector3& center, float radius, float height, int direction);
    /// The renderer of the post, which wears the theme.
    const Engine::Ref<Engine::Renderer>& Body() const { return body; }

    /// From 1, in course order.
    int spawnpointNumber = 0;
    /// In the level's frame.
    OrientedPoint spawnPoint;
    Engine::Ref<Engine::Collider> triggerCollider;

private:
    struct Capsule {
        Vector3 center;
        float radius;
        float height;
        int direction;
    };

    void OnLevelInit() override { Init(); }
    void OnLevelReset() override;
    void OnLevelEnablePhysics(bool state) override { EnablePhysics(state); }
    void ShowLight();
    void RememberTemplateTrigger();
    void ShapeTrigger(const Capsule& shape);

    Engine::Ref<Engine::Renderer> body;
    Engine::Ref<Engine::ParticleSystem> particlesOnRay;
    Engine::Ref<Engine::ParticleSystem> particlesOnSparkle;
    Engine::Ref<Engine::ParticleSystem> particlesOffSparkle;
    MaterialSet::Material ledMaterial;
    std::optional<Capsule> templateTrigger;
    bool isActivated = false;
};

}  // namespace Vessa

namespace ResourceHandler {

/// From a pool; it goes back when its level is destroyed.
Engine::Ref<Vessa::Spawnpoint> GetSpawnpoint();

}  // namespace ResourceHandler
