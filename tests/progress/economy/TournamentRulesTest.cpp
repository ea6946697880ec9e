/*
 * Checks the tournament's arithmetic as plain functions, where place 1 is the top and 1000 the
 * bottom. The random shares and extra places are passed in as arguments, so each rule can be
 * tested with exact numbers, mostly at its limits. DrawRaceClimb makes its own draws and is
 * therefore checked by bounds instead.
 */
#include <gtest/gtest.h>

#include "progress/economy/TournamentRules.h"

namespace {

using namespace Vessa::TournamentRules;
using Engine::TimeSpan;

TEST(TournamentRulesTest, CatchUpMovesAFewPlacesOrAShareOfTheDistanceToTheBottom) {
    struct Case {
        int position, e, f, expected;
    };
    // In these cases g is a twentieth of the distance to 1000: from 500 it is 500 / 20 = 25, and
    // from 940 it is 60 / 20 = 3.
    for (const Case& c : {
             Case{500, 3, 20, 480},                         // g = 25, at most f
             Case{500, 5, 29, 475}, Case{940, 3, 20, 937},  // g = 3: the step is e
             Case{940, 5, 20, 935}, Case{990, 4, 20, 986},  // g = 0.5, rounded to 0
             Case{10, 3, 29, 1},                            // kept at the top
         }) {
        EXPECT_EQ(CatchUp(c.position, c.e, c.f), c.expected) << c.position;
    }
    // The other three calls each move one argument to its limit, which shows that 950, 60 and 600
    // themselves are already outside.
    EXPECT_TRUE(CatchUpApplies(949, 61, 601));
    EXPECT_FALSE(CatchUpApplies(950, 61, 601));
    EXPECT_FALSE(CatchUpApplies(949, 60, 601));
    EXPECT_FALSE(CatchUpApplies(949, 61, 600));
}

TEST(TournamentRulesTest, InactivityDropsByAShareOfThePlaceWithinItsBoundsAndNeverToTheBottom) {
    // The second number is a percentage of the place: 30 % of 100 drops it by 30. From 500, 100 %
    // would be 500 places, but the drop stops at 150. The third number is the lowest place that
    // can be reached.
    EXPECT_EQ(InactivityDrop(100, 30, 950), 130);
    EXPECT_EQ(InactivityDrop(10, 25, 950), 13);  // 2.5 rounds to 2, the least drop is 3
    EXPECT_EQ(InactivityDrop(500, 100, 950), 650);
    EXPECT_EQ(InactivityDrop(900, 300, 955), 955);
    // Exactly 24 hours is not yet enough, and a player already at 1000 can't drop further.
    EXPECT_FALSE(InactivityApplies(100, 24.0));
    EXPECT_TRUE(InactivityApplies(999, 24.5));
    EXPECT_FALSE(InactivityApplies(1000, 48.0));
}

TEST(TournamentRulesTest, ARaceClimbsFromAShownStartAboveThePlaceToABetterOne) {
    // Near the top everyone is treated as fourth and lands on the podium.
    const Climb top = RaceClimb(1, 0.05f, 3, 0.08f, 0);
    EXPECT_EQ(top.newPosition, 3);
    EXPECT_EQ(top.shownStart, 7);
    EXPECT_EQ(RaceClimb(2, 0.1f, 7, 0.12f, 2).newPosition, 1);
    // Further down: 8 to 12 % of the place and 0 to 2 more, from 5 to 10 % below.
    const Climb mid = RaceClimb(500, 0.1f, 0, 0.1f, 2);
    EXPECT_EQ(mid.shownStart, 550);
    EXPECT_EQ(mid.newPosition, 448);
    EXPECT_EQ(RaceClimb(996, 0.1f, 0, 0.08f, 0).shownStart, 1000);
    // 5 % of 15 is less than one place, so the start is set by the 7 instead: 15 + 7 = 22.
    EXPECT_EQ(RaceClimb(15, 0.05f, 7, 0.08f, 0).shownStart, 22);

    // The top place stays where it is. From 2 the climb is still one place although 10 % rounds to
    // none, and 100 becomes 100 - 10 - 2 = 88.
    EXPECT_EQ(DoubledClimb(1, 0.15f, 2), 1);
    EXPECT_EQ(DoubledClimb(2, 0.1f, 0), 1);
    EXPECT_EQ(DoubledClimb(100, 0.1f, 2), 88);
    for (int i = 0; i < 200; ++i) {
        const int position = 1 + i * 5;
        const Climb drawn = DrawRaceClimb(position);
        EXPECT_GE(drawn.newPosition, 1);
        // The places tried run from 1 to 996. For the first, the bound is 4, as it is treated as
        // fourth and may land anywhere on the podium.
        EXPECT_LT(drawn.newPosition, std::max(position, 4));
        EXPECT_GT(drawn.shownStart, drawn.newPosition);
        EXPECT_LE(drawn.shownStart, 1000);
    }
}

TEST(TournamentRulesTest, RacesPayByBracketAndThePodiumByPlace) {
    struct Case {
        int place, coins, tickets, stars;
    };
    // Coins and tickets change after the third and the sixth place. Stars fall by five a place,
    // from 40 for the first to 5 for the eighth, and stay at 5 from there.
    for (const Case& c : {Case{1, 500, 10, 40}, Case{3, 500, 10, 30}, Case{4, 250, 6, 25}, Case{6, 250, 6, 15},
                          Case{7, 100, 3, 10}, Case{8, 100, 3, 5}, Case{9, 100, 3, 5}}) {
        const RaceReward reward = RaceRewardFor(c.place);
        EXPECT_EQ(reward.coins, c.coins) << c.place;
        EXPECT_EQ(reward.tickets, c.tickets) << c.place;
        EXPECT_EQ(reward.stars, c.stars) << c.place;
    }
    EXPECT_FLOAT_EQ(RaceScore(1, 0, 1), 1.0f);
    // Each place behind the first costs an eighth here, so the ninth scores nothing.
    EXPECT_FLOAT_EQ(RaceScore(2, 0, 1), 0.875f);
    EXPECT_FLOAT_EQ(RaceScore(9, 0, 1), 0.0f);

    EXPECT_EQ(PodiumRewardFor(1).coins, 5000);
    EXPECT_TRUE(PodiumRewardFor(1).ring);
    EXPECT_EQ(PodiumRewardFor(2).tickets, 30);
    EXPECT_FALSE(PodiumRewardFor(2).ring);
    EXPECT_EQ(PodiumRewardFor(3).rvTickets, 1);
    EXPECT_EQ(PodiumRewardFor(4).coins, 0);
}

TEST(TournamentRulesTest, TheCountdownAndTheClimbsLength) {
    EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(7)), "0:07");
    // The two largest units are shown and the rest is cut off, so the 30 seconds disappear. Zero
    // and negative spans show dashes.
    EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(3600 + 5 * 60 + 30)), "1h 5m");
    EXPECT_EQ(CountdownText(TimeSpan::FromHours(2 * 24 + 3)), "2d 3h");
    EXPECT_EQ(CountdownText(TimeSpan{}), "-- : --");
    EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(-5)), "-- : --");

    // Up to four places take the shortest time of 2 seconds, and from 40 places on the time no
    // longer grows.
    for (const auto& [places, seconds] :
         {std::pair{1, 2.0f}, {4, 2.0f}, {5, 2.2f}, {6, 2.3f}, {10, 2.5f}, {40, 4.0f}, {400, 4.0f}}) {
        EXPECT_FLOAT_EQ(MoveDuration(places), seconds) << places;
    }
}

}  // namespace
