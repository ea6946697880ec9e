/*
 * Maps a game mode to the state that plays it and switches the state machine there, reporting
 * whether it did.
 */
#include "flow/gamemodes/GameModeStates.h"

#include "foundation/states/StateMachine.h"

namespace Vessa {

// Declarations are enough here, as the states serve as template arguments alone.
class StateGameBanana;
class StateGameCL;
class StateGameGoalBall;
class StateGamePortals;
class StateGameRL;
class StateGameSBL;

bool EnterGameModeState(TelvaneX::StateMachine& stateMachine, GameMode mode) {
    switch (mode) {
        case GameMode::SuperBonus: stateMachine.ChangeState<StateGameSBL>(); return true;
        case GameMode::Challenge: stateMachine.ChangeState<StateGameCL>(); return true;
        case GameMode::Race: stateMachine.ChangeState<StateGameRL>(); return true;
        case GameMode::BananaFrenzy: stateMachine.ChangeState<StateGameBanana>(); return true;
        case GameMode::PortalRun: stateMachine.ChangeState<StateGamePortals>(); return true;
        case GameMode::Football: stateMachine.ChangeState<StateGameGoalBall>(); return true;
        // A value without a case leaves the switch too and returns false.
        case GameMode::none: break;
    }
    return false;
}

}  // namespace Vessa
