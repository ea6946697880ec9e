#pragma once

#include <array>

#include "progress/economy/SlotsPrize.h"

namespace Vessa {

/// What one spin of the slot machine pays: the amount won by each reel and the totals by currency. The amounts are
/// drawn from the shared generator seeded by the spin's number, so a spin always pays the same, and the generator goes
/// on afterwards as if nothing had been drawn.
struct SlotsReward {
    std::array<SlotsPrize, 3> prize{};
    std::array<int, 3> amounts{};
    int coins = 0;
    int tickets = 0;
    int rvTickets = 0;

    static SlotsReward For(const std::array<SlotsPrize, 3>& prize, int spinCount);
};

}  // namespace Vessa
