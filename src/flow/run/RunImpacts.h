#pragma once

namespace Engine {
class Rigidbody;
struct Collision;
}  // namespace Engine

namespace Vessa {

class StateGameBase;

/// How the ball's knocks are felt during a run: a sound, a shake of the camera, a puff of dust and a buzz, all as
/// strong as the knock. Slight touches make none of them.
class RunImpacts {
public:
    static constexpr float collisionIntensityThreshold = 0.02f;
    static constexpr float shakeDurationMax = 0.1f;  // s
    static constexpr float shakeMagnitudeMax = 0.05f;
    static constexpr float particleScaleMax = 0.75f;

    explicit RunImpacts(StateGameBase& run) : run(run) {}

    void Gameplay_OnSphereCollision(const Engine::Collision& collision, Engine::Rigidbody& body);

private:
    StateGameBase& run;
};

}  // namespace Vessa
