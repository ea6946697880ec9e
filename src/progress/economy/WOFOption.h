#pragma once

namespace Vessa {

/// What a spin of the wheel of fortune leads to.
enum class WOFOption { Level, Bonus, Challenge, Race, Coins, Banana, GoalBall, PortalRun, RVTicket };

}  // namespace Vessa
