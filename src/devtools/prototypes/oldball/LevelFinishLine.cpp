#include "devtools/prototypes/oldball/LevelFinishLine.h"

#include "devtools/prototypes/oldball/BallBehaviour.h"
#include "devtools/prototypes/oldball/Game.h"

namespace Vessa::OldBall {

REGISTER_COMPONENT(LevelFinishLine);

void LevelFinishLine::OnTriggerEnter(Engine::Collider& other) {
    const Engine::Ref<BallBehaviour> ball = BallBehaviour::GetInstance();
    const Engine::Ref<Game> game = Game::GetInstance();
    if (!ball || !game || &other.Object() != &ball->Object()) return;
    // Rolling back and forth over the line after the finish finishes nothing more.
    if (Game::gameState() == GameState::Finished) return;
    game->OnGameFinish(true);
    ball->AutoBrake();
    StartRoutine(BrakeToTheEnd(ball));
}

Engine::Routine LevelFinishLine::BrakeToTheEnd(Engine::Ref<BallBehaviour> ball) {
    co_await Engine::Until([ball] { return !ball || !ball->autoBraking; });
    // A fall or a restart while braking takes the game elsewhere; then this finish is over.
    if (ball && Game::gameState() == GameState::Finished) ball->LevelEndAnimationFinished();
}

}  // namespace Vessa::OldBall
