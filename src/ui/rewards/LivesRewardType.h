#pragma once

namespace Vessa {

/// What a lost-balls offer gives: a ball, a ticket, or one of the timed boosts.
enum class LivesRewardType {
    none = 0,
    Life = 1,
    Ticket = 2,
    BoostSpeed = 3,
    Boost2X = 4,
    BoostMax = 5,
    BoostInfinite = 6
};

}  // namespace Vessa
