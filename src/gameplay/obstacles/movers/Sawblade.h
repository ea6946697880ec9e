#pragma once

#include "gameplay/obstacles/movers/PathFollower.h"

namespace Engine {
class Renderer;
}

namespace Vessa {

/// A spinning saw blade that runs along its track, sunk to its middle in the road, and throws the ball off it.
class Sawblade final : public PathFollower {
public:
    /// One turn a second, about the blade's own axis.
    static constexpr float spinSpeed = 360.0f;  // degrees a second

    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Engine::Renderer> theRenderer;
    /// The track, when it is shown.
    std::vector<Engine::Ref<Engine::Renderer>> pathRenderers;

private:
    Engine::Rigidbody* Body() const override { return rigidbody.Get(); }
    /// It spins whether or not the level runs.
    void Update() override;
};

}  // namespace Vessa
