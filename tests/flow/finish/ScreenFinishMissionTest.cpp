/*
 * Places the mission finish screen alone, with recording callbacks in place of an owner, and
 * checks what it shows for a mission's progress and verdict. The success flag picks the win or
 * lose layout, and progress only chooses between the two win titles. A lost mission offers the
 * skip at once and the small continue after a delay, which hiding the screen must cancel.
 */
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "flow/finish/ScreenFinishMission.h"
#include "progress/missions/Mission.h"
#include "support/ScreenTest.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {
namespace {

using namespace Engine;

class ScreenFinishMissionTest : public ScreenTest {
protected:
    ScreenFinishMission& Open(const Mission& mission, bool success) {
        ScreenFinishMission& screen = Place<ScreenFinishMission>("Prefabs/_UI/Finish/ScreenFinishMission");
        screen.SetActions(Hear("claim"), Hear("continue"));
        screen.Show(true);
        screen.SetDetails(mission, success);
        RunFrames();
        return screen;
    }

    // Looks at the whole chain of parents, so an item under a switched-off header counts as not
    // shown.
    static bool Shown(const ScreenFinishMission& screen, std::string_view path) {
        return At(screen, path).Object().IsActiveInHierarchy();
    }
};

TEST_F(ScreenFinishMissionTest, EachVerdictHasItsTitleAndButtons) {
    struct Case {
        float progress;
        bool success;
        const char* title;  // of the win title; empty for the lose layout
    };
    for (const Case& c : {Case{1.0f, true, "MISSION\nACCOMPLISHED!"}, Case{0.0f, true, "MISSION\nPROGRESS!"},
                          Case{0.0f, false, ""}, Case{1.0f, false, ""}}) {
        SCOPED_TRACE(testing::Message() << c.progress << " " << c.success);
        const auto mission = Mission::Create(MissionType::OneTry, 1.0f);
        mission->progress = c.progress;
        ScreenFinishMission& screen = Open(*mission, c.success);
        EXPECT_EQ(Shown(screen, "Header/Win"), c.success);
        EXPECT_EQ(Shown(screen, "Header/Lose"), !c.success);
        if (c.success) {
            EXPECT_EQ(TextAt(screen, "Header/Win/Title").text, c.title);
        }
        EXPECT_EQ(TextAt(screen, "Mission/Row/Labels/Title").text, "FINISH LEVEL WITHOUT FALLING");
        EXPECT_EQ(Shown(screen, "Continue"), c.success);
        EXPECT_EQ(Shown(screen, "Skip"), !c.success);
        EXPECT_FALSE(Shown(screen, "NoThanks"));
        // A failed mission's small continue comes only after its delay, also with the game stopped.
        RunSeconds(1.9f);
        EXPECT_FALSE(Shown(screen, "NoThanks"));
        // Brings the time since opening to about 2.4 s, so the delay is bracketed between 1.9 and
        // 2.4 s.
        RunSeconds(0.5f);
        EXPECT_EQ(Shown(screen, "NoThanks"), !c.success);
        // Removed so that the next case starts from a fresh screen with its own delay.
        Destroy(screen.Object());
        RunFrames();
    }
}

TEST_F(ScreenFinishMissionTest, TheButtonsCallTheOwnerAndHidingEarlyKeepsTheSmallContinueAway) {
    const auto mission = Mission::Create(MissionType::Bombs, 1.0f);
    ScreenFinishMission& screen = Open(*mission, false);
    Tap(screen, "Skip");
    EXPECT_EQ(heard, std::vector<std::string>{"claim"});
    RunSeconds(1.0f);
    screen.Hide(true);
    // Runs to about 2.5 s after opening, past the time at which the button would have come.
    RunSeconds(1.5f);
    EXPECT_FALSE(Shown(screen, "NoThanks"));
    // Without callbacks a press does nothing.
    screen.SetActions({}, {});
    // The screen is hidden by now, so the handlers are called directly instead of through taps.
    screen.OnButtonClaim();
    screen.OnButtonContinue();
    EXPECT_EQ(heard, std::vector<std::string>{"claim"});
}

}  // namespace
}  // namespace Vessa
