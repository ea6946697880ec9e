#pragma once

namespace Vessa {

/// How a run was started, as analytics report it.
enum class GESource { unknown, wheel_of_luck, pick_a_game_core, pick_a_game_popup, direct_widget, homescreen };

}  // namespace Vessa
