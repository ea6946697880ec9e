/*
 * Holds the maths, random and date helpers to worked values. The maths cases fix the handedness,
 * the order of turns and the result of degenerate input. The random cases compare exact draws, so
 * a change in how the sequence advances shows.
 */
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

using namespace Engine;

TEST(MathTest, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY) {
    EXPECT_THAT(Math::Euler(0, 90, 0) * Math::forward, IsNear(Math::right, 1e-6f));
    const Quaternion turn = Math::Euler(-90, 90, 0);
    // The sign of z tells the order: turning about Y after X gives 0.5, the other way round -0.5.
    EXPECT_THAT(Vector4(turn.x, turn.y, turn.z, turn.w), IsNear(Vector4(-0.5f, 0.5f, 0.5f, 0.5f), 1e-6f));
}

TEST(MathTest, EulerAnglesReadBackBetween0And360) {
    // At 90 degrees of pitch, Y and Z turn about the same axis, so {90, 50, 20} reads back as 50 -
    // 20 = 30 in Y and 0 in Z.
    const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                                 {{-10, -20, -30}, {350, 340, 330}},
                                                 {{-90, 90, 0}, {270, 90, 0}},
                                                 {{90, 50, 20}, {90, 30, 0}}};
    for (const auto& [given, expected] : cases)
        EXPECT_THAT(Math::EulerAngles(Math::Euler(given)), IsNear(expected, 0.01f));
}

TEST(MathTest, DegenerateInputsMakeNoNaN) {
    EXPECT_EQ(Math::Normalized(Vector3(1e-6f)), Math::zero);
    EXPECT_EQ(Math::LookRotation(Math::zero), Math::identity);
    // Here up is parallel to the direction or zero, so their cross product yields no side axis to
    // build on.
    for (const Vector3& direction : {Math::up, Math::down, Math::back}) {
        EXPECT_THAT(Math::LookRotation(direction, direction) * Math::forward, IsNear(direction, 1e-5f));
        EXPECT_THAT(Math::LookRotation(direction, Math::zero) * Math::forward, IsNear(direction, 1e-5f));
    }
}

TEST(MathTest, RoundingTakesHalvesToEven) {
    EXPECT_THAT((std::array{Math::RoundToInt(58.5), Math::RoundToInt(59.5), Math::RoundToInt(-0.5)}),
                testing::ElementsAre(58, 60, 0));
}

// If this fails, every level above the first twenty has changed.
TEST(RandomTest, TheSequenceIsPinned) {
    RandomGenerator generator(21);
    EXPECT_THAT((std::array{generator.Range(0, 1000), generator.Range(0, 1000), generator.Range(0, 1000)}),
                testing::ElementsAre(848, 759, 950));
    EXPECT_EQ(generator.Range(5, 5), 5);
}

TEST(RandomTest, ASeededScopeLeavesTheSharedSequenceAlone) {
    // A copy, so drawing from it does not advance the shared generator.
    RandomGenerator expected = Random::Shared();
    {
        const Random::ScopedSeed seed(7);
        Random::Value();
    }
    EXPECT_EQ(Random::Value(), expected.Value());
}

TEST(DateTimeTest, ParsesAndWritesDates) {
    EXPECT_EQ(DateTime::UnixEpoch().ticks, 621355968000000000);
    const auto date = DateTime::Parse("2028-02-29T23:59:01Z");
    ASSERT_TRUE(date);
    EXPECT_EQ((*date + TimeSpan::FromMinutes(1)).ToIsoString(), "2028-03-01T00:00:01Z");
    // Sunday counts as 0, so this Tuesday is 2.
    EXPECT_EQ(date->DayOfWeek(), 2);
    for (const char* bad : {"", "2027-02-29", "2027-01-15T25:00:00Z", "2027-1-15"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}
