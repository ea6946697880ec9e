#include <gtest/gtest.h>

#include "flow/finish/MediatorGameFinish.h"
#include "flow/finish/MiniGameBonusBoxes.h"

using namespace Vessa;

TEST(FinishRulesTest, EachCoinPaysTenAndALevelAtLeastTen) {
    EXPECT_EQ(MediatorGameFinish::RewardFor(0), 10);
    EXPECT_EQ(MediatorGameFinish::RewardFor(1), 10);
    EXPECT_EQ(MediatorGameFinish::RewardFor(2), 20);
    EXPECT_EQ(MediatorGameFinish::RewardFor(18), 180);
}

// Box 0 lies at the +1 end of the swing. Exactly between two boxes, the one with the even rounding wins.
TEST(FinishRulesTest, TheBoxUnderTheBallChangesAtTheHalfWayPoints) {
    const std::pair<float, int> cases[] = {
        {-1.0f, 4}, {-0.76f, 4}, {-0.75f, 4}, {-0.74f, 3}, {-0.5f, 3}, {-0.25f, 2},
        {0.0f, 2},  {0.25f, 2},  {0.26f, 1},  {0.5f, 1},   {0.75f, 0}, {1.0f, 0},
    };
    for (const auto& [value, box] : cases) EXPECT_EQ(MiniGameBonusBoxes::BoxIndexAt(value), box) << value;
}
