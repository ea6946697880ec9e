/*
 * Places the finish screens on their own, with callbacks that record the names they were given,
 * and checks labels, timing and layout. SetDetails supplies the reward and a multiplier; where the
 * screen has a sweeping arrow, the arrow decides the multiplier instead and the claim freezes it.
 * The race and portals screens take one more value, the place or the portal reached. The sweep,
 * the delayed continue and the count-up depend on time and are advanced by running frames.
 */
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "flow/finish/ScreenFinish.h"
#include "flow/finish/ScreenFinishPortals.h"
#include "flow/finish/ScreenFinishRace.h"
#include "flow/finish/UIRewardMultiplier.h"
#include "flow/finish/UIRewardMultiplierItem.h"
#include "support/ScreenTest.h"
#include "ui/UIPublicEvents.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {
namespace {

using namespace Engine;

class ScreenFinishTest : public ScreenTest {
protected:
    // Shows the screen without details, which a test sets afterwards. The third callback stays
    // empty, so only claim and continue can be heard.
    template <class Screen>
    Screen& Open(std::string_view path) {
        Screen& screen = Place<Screen>(path);
        screen.SetActions(Hear("claim"), Hear("continue"), {});
        screen.Show(true);
        RunFrames();
        return screen;
    }
};

TEST_F(ScreenFinishTest, WithoutAToyTheClaimNamesItsMultiplierAndPaysAtOnce) {
    auto& screen = Open<ScreenFinish>("Prefabs/_UI/Finish/ScreenFinish");
    screen.SetDetails(1, 180, 2);
    EXPECT_EQ(TextAt(screen, "Reward/Amount/Label").text, "180");
    EXPECT_EQ(TextAt(screen, "Claim/Face/Label").text, "CLAIM x2");
    EXPECT_FALSE(At(screen, "Claim/Face/Coins").Object().IsActiveSelf());
    EXPECT_EQ(screen.ActiveMultiplier(), 2);
    Tap(screen, "Claim");
    EXPECT_EQ(heard, std::vector<std::string>{"claim"});
}

TEST_F(ScreenFinishTest, TheArrowSweepsOverTheMultipliersAndTheClaimStopsItWhereItStands) {
    auto& screen = Open<ScreenFinish>("Prefabs/_UI/Finish/ScreenFinishSBL");
    screen.SetDetails(-1, 50, 2);
    UIRewardMultiplier& arrow = *screen.rewardMultiplier;
    ASSERT_TRUE(arrow.IsSweeping());
    EXPECT_TRUE(At(screen, "Claim/Face/Coins").Object().IsActiveSelf());
    std::set<int> seen;
    // The frames must cover the whole range of the sweep, since the set below expects 2, 3 and 5
    // all to be met.
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        seen.insert(arrow.Multiplier());
        // The claim pays what the arrow points at in the very frame it is drawn, not the frame before.
        ASSERT_EQ(TextAt(screen, "Claim/Face/Coins/Label").text, std::to_string(50 * arrow.Multiplier())) << frame;
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 5}));
    // Lets the sweep go on a little, so that the claim stops an arrow in motion.
    RunSeconds(0.27f);
    Tap(screen, "Claim");
    const int stopped = screen.ActiveMultiplier();
    RunSeconds(1.0f);
    EXPECT_EQ(screen.ActiveMultiplier(), stopped);
    // The claim shows what it pays, and is the larger the larger the multiplier.
    EXPECT_EQ(TextAt(screen, "Claim/Face/Coins/Label").text, std::to_string(50 * stopped));
    // Each step of the multiplier above 2 adds 0.05: a claim at 2 stays at 1.0, at 3 it is 1.05
    // and at 5 it is 1.15.
    EXPECT_NEAR(At(screen, "Claim/Face/Coins").LocalScale().x, 1.0f + static_cast<float>(stopped - 2) * 0.05f, 1e-5f);
    EXPECT_FALSE(arrow.IsSweeping());
    EXPECT_EQ(heard, std::vector<std::string>{"claim"});

    // Past every item's right edge the arrow falls back on the first.
    arrow.SetTransition(1.5f);
    EXPECT_EQ(arrow.Multiplier(), 2);
    EXPECT_TRUE(At(screen, "Multiplier/Items/M0").Object().GetComponent<UIRewardMultiplierItem>()->IsHighlighted());
}

