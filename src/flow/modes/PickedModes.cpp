/*
 * Maps a picked game mode to its state and switches the state machine to it; the result tells the
 * caller whether a switch was asked for.
 */
#include "flow/modes/PickedModes.h"

#include "flow/modes/StateGameBanana.h"
#include "flow/modes/StateGameCL.h"
#include "flow/modes/StateGameGoalBall.h"
#include "flow/modes/StateGamePortals.h"
#include "flow/modes/StateGameRL.h"
#include "flow/modes/StateGameSBL.h"
#include "foundation/states/StateMachine.h"

namespace Vessa::PickedModes {

// A new mode needs its own case here, or the call returns false and the current state stays.
bool Start(TelvaneX::StateMachine& stateMachine, GameMode gameMode) {
    switch (gameMode) {
        case GameMode::SuperBonus: stateMachine.ChangeState<StateGameSBL>(); return true;
        case GameMode::Challenge: stateMachine.ChangeState<StateGameCL>(); return true;
        case GameMode::Race: stateMachine.ChangeState<StateGameRL>(); return true;
        case GameMode::BananaFrenzy: stateMachine.ChangeState<StateGameBanana>(); return true;
        case GameMode::PortalRun: stateMachine.ChangeState<StateGamePortals>(); return true;
        case GameMode::Football: stateMachine.ChangeState<StateGameGoalBall>(); return true;
        // No mode picked: the state machine is left untouched.
        case GameMode::none: break;
    }
    return false;
}

}  // namespace Vessa::PickedModes
