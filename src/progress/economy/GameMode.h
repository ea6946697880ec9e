#pragma once

namespace Vessa {

/// A side mode that the pick-a-game cards can offer. Stored by number.
enum class GameMode { none, SuperBonus, Challenge, Race, BananaFrenzy, PortalRun, Football };

}  // namespace Vessa
