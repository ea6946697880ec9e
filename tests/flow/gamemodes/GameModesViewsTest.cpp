#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "flow/gamemodes/DailyTrialsPanel.h"
#include "flow/gamemodes/ScreenDailyTrialsScreens.h"
#include "flow/gamemodes/ScreenPickGame.h"
#include "progress/economy/Economy.h"
#include "support/ScreenTest.h"
#include "ui/buttons/UIButton.h"

using namespace Vessa;

namespace {

class GameModesViewsTest : public ScreenTest {
protected:
    static bool Shown(const Engine::Component& item, std::string_view path) {
        return At(item, path).Object().IsActiveInHierarchy() &&
               At(item, path).Object().GetComponent<UIButton>()->isVisible;
    }
};

constexpr std::array<int, 3> milestones{2000, 8000, 20000};

TEST_F(GameModesViewsTest, TheTrialsBarReadsTheCountAgainstTheNextMilestone) {
    auto& panel = Open<DailyTrialsPanel>("Prefabs/_UI/GameModes/DailyTrialsPanel");
    const Engine::Text& label = TextAt(panel, "Count/Label");
    const float progress[] = {0.2f, 0.55f, 1.0f};

    panel.SetDetails(1999, 0, milestones, true);
    EXPECT_EQ(label.text, "1999/2K");
    EXPECT_FALSE(panel.Milestone(0)->IsCompleted());

    // A twelfth of the way from the first milestone to the second.
    panel.SetDetails(2500, 1, milestones, true);
    EXPECT_EQ(label.text, "2.5K/8K");
    EXPECT_TRUE(panel.Milestone(0)->IsCompleted());
    EXPECT_FALSE(panel.Milestone(1)->IsCompleted());
    EXPECT_NEAR(panel.Fill(), 0.2f + (0.55f - 0.2f) / 12.0f, 1e-5f);

    // Past the last milestone the bar runs on to full at twice its amount; all are reached, so no target follows.
    panel.SetDetails(30000, 3, milestones, true);
    EXPECT_EQ(label.text, "30K");
    EXPECT_NEAR(panel.Fill(), 1.0f, 1e-5f);
    EXPECT_NEAR(DailyTrialsPanel::FillFor(0, milestones, progress), 0.0f, 1e-6f);
    EXPECT_NEAR(DailyTrialsPanel::FillFor(1000, milestones, progress), 0.1f, 1e-6f);

    // With no prize left the bar goes, every marker counts as reached and only the count remains.
    panel.SetDetails(2500, 0, milestones, false);
    EXPECT_EQ(label.text, "2.5K");
    EXPECT_FALSE(At(panel, "Bar").Object().IsActiveSelf());
    EXPECT_TRUE(At(panel, "NoPrize").Object().IsActiveSelf());
    for (int marker = 0; marker < 3; ++marker) EXPECT_TRUE(panel.Milestone(marker)->IsCompleted());

    // Counting in, a negative start counts as none.
    panel.SetDetails(-50, 0, milestones, true);
    EXPECT_EQ(label.text, "0/2K");
    panel.AddItems(1000, 1.3f, 1.3f);
    RunSeconds(1.0f);
    EXPECT_EQ(panel.ItemsCount(), 0);
    RunSeconds(2.0f);
    EXPECT_EQ(label.text, "1000/2K");
}

// A reached milestone's card flies in from the bar over a backdrop that darkens to full, and only then can it be
// claimed.
TEST_F(GameModesViewsTest, AMilestonesCardFliesInOverAFullBackdropBeforeItsClaim) {
    auto& screen = Open<ScreenDailyTrialsCollect>("Prefabs/_UI/GameModes/ScreenDailyTrialsCollect");
    bool claimed = false;
    screen.SetActions({*this, [&] { claimed = true; }});
    screen.ShowAnimated(1, {300.0f, -500.0f, 0.0f});
    RunFrames();
    EXPECT_FALSE(Shown(screen, "Claim"));
    EXPECT_NEAR(screen.background->color.a, 0.0f, 1e-6f);
    EXPECT_NEAR(At(screen, "Milestone1").LocalScale().x, 0.25f, 1e-6f);
    RunSeconds(1.2f);
    EXPECT_NEAR(screen.background->color.a, 1.0f, 1e-6f);
    EXPECT_NEAR(At(screen, "Milestone1").LocalScale().x, 1.0f, 1e-6f);
    EXPECT_TRUE(Shown(screen, "Claim"));
    Tap(screen, "Claim");
    EXPECT_TRUE(claimed);
}

TEST_F(GameModesViewsTest, ADealShowsEachCardsPlayAsItLandsAndTheDealAgainAfterItsTime) {
    auto& screen = Place<ScreenPickGame>("Prefabs/_UI/GameModes/ScreenPickGame");
    screen.showButtonContinue = false;
    screen.Show(true);
    std::vector<int> picked;
    screen.SetActions({*this, [&](int card) { picked.push_back(card); }}, {}, {});
    screen.DealCards({GameMode::Challenge, GameMode::SuperBonus});
    RunFrames();
    EXPECT_FALSE(screen.CardDetailsShown(1));
    EXPECT_FALSE(Shown(screen, "DealAgain"));
    RunSeconds(1.6f);
    EXPECT_TRUE(Shown(screen, "Play1"));
    EXPECT_FALSE(Shown(screen, "Play1Rewarded"));
    EXPECT_TRUE(Shown(screen, "Play2Rewarded")) << "a super bonus is a free offer";
    EXPECT_FALSE(Shown(screen, "Play2"));
    EXPECT_FALSE(Shown(screen, "DealAgain"));
    RunSeconds(0.2f);
    EXPECT_TRUE(Shown(screen, "DealAgain")) << "1.75 s after the deal";
    EXPECT_EQ(TextAt(screen, "Title2").text, "SUPER\n    BONUS");

    // A deal while one runs starts over, with nothing of the earlier shown.
    screen.DealCards({GameMode::Race, GameMode::Football});
    RunSeconds(1.0f);
    EXPECT_FALSE(Shown(screen, "DealAgain"));
    EXPECT_FALSE(Shown(screen, "Play2Rewarded"));
    RunSeconds(3.5f);
    EXPECT_TRUE(Shown(screen, "Play2"));
    EXPECT_FALSE(Shown(screen, "Continue")) << "the cards' tab has nowhere to go on to";
    Tap(screen, "Play2");
    EXPECT_EQ(picked, std::vector<int>{2});
}

}  // namespace
