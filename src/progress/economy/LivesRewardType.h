#pragma once

namespace Vessa {

/// What a checkpoint can give, and the timed boosts of lives.
enum class LivesRewardType { none, Life, Ticket, BoostSpeed, Boost2X, BoostMax, BoostInfinite };

}  // namespace Vessa
