/*
 * Checks that a slots spin pays by its spin count and can be repeated. SpinAt puts a count into
 * the inventory, takes the prize from the economy and builds the reward from both. The tests hold
 * the result against a table of prizes and ranges, then compare the shared random generator before
 * and after two spins.
 */
#include "engine/core/Random.h"
#include "flow/rewards/SlotsReward.h"
#include "progress/EconomyFixture.h"

namespace Vessa {
namespace {

using Prize = SlotsPrize;

class SlotsRewardTest : public EconomyFixture {
protected:
    SlotsReward SpinAt(int spins) {
        // GetSlotsPrize is given no count, so the inventory must hold it before the call; For gets
        // the same number.
        Inventory().slotsSpins = spins;
        return SlotsReward::For(economy.GetSlotsPrize(), spins);
    }
};

// The bounds must be multiples of the step for the remainder to fit. An amount that has to be zero
// is written 0, 0, 1, since a step of 0 would divide by zero.
bool InSteps(int value, int low, int high, int step) {
    return value >= low && value <= high && value % step == 0;
}

TEST_F(SlotsRewardTest, EachSpinCountHasItsOwnOutcomesAndFixedAmounts) {
    struct Case {
        int spins;
        std::array<Prize, 3> prize;
        int coinsLow, coinsHigh, coinsStep;
        int ticketsLow, ticketsHigh, ticketsStep;
        int rvTickets;
    };
    // Ranges add up over the three prizes: at 13 spins, 30 to 90 coins and 300 to 990 coins make
    // 330 to 1080.
    const Case cases[] = {
        {0, {Prize::CoinsMany, Prize::Nothing, Prize::TicketsFew}, 300, 990, 10, 3, 9, 1, 0},
        {12, {Prize::TicketsMany, Prize::TicketsMany, Prize::TicketsMany}, 0, 0, 1, 60, 150, 10, 0},
        {20, {Prize::CoinsFew, Prize::CoinsFew, Prize::CoinsFew}, 90, 270, 10, 0, 0, 1, 0},
        {13, {Prize::CoinsFew, Prize::TicketsFew, Prize::CoinsMany}, 330, 1080, 10, 3, 9, 1, 0},
        {9, {Prize::RVTicket, Prize::TicketsMany, Prize::RVTicket}, 0, 0, 1, 20, 50, 10, 2},
    };
    for (const Case& c : cases) {
        const SlotsReward reward = SpinAt(c.spins);
        EXPECT_EQ(reward.prize, c.prize) << c.spins;
        EXPECT_TRUE(InSteps(reward.coins, c.coinsLow, c.coinsHigh, c.coinsStep)) << c.spins << ": " << reward.coins;
        EXPECT_TRUE(InSteps(reward.tickets, c.ticketsLow, c.ticketsHigh, c.ticketsStep))
            << c.spins << ": " << reward.tickets;
        EXPECT_EQ(reward.rvTickets, c.rvTickets) << c.spins;
        EXPECT_EQ(reward.amounts[0] + reward.amounts[1] + reward.amounts[2],
                  reward.coins + reward.tickets + reward.rvTickets);
    }
    // The sums above cannot tell which place paid; the middle prize here is Nothing, so its own
    // amount must be zero.
    EXPECT_EQ(SpinAt(0).amounts[1], 0);
}

TEST_F(SlotsRewardTest, TheSameCountPaysTheSameAndTheSharedGeneratorGoesOnAsIfNothingWasDrawn) {
    Engine::Random::Seed(7);
    // Held by value, so it keeps the state from before the spins while the shared generator may
    // move.
    const Engine::RandomGenerator before = Engine::Random::Shared();
    const SlotsReward first = SpinAt(0);
    const SlotsReward again = SpinAt(0);
    EXPECT_EQ(first.amounts, again.amounts);
    Engine::RandomGenerator expected = before;
    // Each side draws once, and the draws agree if the two spins left the shared state as it was.
    EXPECT_EQ(Engine::Random::Shared().Next(), expected.Next());
    // A whole table later the outcomes come round again, from another seed.
    EXPECT_EQ(SpinAt(41).prize, first.prize);
}

}  // namespace
}  // namespace Vessa
