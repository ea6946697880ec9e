/*
 * Turns the three prizes of a spin into amounts, reel by reel, and adds each amount to the total
 * of its currency. The prizes are given, and only the amounts are drawn here.
 */
#include "flow/rewards/SlotsReward.h"

#include "engine/core/Random.h"

namespace Vessa {

namespace {
constexpr int seedOffset = 13;
}  // namespace

SlotsReward SlotsReward::For(const std::array<SlotsPrize, 3>& prize, int spinCount) {
    SlotsReward reward{.prize = prize};
    // Held until the function returns, so all the reels draw from one sequence; spin 4 seeds it
    // with 17.
    const Engine::Random::ScopedSeed seed(spinCount + seedOffset);
    for (std::size_t reel = 0; reel < prize.size(); ++reel) {
        int& amount = reward.amounts[reel];
        // A reel that wins nothing draws nothing, so what a later reel draws depends on those before it.
        switch (prize[reel]) {
            case SlotsPrize::CoinsFew:
                // Drawn in tens: a draw of 7 pays 70 coins.
                amount = Engine::Random::Range(3, 10) * 10;
                reward.coins += amount;
                break;
            case SlotsPrize::CoinsMany:
                amount = Engine::Random::Range(30, 100) * 10;
                reward.coins += amount;
                break;
            case SlotsPrize::TicketsFew:
                amount = Engine::Random::Range(3, 10);
                reward.tickets += amount;
                break;
            case SlotsPrize::TicketsMany:
                amount = Engine::Random::Range(2, 6) * 10;
                reward.tickets += amount;
                break;
            case SlotsPrize::RVTicket:
                // Fixed at one, so this reel takes no draw from the sequence either.
                amount = 1;
                reward.rvTickets += amount;
                break;
            case SlotsPrize::Nothing:
            case SlotsPrize::Jackpot: break;
        }
    }
    return reward;
}

}  // namespace Vessa
