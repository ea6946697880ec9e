#pragma once

#include "progress/economy/GameMode.h"

namespace TelvaneX {
class StateMachine;
}

namespace Vessa {

/// Changes to the state that plays a game mode. False, and nothing changes, for none.
bool EnterGameModeState(TelvaneX::StateMachine& stateMachine, GameMode mode);

}  // namespace Vessa
