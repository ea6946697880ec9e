/*
 * Checks the pachinko's rules as static functions, with no scene. Target amounts follow from a
 * level and a collection value and are partly drawn at random, so the tests pin exact numbers
 * where they are fixed and ranges or steps where they are drawn. Prize pairs depend only on a
 * running index and a flag.
 */
#include "engine/core/Random.h"
#include "flow/finish/MediatorPachinko.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using Type = PachinkoUserData::PrizeType;

TEST(PachinkoRulesTest, TargetValuesGrowWithTheBallsOwnedWithinTheirCapsAndTheLevelsLimit) {
    Engine::RandomGenerator random(3);
    struct Case {
        int level, value;
        std::vector<int> coins;
    };
    // A zero for the outer targets marks a drawn amount, checked against 70, 80 and 90 instead. In
    // the second row 1400 / 3 = 467 matches the inner 470 once rounded to tens, and two thirds,
    // 933, the middle 930.
    const Case cases[] = {
        {1, 0, {10, 50, 100, 50, 10}},
        {1, 10'000'000, {0, 470, 930, 470, 0}},  // 1000 + 400 a level binds: d 1400
        {30, 50'000, {0, 330, 670, 330, 0}},     // sides of 90 or more are drawn again, at 70 to 90
    };
    for (const Case& c : cases) {
        const std::vector<int> coins = MediatorPachinko::NewTargetsCoins(c.level, c.value, random);
        ASSERT_EQ(coins.size(), 5u);
        EXPECT_EQ(coins[1], c.coins[1]) << c.value;
        EXPECT_EQ(coins[2], c.coins[2]) << c.value;
        EXPECT_EQ(coins[3], coins[1]);
        EXPECT_EQ(coins[4], coins[0]);
        if (c.coins[0] > 0) {
            EXPECT_EQ(coins[0], c.coins[0]) << c.value;
        } else {
            EXPECT_TRUE(coins[0] == 70 || coins[0] == 80 || coins[0] == 90) << coins[0];
        }
    }
    // A huge collection draws the middle from 6000 to 9900 in hundreds, the others in tens.
    for (int i = 0; i < 20; ++i) {
        const std::vector<int> coins = MediatorPachinko::NewTargetsCoins(1000, 100'000'000, random);
        EXPECT_GE(coins[2], 6000);
        EXPECT_LE(coins[2], 9900);
        EXPECT_EQ(coins[2] % 100, 0);
        EXPECT_GE(coins[1], 600);
        EXPECT_LE(coins[1], 990);
    }
}

TEST(PachinkoRulesTest, PrizePairsAlternateTheirPlacesAndCycleTheSecondKind) {
    using Pair = std::array<Type, 2>;
    // The first kind is Ball, or Coins when the flag is false; it stands on the left for 0 and 2
    // and on the right for 1.
    EXPECT_EQ(MediatorPachinko::NewPrizesTypes(0, true), (Pair{Type::Ball, Type::Tickets}));
    EXPECT_EQ(MediatorPachinko::NewPrizesTypes(1, true), (Pair{Type::RVTickets, Type::Ball}));
    EXPECT_EQ(MediatorPachinko::NewPrizesTypes(2, true), (Pair{Type::Ball, Type::Coins}));
    EXPECT_EQ(MediatorPachinko::NewPrizesTypes(0, false), (Pair{Type::Coins, Type::Tickets}));
    EXPECT_EQ(MediatorPachinko::NewPrizesTypes(1, false), (Pair{Type::RVTickets, Type::Coins}));
    const int kinds[] = {0, 1, 2, 1, 0};
    for (int target = 0; target < 5; ++target) EXPECT_EQ(MediatorPachinko::TargetKind(target), kinds[target]);
}

}  // namespace
}  // namespace Vessa
