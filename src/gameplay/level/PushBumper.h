#pragma once

#include "engine/animation/Tween.h"
#include "gameplay/level/ActorTrigger.h"
#include "gameplay/level/LevelPart.h"

namespace Engine {
class Renderer;
}

namespace Vessa {

class SoundEmitter;

/// A post that kicks whatever touches it away from its middle, round or square, and swells as it kicks. Its own z
/// points up from the road; it kicks in its x-y plane.
class PushBumper final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    /// Replaces the body's speed away from the bumper with `force`; a kinematic body is left alone, but the bumper
    /// still kicks.
    void OnTrigger(Engine::Rigidbody* actor);
    /// The direction, in the bumper's own frame, in which it kicks what is at that place of its frame.
    Vector3 LocalKickDirection(const Vector3& localPosition) const;
    /// Shows the round or the square one of each part.
    void SetRound(bool round);
    void SetForce(float newForce) { force = newForce; }
    void StopAnimation() { animation.Kill(); }
    /// One value, 0..1, of the swell.
    void SetTransition(float value);

    Engine::Ref<Engine::Transform> containerTrigger, containerBody, containerMiddleUp, containerMiddleDown;
    Engine::Ref<Engine::Renderer> rendererBodyRound, rendererBodySquare;
    Engine::Ref<Engine::Renderer> rendererBaseTopRound, rendererBaseTopSquare;
    Engine::Ref<Engine::Renderer> rendererBaseBottomRound, rendererBaseBottomSquare;
    Engine::Ref<SoundEmitter> soundEmitter;
    float force = 10.0f;  // m/s
    bool isRound = true;
    std::vector<Engine::Ref<Engine::Collider>> colliders;

private:
    void OnLevelEnablePhysics(bool state) override;

    Engine::Tween animation;
    std::optional<Vector3> initScale;
};

/// Hands what touches a push bumper to it.
class PushBumperTrigger final : public EnterTrigger<PushBumper> {};

}  // namespace Vessa
