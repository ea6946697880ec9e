#pragma once

#include "engine/scene/Component.h"

namespace Vessa::OldBall {

class BallBehaviour;

/// The old ball's finish: a trigger across the road at a level's "Level Finish". The ball that rolls into it ends the
/// game, brakes to a stop, and once it rests the game's finish is told.
class LevelFinishLine final : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Routine BrakeToTheEnd(Engine::Ref<BallBehaviour> ball);
};

}  // namespace Vessa::OldBall
