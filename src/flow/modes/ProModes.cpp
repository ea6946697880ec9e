/*
 * Turns the name of a mode's state into a change of the state machine to that state. The query and
 * the start share one lookup, so a name counts as playable exactly when it can be started. A mode
 * takes part through its row in the table, which pairs the name with a function made for that
 * state's type.
 */
#include "flow/modes/ProModes.h"

#include <algorithm>
#include <array>

#include "flow/modes/StateGameAirtime.h"
#include "flow/modes/StateGameBanana.h"
#include "flow/modes/StateGameBombs.h"
#include "flow/modes/StateGameCL.h"
#include "flow/modes/StateGameCountdown.h"
#include "flow/modes/StateGameGoalBall.h"
#include "flow/modes/StateGameOneTry.h"
#include "flow/modes/StateGamePortals.h"
#include "flow/modes/StateGameRL.h"
#include "foundation/states/StateMachine.h"

namespace Vessa::ProModes {
namespace {

struct ProMode {
    std::string_view stateName;
    void (*start)(TelvaneX::StateMachine&);
};

// Gives each state type a function of the same signature, so that the table can hold its address
// beside the name.
template <class State>
void StartState(TelvaneX::StateMachine& stateMachine) {
    stateMachine.ChangeState<State>();
}

constexpr std::array proModes{
    ProMode{"StateGameAirtime", &StartState<StateGameAirtime>},
    ProMode{"StateGameBanana", &StartState<StateGameBanana>},
    ProMode{"StateGameBombs", &StartState<StateGameBombs>},
    ProMode{"StateGameCL", &StartState<StateGameCL>},
    ProMode{"StateGameCountdown", &StartState<StateGameCountdown>},
    ProMode{"StateGameGoalBall", &StartState<StateGameGoalBall>},
    ProMode{"StateGameOneTry", &StartState<StateGameOneTry>},
    ProMode{"StateGamePortals", &StartState<StateGamePortals>},
    ProMode{"StateGameRL", &StartState<StateGameRL>},
};

// Compares the whole name, case included: "StateGameRL" finds its row, "GameRL" gives null. The
// pointer leads into the constant table, so it stays valid.
const ProMode* Find(std::string_view stateName) {
    const auto found = std::ranges::find(proModes, stateName, &ProMode::stateName);
    return found != proModes.end() ? &*found : nullptr;
}

}  // namespace

bool IsPlayable(std::string_view stateName) {
    return Find(stateName) != nullptr;
}

bool Start(TelvaneX::StateMachine& stateMachine, std::string_view stateName) {
    const ProMode* const mode = Find(stateName);
    if (!mode) return false;
    mode->start(stateMachine);
    return true;
}

}  // namespace Vessa::ProModes
