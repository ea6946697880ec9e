/*
 * Drives the missions screen from its prefab and reads back what a player would see. Data goes in
 * through the SetMissionDetails calls, while taps come out through the actions, which the fixture
 * wires to named entries in the list of heard calls. The fixture shows the daily tab and runs
 * frames before a test begins, so a test about the other tab has to switch first. Tests run frames
 * or seconds between a change and its check where the screen needs time to settle.
 */
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "flow/missions/ScreenMissions.h"
#include "progress/missions/MissionsData.h"
#include "support/ScreenTest.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {
namespace {

class ScreenMissionsTest : public ScreenTest {
protected:
    ScreenMissionsTest() : screen(Open<ScreenMissions>("Prefabs/_UI/Missions/ScreenMissions")) {
        screen.SetActions({.onTabChanged = Hear("tab"), .onCollect = Hear("collect"), .onClaimPro = Hear("skip")});
        screen.ShowTab(ScreenMissions::tabDailyIndex, false);
        RunFrames();
    }

    // Asks for the state in the hierarchy, so an object that is itself switched on still counts as
    // hidden under an inactive parent.
    [[nodiscard]] bool Active(std::string_view path) const { return At(screen, path).Object().IsActiveInHierarchy(); }

    ScreenMissions& screen;
};

TEST_F(ScreenMissionsTest, RowsReadTheirMissionsAndTheRewardShowsOnlyWhatItPays) {
    const std::vector daily{Mission::Create(MissionType::PickupCoins, 50.0f),
                            Mission::Create(MissionType::FinishNormalLevels, 5.0f),
                            Mission::Create(MissionType::ActivateSpawnpoints, 10.0f)};
    daily[0]->AddProgress(12.0f);
    daily[1]->ForceComplete();
    // The done flags are passed separately from the missions and must keep their order: the second
    // flag belongs to the second mission, completed above.
    screen.SetMissionDetailsDaily(daily, {false, true, false}, {500, 0, 0});
    RunFrames();
    EXPECT_EQ(TextAt(screen, "Window/Daily/Details/Missions/Mission0/Labels/Title").text, "PICK UP COINS");
    EXPECT_EQ(TextAt(screen, "Window/Daily/Details/Missions/Mission0/Labels/Bar/Label").text, "12 / 50");
    // The row shown done has its check; the others not.
    EXPECT_TRUE(Active("Window/Daily/Details/Missions/Mission1/Check/Mark"));
    EXPECT_FALSE(Active("Window/Daily/Details/Missions/Mission0/Check/Mark"));
    // One mission of three is done and the bar reads 1, not 0.33: its value counts finished
    // missions instead of giving a share.
    EXPECT_EQ(screen.ProgressBar(ScreenMissions::tabDailyIndex)->Value(), 1.0f);

    const std::string items = "Window/Daily/Details/Rewards/Items/";
    EXPECT_EQ(TextAt(screen, items + "Coins").text, "500");
    // With only coins to pay, the amounts of zero must take their icons with them, and also the
    // plus signs that would join them to the coins.
    for (const char* hidden : {"RVTickets", "RVTicketsIcon", "Plus1", "Plus2", "Tickets", "TicketsIcon"}) {
        EXPECT_FALSE(Active(items + hidden)) << hidden;
    }
    EXPECT_FALSE(Active("Window/Daily/NoMissions"));

    Tap(screen, "Window/Daily/Tabs/TabPro");
    // The exact match also shows that the fixture's own ShowTab call was not reported as a tab
    // change; only the tap was.
    EXPECT_EQ(heard, std::vector<std::string>{"tab"});
}

TEST_F(ScreenMissionsTest, WithoutASetATabSaysSoAndThereIsNothingToSkip) {
    screen.ShowTab(ScreenMissions::tabProIndex, true);
    // Empty lists are a valid input and mean that there is no set: the details give way to the
    // notice, and the claim button goes too.
    screen.SetMissionDetailsPro({}, {}, {});
    RunFrames();
    EXPECT_TRUE(Active("Window/Pro/NoMissions"));
    EXPECT_FALSE(Active("Window/Pro/Details"));
    EXPECT_FALSE(screen.buttonClaimPro->isVisible);
    // The badge asked for tells of the other tab.
    EXPECT_TRUE(Active("Window/Pro/Tabs/TabDaily/Badge"));
}

TEST_F(ScreenMissionsTest, AFinishedSetMakesWayForItsCollectAndTheNextGrowsBack) {
    const std::vector daily{Mission::Create(MissionType::PickupCoins, 1.0f),
                            Mission::Create(MissionType::FinishNormalLevels, 1.0f),
                            Mission::Create(MissionType::PickupKeys, 1.0f)};
    for (const auto& mission : daily) mission->ForceComplete();
    screen.SetMissionDetailsDaily(daily, {true, true, true}, {500, 9, 0});
    screen.ShowCompletedDaily(true, true, 0.0f);
    // The collect panel must not be there at once; it comes during the second that follows, in
    // which the first row also shrinks to a scale of 0.
    EXPECT_FALSE(Active("Window/Daily/Details/Collect"));
    RunSeconds(1.0f);
    EXPECT_TRUE(Active("Window/Daily/Details/Collect"));
    EXPECT_EQ(At(screen, "Mission0").LocalScale().x, 0.0f);
    Tap(screen, "Window/Daily/Details/Collect/Collect");
    EXPECT_EQ(heard, std::vector<std::string>{"collect"});

    // On the way back the order is reversed: the collect panel goes immediately, and the rows take
    // their time to return to full scale.
    screen.ShowCompletedDaily(false, true, 0.0f);
    EXPECT_FALSE(Active("Window/Daily/Details/Collect"));
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(At(screen, "Mission2").LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace Vessa
