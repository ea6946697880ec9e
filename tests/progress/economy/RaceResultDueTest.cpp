/*
 * Checks that a race result saved before the game was killed is paid at the next start, once and
 * within limits. Save records what is owed, and PayIfDue credits it to the economy and removes the
 * record.
 */
#include "progress/EconomyFixture.h"
#include "progress/economy/RaceResultDue.h"

namespace {

using namespace Vessa;
using RaceResultDueTest = EconomyFixture;

TEST_F(RaceResultDueTest, ABoardLeftByAKillIsPaidOnceAtTheNextStart) {
    economy.SetTournamentPosition(500);
    // The climb is marked as done, so the payment leaves the position at 500. The coins become 10
    // + 500 = 510.
    RaceResultDue{.coins = 500, .tickets = 10, .stars = 35, .climbed = true}.Save();
    economy.SaveWon();
    RunFrames(1);
    Restart();
    Load();
    ASSERT_TRUE(RaceResultDue::PayIfDue(economy));
    EXPECT_EQ(economy.GetCoins(), 510);
    EXPECT_EQ(economy.GetTickets(), 10);
    EXPECT_EQ(economy.GetTournamentStars(), 35);
    EXPECT_EQ(economy.GetTournamentPosition(), 500);
    Restart();
    Load();
    EXPECT_FALSE(RaceResultDue::PayIfDue(economy));
    EXPECT_EQ(economy.GetCoins(), 510);
}

TEST_F(RaceResultDueTest, OneKilledBeforeItsClimbClimbsAndNoneOwesMoreThanADoubledWin) {
    economy.SetTournamentPosition(500);
    // Coins are cut to 1000, stars to 80, and negative tickets count as 0.
    RaceResultDue{.coins = 1'000'000, .tickets = -4, .stars = 1000}.Save();
    ASSERT_TRUE(RaceResultDue::PayIfDue(economy));
    EXPECT_EQ(economy.GetCoins(), 1010);
    EXPECT_EQ(economy.GetTickets(), 0);
    EXPECT_EQ(economy.GetTournamentStars(), 80);
    EXPECT_LT(economy.GetTournamentPosition(), 500);
    EXPECT_FALSE(UserPrefs::HasKey(RaceResultDue::storageKey));
}

}  // namespace
