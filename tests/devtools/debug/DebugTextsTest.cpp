/*
 * Runs the debug panel's text and step helpers over small tables of inputs and expected results,
 * with no engine fixture. The tables sit on the boundaries where a result changes, so moving a
 * limit by one shows up as a failed row.
 */
#include <gtest/gtest.h>

#include "devtools/debug/DebugTexts.h"

namespace {

using namespace Vessa::DebugTexts;
using Engine::TimeSpan;

TEST(DebugTextsTest, PrintsTimeSpansWithTheirSign) {
    // The parts are summed before the span is made, so a negative time needs its sign on each
    // part: span(-2, -30, 0) is -7200 - 1800 = -9000 s.
    const auto span = [](int hours, int minutes, int seconds) {
        return TimeSpan::FromSeconds(hours * 3600.0 + minutes * 60.0 + seconds);
    };
    for (const auto& [time, text] : {std::pair{span(-2, -30, 0), "-2:30:00"},
                                     {span(26, 5, 3), "26:05:03"},
                                     {span(0, -30, 0), "-0:30:00"},
                                     {span(0, 0, 0), "0:00:00"},
                                     {span(0, 0, -1), "-0:00:01"}}) {
        EXPECT_EQ(PrintTimeSpan(time), text);
    }
}

TEST(DebugTextsTest, StepsCoinsAndSeasonCounts) {
    for (const auto& [coins, step] :
         {std::pair{0, 1000}, {10'000, 1000}, {10'001, 5000}, {19'999'999, 9'999'999}, {20'000'000, 1000}}) {
        EXPECT_EQ(CoinStep(coins), step) << coins;
    }
    // The result is not monotone: 70 leads to 100, 71 and 80 to 0, and 81 to 100 again.
    for (const auto& [items, next] : {std::pair{0, 30}, {70, 100}, {71, 0}, {80, 0}, {81, 100}, {85, 100}, {100, 0}}) {
        EXPECT_EQ(NextSeasonItems(items), next) << items;
    }
    for (const auto& [milestones, next] : {std::pair{0, 1}, {2, 3}, {3, 0}}) {
        EXPECT_EQ(NextSeasonMilestones(milestones), next) << milestones;
    }
}

TEST(DebugTextsTest, TheGestureBeginsInTheCornerAndGoesOnInTheMiddle) {
    const Vector2 screen{540, 960};
    struct Case {
        Vector2 at;
        int taps;
        bool inZone;
    };
    for (const Case& test : {Case{{500, 900}, 0, true},
                             {{500, 900}, 1, true},
                             {{500, 900}, 2, false},  // the third tap belongs in the middle
                             {{270, 900}, 0, false},
                             {{270, 900}, 2, true},
                             {{270, 900}, 19, true},
                             {{270, 800}, 5, false},  // below the top 15 %
                             {{150, 900}, 5, false}}) {
        EXPECT_EQ(IsTapPositionInTheZone(test.at, screen, test.taps), test.inZone)
            << test.at.x << ", " << test.at.y << " after " << test.taps;
    }
}

TEST(DebugTextsTest, TheSeasonUserButtonLeavesOrJoinsOnlyWithSeasonDetails) {
    const auto some = static_cast<Vessa::SeasonID>(3);
    // Leaving yields the default SeasonID, a present value; nullopt is kept for missing details,
    // so the two must not be merged.
    EXPECT_EQ(SeasonAfterUserPress(true, some), Vessa::SeasonID{});
    EXPECT_EQ(SeasonAfterUserPress(false, some), some);
    EXPECT_EQ(SeasonAfterUserPress(true, std::nullopt), std::nullopt);
    EXPECT_EQ(SeasonAfterUserPress(false, std::nullopt), std::nullopt);
}

}  // namespace
