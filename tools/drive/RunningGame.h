#pragma once

#include <string>

namespace TelvaneX {
class IState;
class StateMachine;
}  // namespace TelvaneX

namespace Vessa {
class SharedData;
}

namespace Drive {

/// The game's hub; null during its first frames, and in scenes without the game.
Vessa::SharedData* FindShared();

/// Like "StateMenu"; empty when there is none.
std::string StateName();

/// The game's states; null before the game has made them.
TelvaneX::StateMachine* Machine();

/// The state that the game is in; null when there is none.
TelvaneX::IState* CurrentState();

/// The game's states; null when there are none.
TelvaneX::StateMachine* GameStates();

}  // namespace Drive
