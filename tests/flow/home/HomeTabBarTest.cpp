/*
 * Drives the home tab bar by calling its click handler and reads the result from the tabs: which
 * is selected, which takes taps, and how labels, locks and the level badge look. A click both
 * selects the tab and calls the action given for it, while Select changes the tab directly. Each
 * action logs its own position among the five, so the log tells which one ran.
 */
#include "engine/canvas/Text.h"
#include "flow/home/HomeTabBar.h"
#include "flow/home/HomeTabBarButton.h"
#include "flow/home/LevelIcon.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Vessa;

namespace {

class HomeTabBarTest : public EngineTest {
protected:
    // The members below are initialised before this body runs, in the order they are declared, so
    // the bar must stay after the root it is found in.
    HomeTabBarTest() {
        RunFrames();
        bar.Show(true);
        RunFrames();
        bar.SetActions({*this, [this] { tapped.push_back(0); }}, {*this, [this] { tapped.push_back(1); }}, {},
                       {*this, [this] { tapped.push_back(3); }}, {*this, [this] { tapped.push_back(4); }});
    }

    [[nodiscard]] HomeTabBarButton& Tab(HomeTabBar::Tab tab) const { return bar.Button(tab); }
    [[nodiscard]] const Text& LockText(HomeTabBar::Tab tab) const {
        return *Tab(tab).GetTransform().Find("Lock/Text")->Object().GetComponent<Text>();
    }
    [[nodiscard]] float LabelAlpha(HomeTabBar::Tab tab) const {
        return Tab(tab).GetTransform().Find("Label")->Object().GetComponent<Text>()->color.a;
    }

    SceneObject& root =
        Build(R"({"Canvas": {}, "children": [{"name": "Bar", "use": "Prefabs/_UI/Home/HomeTabBar#Bar"}]})");
    HomeTabBar& bar = *root.GetComponentInChildren<HomeTabBar>(true);
    std::vector<int> tapped;
};

}  // namespace

TEST_F(HomeTabBarTest, ATapOpensItsTabAndCallsItsActionWhileTheOpenTabTakesNoTap) {
    // Showing the bar opens no tab by itself; -1 stands for none.
    EXPECT_EQ(bar.SelectedIndex(), -1);
    for (const auto tab : {HomeTabBar::shop, HomeTabBar::races, HomeTabBar::play, HomeTabBar::balls}) {
        bar.OnTabButtonClick(tab);
        RunSeconds(0.3f);
        EXPECT_EQ(bar.SelectedIndex(), tab);
        EXPECT_TRUE(Tab(tab).IsSelected());
        EXPECT_FALSE(Tab(tab).IsInteractable());
        EXPECT_FLOAT_EQ(LabelAlpha(tab), 1.0f);
    }
    EXPECT_THAT(tapped, testing::ElementsAre(4, 0, 3));  // the play tab has no action here
    EXPECT_TRUE(Tab(HomeTabBar::shop).IsInteractable());
    EXPECT_FLOAT_EQ(LabelAlpha(HomeTabBar::shop), 0.0f);

    bar.ResetActions();
    bar.OnTabButtonClick(HomeTabBar::shop);
    // An index without a tab calls nothing, but it is still kept as the selected one and closes
    // the tab that was open.
    bar.OnTabButtonClick(7);
    EXPECT_EQ(tapped.size(), 3U);
    EXPECT_EQ(bar.SelectedIndex(), 7);
    EXPECT_FALSE(Tab(HomeTabBar::shop).IsSelected());
}

TEST_F(HomeTabBarTest, ALockNamesItsLevelAndUnlockingFreesEvenTheOpenTab) {
    Tab(HomeTabBar::cards).SetLocked(true, 13);
    EXPECT_FALSE(Tab(HomeTabBar::cards).IsInteractable());
    EXPECT_EQ(LockText(HomeTabBar::cards).text, "REACH\nLEVEL\n<size=26>13</size>");

    bar.Select(HomeTabBar::cards, true);
    // An open tab normally takes no taps, as the first test shows. Unlocking overrides that, so
    // this tab becomes tappable although it was selected while locked.
    Tab(HomeTabBar::cards).SetLocked(false, 13);
    EXPECT_TRUE(Tab(HomeTabBar::cards).IsInteractable());
    EXPECT_FALSE(Tab(HomeTabBar::cards).IsLocked());
}

TEST_F(HomeTabBarTest, ThePlayTabsBadgeShowsTheLevelInItsLook) {
    const LevelIcon& icon = *Tab(HomeTabBar::play).GetLevelIcon();
    const auto shows = [&](std::string_view look) { return icon.GetTransform().Find(look)->Object().IsActiveSelf(); };
    // The badge has a child for each look, and setting the details switches between them, so the
    // old look has to go off as the new one comes on.
    bar.SetDetails(8, LevelIcon::BadgeType::Bonus);
    EXPECT_TRUE(shows("Bonus"));
    EXPECT_FALSE(shows("Normal"));
    EXPECT_EQ(icon.GetTransform().Find("Number")->Object().GetComponent<Text>()->text, "8");

    // The rays show behind a bonus badge only while its tab is open.
    bar.Select(HomeTabBar::play, true);
    EXPECT_TRUE(shows("Rays"));
    bar.Select(HomeTabBar::shop, true);
    EXPECT_FALSE(shows("Rays"));
    bar.SetDetails(9, LevelIcon::BadgeType::Hard);
    EXPECT_TRUE(shows("Hard"));
    EXPECT_FALSE(shows("Bonus"));
}

TEST_F(HomeTabBarTest, TheTabsTakeTurnsToDrawTheEyeButNeverOneThatIsLockedOrOpen) {
    const RectTransform& shine =
        *Tab(HomeTabBar::play).GetTransform().Find("Icon/Level/Gloss/Shine")->Object().GetComponent<RectTransform>();
    for (const auto tab : {HomeTabBar::races, HomeTabBar::cards, HomeTabBar::balls}) Tab(tab).SetLocked(true, 20);
    bar.Select(HomeTabBar::play, true);
    // Twelve seconds cover two turns of five seconds, and the gloss on the open play tab must
    // still be at its starting place, -120.
    RunSeconds(12.0f);
    EXPECT_FLOAT_EQ(shine.AnchoredPosition().x, -120.0f);

    // With the shop open, the play tab is the only one left to wave, every five seconds.
    bar.OnTabButtonClick(HomeTabBar::shop);
    // Half a second after the turn at five seconds the gloss is on its way. It then stops at 120,
    // the far end, rather than going back.
    RunSeconds(5.5f);
    EXPECT_GT(shine.AnchoredPosition().x, -120.0f);
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(shine.AnchoredPosition().x, 120.0f);
}
