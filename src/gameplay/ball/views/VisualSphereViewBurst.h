#pragma once

#include "engine/animation/Tween.h"
#include "gameplay/ball/views/VisualSphereViewModel.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Vessa {

/// A ball that gives off a burst of particles while its effects are on: the bomb's fuse, the octopus's ink, the
/// pumpkin's and the skull's flames. Each model says where in its parts the particles are.
template <VessaSphereModels model, int yawOffset = 0>
class VisualSphereViewBurst : public VisualSphereViewModel<model, yawOffset> {
public:
    /// The burst starts again from nothing.
    void StartParticles();
    void UpdateAfterLoad() override;

protected:
    /// The particles' object in the loaded parts, or none.
    [[nodiscard]] virtual Engine::Ref<Engine::SceneObject> FindParticles() const = 0;

    Engine::Ref<Engine::ParticleSystem> particles;

private:
    Engine::Tween start;
};

/// The fuse's sparks: the tire part's second child, when it has exactly two.
class VisualSphereViewBomb final : public VisualSphereViewBurst<VessaSphereModels::Bomb> {
    [[nodiscard]] Engine::Ref<Engine::SceneObject> FindParticles() const override;
};

/// The ink: the tire part's second child. Its arms swing on spring bones, on the tire part's first child.
class VisualSphereViewOctopus final : public VisualSphereViewBurst<VessaSphereModels::Octopus, 180> {
public:
    void UpdateAfterLoad() override;

private:
    [[nodiscard]] Engine::Ref<Engine::SceneObject> FindParticles() const override;
};

/// The flames: the body part's first child.
class VisualSphereViewPumpkin final : public VisualSphereViewBurst<VessaSphereModels::Pumpkin> {
    [[nodiscard]] Engine::Ref<Engine::SceneObject> FindParticles() const override;
};

/// The flames: the body part's first child.
class VisualSphereViewSkull final : public VisualSphereViewBurst<VessaSphereModels::Skull> {
    [[nodiscard]] Engine::Ref<Engine::SceneObject> FindParticles() const override;
};

}  // namespace Vessa
