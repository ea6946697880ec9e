#pragma once

#include "gameplay/obstacles/movers/PathFollower.h"

namespace Engine {
class Renderer;
}

namespace Vessa {

/// A flat platform that carries the ball along its path, there and back or over again.
class MovingPlatform final : public PathFollower {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    Engine::Ref<Engine::Rigidbody> rigidBody;
    Engine::Ref<Engine::Renderer> theRenderer;

private:
    Engine::Rigidbody* Body() const override { return rigidBody.Get(); }
};

}  // namespace Vessa
