#pragma once

#include "progress/economy/GameMode.h"

namespace TelvaneX {
class StateMachine;
}

namespace Vessa {

/// The modes that a game-mode card starts.
namespace PickedModes {

/// Changes to the mode's state; false, changing nothing, for none or a value that names no mode.
bool Start(TelvaneX::StateMachine& stateMachine, GameMode gameMode);

}  // namespace PickedModes

}  // namespace Vessa
