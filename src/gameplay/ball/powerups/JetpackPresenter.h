#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class ParticleSystem;
}  // namespace Engine

namespace Vessa {

/// The jetpack on a ball's back while it flies with one. When the flight ends it falls away, tumbling.
class JetpackPresenter final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Back on the ball, or falling off it.
    void Show(bool show);
    void ShowParticles(bool show);
    /// The charge left, 0..1.
    void UpdateGauge(float percent);

    Engine::Ref<Engine::Image> gauge;
    Engine::Ref<Engine::ParticleSystem> particlesL;
    Engine::Ref<Engine::ParticleSystem> particlesR;
    // Where it sits on the ball; the ball's view writes them.
    Vector3 initialPosition;
    Quaternion initialRotation = Math::identity;
    Engine::Ref<Engine::Transform> initialTransformParent;

private:
    void Awake() override { ShowParticles(false); }
    void FlyOff();

    Engine::Tween aniOut;
};

}  // namespace Vessa