TEST_F(ScreenFinishTest, NoThanksComesUpAfterTwoSecondsUnlessTheOwnerHidesItFirst) {
    auto& screen = Open<ScreenFinish>("Prefabs/_UI/Finish/ScreenFinishPractice");
    const UIButton& later = *At(screen, "Continue").Object().GetComponent<UIButton>();
    EXPECT_FALSE(later.isVisible);
    RunSeconds(2.1f);
    EXPECT_TRUE(later.isVisible);
    Tap(screen, "Continue");
    EXPECT_EQ(heard, std::vector<std::string>{"continue"});

    // A second Show starts the delay over; the owner's hide at 1 s has to cancel it, so the button
    // is still away at 3 s.
    screen.Show(true);
    RunSeconds(1.0f);
    screen.HideButtonContinue();
    RunSeconds(2.0f);
    EXPECT_FALSE(later.isVisible);
}

TEST_F(ScreenFinishTest, TheCountUpShowsWholeNumbersWithACoinCueEveryTenthAtMost) {
    auto& screen = Open<ScreenFinish>("Prefabs/_UI/Finish/ScreenFinish");
    screen.SetDetails(1, 50, 2);
    int cues = 0;
    UIPublicEvents::OnUICoinsAdded.Add(*this, [&cues] { ++cues; });
    screen.ShowRewardIncrease(150, 1.0f);
    std::vector<int> shown;
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames();
        const std::string text = TextAt(screen, "Reward/Amount/Label").text;
        // stoi would read "12.5" as 12 and hide the fraction, so other characters are ruled out
        // first.
        ASSERT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
        shown.push_back(std::stoi(text));
    }
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.back(), 150);
    // A one-second count with a tenth between cues leaves room for about ten. The range tolerates
    // frame timing but fails if every frame gave a cue or none did.
    EXPECT_GE(cues, 5);
    EXPECT_LE(cues, 9);
}

TEST_F(ScreenFinishTest, ARaceFinishTellsThePlaceAndCrownsOnlyTheFirst) {
    const struct {
        int place;
        const char* suffix;
    } cases[] = {{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}};
    // Eleven ends in 1 yet takes "th", so the suffix cannot rest on the last digit alone.
    for (const auto& [place, suffix] : cases) EXPECT_EQ(ScreenFinishRace::GetSufix(place), suffix) << place;

    auto& race = Open<ScreenFinishRace>("Prefabs/_UI/Finish/ScreenFinishRace");
    race.SetDetails(-1, 100, 2, 1);
    EXPECT_EQ(TextAt(race, "Reward/Achieved/Place").text, "1");
    EXPECT_TRUE(At(race, "Reward/Achieved/Crown").Object().IsActiveSelf());
    race.SetDetails(-1, 100, 2, 3);
    EXPECT_EQ(TextAt(race, "Reward/Achieved/Suffix").text, "rd");
    EXPECT_FALSE(At(race, "Reward/Achieved/Crown").Object().IsActiveSelf());

    auto& portals = Open<ScreenFinishPortals>("Prefabs/_UI/Finish/ScreenFinishPortals");
    // Eight and nine are the two sides of the switch: at nine the chest replaces the portal.
    for (const int reached : {8, 9}) {
        portals.SetDetails(-1, 100, 2, reached);
        EXPECT_EQ(At(portals, "Reward/Achieved/Chest").Object().IsActiveSelf(), reached == 9);
        EXPECT_EQ(At(portals, "Reward/Achieved/Portal").Object().IsActiveSelf(), reached < 9);
    }
}

}  // namespace
}  // namespace Vessa
