#pragma once

#include "engine/animation/Tween.h"
#include "gameplay/level/LevelPart.h"
#include "gameplay/obstacles/ActorTrigger.h"

namespace Engine {
class Renderer;
}

namespace Vessa {

class SoundEmitter;

/// A springy mat that throws whatever lands on it along its own forward axis, at `force` metres a second.
class Trampoline final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    /// Throws the body, if it has one and is not kinematic; the mat gives and the spring sounds in any case.
    void OnTrigger(Engine::Rigidbody* actor);
    void SetForce(float newForce) { force = newForce; }
    void StopAnimation() { animation.Kill(); }

    Engine::Ref<Engine::Collider> triggerCollider;
    Engine::Ref<Engine::Transform> trampoline;  // the mat, which dips as it throws
    Engine::Ref<SoundEmitter> soundEmitter;
    Engine::Ref<Engine::Renderer> renderer1;
    Engine::Ref<Engine::Renderer> renderer2;
    float force = 10.0f;  // m/s

private:
    void OnLevelEnablePhysics(bool state) override;
    void Bounce();

    Engine::Tween animation;
    std::optional<float> trampolineInitialY;
};

/// Hands what lands on a trampoline to it.
class TrampolineTrigger final : public EnterTrigger<Trampoline> {};

}  // namespace Vessa
