#pragma once

#include <string_view>

namespace TelvaneX {
class StateMachine;
}

namespace Vessa {

/// The modes that a pro mission's Go starts, by the name of the state that its kind names.
namespace ProModes {

/// Whether the game has that mode's state.
[[nodiscard]] bool IsPlayable(std::string_view stateName);
/// Changes to the mode's state; false, changing nothing, when there is none.
bool Start(TelvaneX::StateMachine& stateMachine, std::string_view stateName);

}  // namespace ProModes

}  // namespace Vessa
