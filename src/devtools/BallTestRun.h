#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

class Gameplay;

/// Runs the player's ball on a practice course, as a level run would: it respawns the ball on its own transform,
/// follows it with the chase camera, and puts it back after every fall.
class BallTestRun final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] int Falls() const { return falls; }

private:
    void Start() override;
    [[nodiscard]] int ExecutionOrder() const override { return 1000; }
    void LateUpdate() override;
    void Begin();
    void Spawn();
    void OnDeath();

    Engine::Ref<Gameplay> gameplay;
    /// Whether the ball gets the level run's push at the start.
    float startPush = 0.0f;  // m/s² for a step
    /// That of the slowest ball model.
    float topSpeed = 16.0f;  // m/s
    /// Logs where the visible ball and the camera are drawn in each frame, to look for jitter.
    bool trace = false;
    int falls = 0;
};

}  // namespace Vessa
