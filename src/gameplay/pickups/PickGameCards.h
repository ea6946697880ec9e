#pragma once

#include "gameplay/level/LevelPart.h"

namespace Engine {
class Animator;
class Collider;
}  // namespace Engine

namespace Vessa {

/// A stand of game-mode cards beside the road. While it waits its cards sway and turn to face the camera; the ball
/// that rolls into its trigger is offered the game-mode carousel, which the run opens. Claimed cards simply vanish.
class PickGameCards final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    /// Collected cards are hidden and let the ball pass; cards shown again sway from the start.
    void SetCollected(bool state);
    void EnablePhysics(bool state);
    void SetLookAt(Engine::Ref<Engine::Transform> target) { lookAt = target; }

    Engine::Ref<Engine::Collider> triggerCollider;
    /// The cards that a player sees, which turn towards `lookAt`.
    Engine::Ref<Engine::Transform> cardsContainer;
    Engine::Ref<Engine::Animator> cardsAnimator;
    bool isCollected = false;
    Engine::Ref<Engine::Transform> lookAt;

private:
    void OnLevelInit() override { PlayIdle(); }
    void OnLevelEnablePhysics(bool state) override { EnablePhysics(state); }
    void Update() override;
    void PlayIdle();
};

}  // namespace Vessa

namespace ResourceHandler {
Engine::Ref<Vessa::PickGameCards> LoadPickGameCards();
}
