/*
 * Waits a few frames, then builds the shared data and a state machine with the game's states, and
 * from then on passes each update to that machine. The pointer shared doubles as the sign that the
 * waiting is over.
 */
#include "app/MainController.h"

#include "devtools/debug/DebugControls.h"
#include "devtools/debug/DebugRespawner.h"
#include "flow/garage/StateBallsProgression.h"
#include "flow/home/StateMenu.h"
#include "flow/loading/StateLoading.h"
#include "flow/modes/StateGameAirtime.h"
#include "flow/modes/StateGameBanana.h"
#include "flow/modes/StateGameBombs.h"
#include "flow/modes/StateGameBonusPortal.h"
#include "flow/modes/StateGameCL.h"
#include "flow/modes/StateGameCountdown.h"
#include "flow/modes/StateGameGoalBall.h"
#include "flow/modes/StateGameOneTry.h"
#include "flow/modes/StateGamePortals.h"
#include "flow/modes/StateGamePractice.h"
#include "flow/modes/StateGameRL.h"
#include "flow/modes/StateGameRaces.h"
#include "flow/modes/StateGameSBL.h"
#include "flow/run/StateGame.h"
#include "foundation/util/BuildDetails.h"

namespace Vessa {

REGISTER_COMPONENT(MainController);

void MainController::Describe(Engine::Fields& fields) {
    fields("waitFramesBeforeInit", waitFramesBeforeInit);
}

// framesPassed is compared before it is raised, so with a wait of 6 the first six updates only
// count, the seventh runs Init and the eighth is the first to update the states.
void MainController::Update() {
    if (shared) {
        stateMachine.Update();
    } else if (framesPassed++ == waitFramesBeforeInit) {
        Init();
    }
}

void MainController::Init() {
    // This comes first, since AddStates dereferences it for each state that it makes.
    shared = std::make_unique<SharedData>();
    AddStates<StateLoading, StateMenu, StateBallsProgression>();
    AddStates<StateGame, StateGameBonusPortal>();
    AddStates<StateGameAirtime, StateGameBombs, StateGameCL, StateGameCountdown, StateGameGoalBall, StateGameOneTry>();
    AddStates<StateGamePractice, StateGamePortals, StateGameSBL, StateGameRL, StateGameBanana>();
    AddStates<StateGameRaces, StateGameRacesReplay>();
    // Added before the loading state is entered, so that the end of loading cannot be missed.
    StateLoading::OnLoadingFinished.Add(
        *this, [this] { DebugControls::Create(*shared, stateMachine, DebugRespawner::Create()); });
    stateMachine.ChangeState<StateLoading>();
    BuildDetails::UpdateBuildDetails();
}

template <class... State>
void MainController::AddStates() {
    (stateMachine.AddState(std::make_shared<State>(stateMachine, *shared)), ...);
}

}  // namespace Vessa
