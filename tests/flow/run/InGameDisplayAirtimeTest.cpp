/*
 * Checks the air-time display in two parts: the label text, formatted by a static function, and
 * the two progress bars, which move over time. The bars need simulated seconds to settle after
 * each change, while the goal is looked at after a single frame.
 */
#include "flow/run/InGameDisplayAirtime.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class InGameDisplayAirtimeTest : public EngineTest {};

TEST_F(InGameDisplayAirtimeTest, AJumpReadsInWholeSecondsAndHundredthsRoundedBeforeTheyAreSplit) {
    // 0.996 has to become 1.00: split first, it would leave 0 seconds and 100 hundredths.
    const struct {
        float seconds;
        const char* label;
    } cases[] = {
        {0.734f, "+0<size=28%>.73</size>"}, {0.996f, "+1<size=28%>.00</size>"},  {1.999f, "+2<size=28%>.00</size>"},
        {0.125f, "+0<size=28%>.12</size>"},  // a half goes to the even hundredth
        {0.375f, "+0<size=28%>.38</size>"}, {12.05f, "+12<size=28%>.05</size>"}, {0.0001f, "+0<size=28%>.00</size>"},
    };
    for (const auto& [seconds, label] : cases)
        EXPECT_EQ(InGameDisplayAirtime::FormatAirtime(seconds), label) << seconds;
}

TEST_F(InGameDisplayAirtimeTest, TheBarsFollowTheBankedAndTheRunningAirTimeAndFillOnceTheGoalIsMet) {
    InGameDisplayAirtime& display = Build("{}").AddComponent<InGameDisplayAirtime>();
    display.Begin(5.0f);
    display.SetTotalAirtime(4.5f);
    RunSeconds(6.0f);
    EXPECT_NEAR(display.ProgressCurrent(), 0.9f, 1e-3f);
    // With no jump running, the temporary bar rests at 99 percent of the banked one: 0.9 * 0.99 =
    // 0.891.
    EXPECT_NEAR(display.ProgressTemporary(), 0.891f, 1e-3f);

    display.SetCurrentAirtime(0.4f);
    RunSeconds(6.0f);
    // Banked and running time count together: (4.5 + 0.4) / 5 = 0.98, still short of the goal.
    EXPECT_NEAR(display.ProgressTemporary(), 0.98f, 1e-3f);
    EXPECT_FALSE(display.MaxReached());

    display.SetCurrentAirtime(0.0f);
    display.SetTotalAirtime(5.0f);
    RunFrames(1);
    EXPECT_TRUE(display.MaxReached());
    RunSeconds(4.0f);
    EXPECT_NEAR(display.ProgressCurrent(), 1.0f, 1e-3f);
    EXPECT_NEAR(display.ProgressTemporary(), 1.0f, 1e-3f);

    // Beginning again clears the reached goal and empties the bar at once, without a frame in
    // between.
    display.Begin(5.0f);
    EXPECT_FALSE(display.MaxReached());
    EXPECT_EQ(display.ProgressCurrent(), 0.0f);
}

}  // namespace
}  // namespace Vessa
