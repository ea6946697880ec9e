/*
 * Checks race rewards by finishing place: third pays 400 - 2 * 50 = 300, and from eighth on 50
 * remains.
 */
#include <gtest/gtest.h>

#include "flow/finish/MediatorGameFinishMode.h"

using Vessa::MediatorGameFinishRL;

TEST(RaceFinishRewardTest, ThePlacePaysFiftyAStepAndFiftyAtTheLeast) {
    const std::pair<int, int> paid[] = {{1, 400}, {2, 350}, {3, 300}, {7, 100}, {8, 50}, {9, 50}, {12, 50}};
    for (const auto& [place, reward] : paid) EXPECT_EQ(MediatorGameFinishRL::RewardFor(place), reward) << place;
}
