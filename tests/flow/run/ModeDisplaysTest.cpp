/*
 * Checks the displays of the special modes: countdown and banana timers, the practice label, and
 * the bars for portals, races and worlds. Formatting and fill are static functions tested with
 * plain numbers; the prefab-based displays are opened, given a value and, where the bar is
 * animated, run for some seconds before it is read.
 */
#include "engine/canvas/Text.h"
#include "flow/run/InGameBanana.h"
#include "flow/run/InGameDisplayCountdown.h"
#include "flow/run/InGameDisplayPractice.h"
#include "flow/run/LevelProgressDisplayPortals.h"
#include "flow/run/LevelProgressDisplayRaces.h"
#include "flow/run/LevelWorldsProgressDisplay.h"
#include "support/ScreenTest.h"

namespace Vessa {
namespace {

using namespace Engine;

class ModeDisplaysTest : public ScreenTest {};

TEST_F(ModeDisplaysTest, TheTimedModesTellTheTimeLeftAndDropTheRingAtEachSecondBegun) {
    // Time is what has passed. After 29.2 of 30 seconds 0.8 is left, which reads as 1, but the
    // ring already counts the thirtieth second as gone and is empty. After 0.5 the label still
    // says 30 while the fill has dropped to 29/30.
    const struct {
        float time, total;
        const char* label;
        float fill;
    } cases[] = {{0.0f, 30.0f, "30", 1.0f},
                 {29.2f, 30.0f, "1", 0.0f},
                 {0.0f, 90.0f, "1:30", 1.0f},
                 {25.0f, 90.0f, "1:05", 1.0f - 25.0f / 90.0f},
                 {0.5f, 30.0f, "30", 1.0f - 1.0f / 30.0f}};
    for (const auto& [time, total, label, fill] : cases) {
        EXPECT_EQ(InGameDisplayCountdown::FormatRemaining(time, total), label) << time;
        EXPECT_NEAR(InGameDisplayCountdown::FillAt(time, total), fill, 1e-5f) << time;
    }
    auto& banana = Open<InGameBanana>("Prefabs/_UI/Modes/Banana");
    banana.SetTime(0.5f, 30.0f);
    EXPECT_NEAR(banana.Fill(), 1.0f - 1.0f / 30.0f, 1e-5f);
    EXPECT_EQ(InGameDisplayPractice::FormatLevel(2), "2 / 2");
    // Past the second level the total is left out and the number stands alone.
    EXPECT_EQ(InGameDisplayPractice::FormatLevel(3), "3");
}

TEST_F(ModeDisplaysTest, ThePortalBarFillsANinthPerPortalAndTheRaceIgnoresUnknownOpponents) {
    auto& portals = Open<LevelProgressDisplayPortals>("Prefabs/_UI/Modes/PortalsProgress");
    // Nine portals make a full bar, so three fill 3/9.
    for (const auto& [reached, shown] : {std::pair{3, 1.0f / 3.0f}, std::pair{9, 1.0f}}) {
        portals.SetProgress(reached);
        RunSeconds(4.0f);
        EXPECT_NEAR(portals.ShownProgress(), shown, 1e-3f) << reached;
    }

    auto& race = Open<LevelProgressDisplayRaces>("Prefabs/_UI/Modes/RacesProgress");
    // Opponent 7 is a known one; 8 and -1 lie outside the range and must neither fail nor move it.
    const Vector2 before = race.OpponentTarget(7);
    race.SetOpponentProgress(8, 0.5f, true);
    race.SetOpponentProgress(-1, 0.5f, true);
    EXPECT_EQ(race.OpponentTarget(7), before);
    race.SetOpponentProgress(7, 0.5f, true);
    // Halfway through the race is x = 0, the middle of the track.
    EXPECT_NEAR(race.OpponentTarget(7).x, 0.0f, 1e-3f);
}

TEST_F(ModeDisplaysTest, TheWorldsBrightBarShowsOnlyWholeStepsWhenRounded) {
    auto& worlds = Open<LevelWorldsProgressDisplay>("Prefabs/_UI/Modes/WorldsProgress");
    // The last argument turns rounding on. 0.4 is less than one whole step, so the bright bar
    // stays at 0 while the background shows 0.4; without rounding both reach 0.4.
    worlds.SetProgressAnimated(0.4f, 0.0f, 1.0f, 0.0f, 1.0f, true);
    RunSeconds(3.0f);
    EXPECT_NEAR(worlds.ShownBackground(), 0.4f, 1e-3f);
    EXPECT_NEAR(worlds.ShownForeground(), 0.0f, 1e-3f);
    worlds.SetProgressAnimated(0.4f, 0.0f, 1.0f, 0.0f, 1.0f, false);
    RunSeconds(3.0f);
    EXPECT_NEAR(worlds.ShownForeground(), 0.4f, 1e-3f);
    EXPECT_EQ(worlds.GetTransform().Find("Percent")->Object().GetComponent<Text>()->text, "40%");
}

}  // namespace
}  // namespace Vessa
