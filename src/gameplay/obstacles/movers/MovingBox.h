#pragma once

#include "gameplay/level/LevelPart.h"
#include "gameplay/obstacles/movers/MoverPath.h"

namespace Engine {
class BoxCollider;
class Renderer;
}  // namespace Engine

namespace Vessa {

class MovingBehaviour;

/// A solid box that slides along its path, there and back or over again, standing on it with its up along each
/// point's forward; its timing is a `MovingBehaviour` beside it. It shoves the ball out of its way.
class MovingBox final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    /// Puts the box where `value`, the eased progress along its path, places it.
    void MoveItem(float value);
    /// Where its movement puts it at a move's linear progress, for previews.
    void LevelEditorMoveItem(float currentT, int currentDirection);

    Vector3 size = Math::one;  // m
    Engine::Ref<Engine::Renderer> theRenderer;
    Engine::Ref<Engine::BoxCollider> theCollider;
    Engine::Ref<MovingBehaviour> itemMovement;
    MoverPath route;

protected:
    void OnDestroy() override;
    void OnLevelInit() override;
    void OnLevelEnablePhysics(bool state) override;
    void OnLevelReset() override;
    void OnLevelStart() override;
};

}  // namespace Vessa
