#include <gtest/gtest.h>

#include "flow/run/RunCheckpoints.h"
#include "flow/run/RunSkip.h"

using namespace Vessa;

namespace {

struct SkipCase {
    int level;
    int deaths;
    int skips;
    bool canGoFurther;
    bool offered;
};

}  // namespace

// The more often the player skipped in this run, the more falls it takes before the drone is offered again, up to
// four; never before level 5 and never where there is nowhere further to go.
TEST(RunRulesTest, TheSkipIsOfferedAfterEnoughFallsFromLevelFive) {
    const SkipCase cases[] = {
        {4, 9, 0, true, false}, {5, 0, 0, true, false},  {5, 1, 0, true, true},   {5, 1, 1, true, false},
        {5, 2, 1, true, true},  {5, 3, 3, true, false},  {5, 4, 3, true, true},   {5, 3, 9, true, false},
        {5, 4, 9, true, true},  {5, 9, 0, false, false}, {20, 1, -1, true, true},
    };
    for (const SkipCase& c : cases) {
        EXPECT_EQ(RunSkip::IsOffered(c.level, c.deaths, c.skips, c.canGoFurther), c.offered)
            << "level " << c.level << ", " << c.deaths << " falls, " << c.skips << " skips";
    }
}

TEST(RunRulesTest, ACheckpointGivesABallUntilTheRowIsFullThenATicket) {
    using enum RunCheckpoints::Reward;
    EXPECT_EQ(RunCheckpoints::RewardFor(0, 5), Ball);
    EXPECT_EQ(RunCheckpoints::RewardFor(4, 5), Ball);
    EXPECT_EQ(RunCheckpoints::RewardFor(5, 5), Ticket);
    EXPECT_EQ(RunCheckpoints::RewardFor(7, 5), Ticket);
}
