/*
 * Plays the goal-ball mode's three screens by the clock: the search for an opponent, the score
 * during play and the finish. Each test opens its screen, feeds it details, then runs a measured
 * time and checks which parts are shown and which actions were heard. The time checks come in
 * pairs, one just before a change is due and one just after, so the lengths of the animations are
 * held from both sides. Changing a duration in a screen means moving both checks.
 */
#include "engine/canvas/Text.h"
#include "flow/finish/ScreenFinishPVP.h"
#include "flow/modes/ScreenPVPIngame.h"
#include "flow/modes/ScreenPVPStart.h"
#include "support/ScreenTest.h"
#include "ui/UIPublicEvents.h"

namespace Vessa {
namespace {

using namespace Engine;

class GoalBallScreensTest : public ScreenTest {
protected:
    static bool Shown(const Component& screen, std::string_view path) {
        return At(screen, path).Object().IsActiveInHierarchy();
    }
};

TEST_F(GoalBallScreensTest, TheSearchTakesTwoSecondsTheFirstTimeAndOneToThreeLater) {
    ScreenPVPStart& start = Place<ScreenPVPStart>("Prefabs/_UI/Modes/ScreenPVPStart");
    start.SetActions({}, {}, {}, {}, Hear("ready"));
    start.SetDetails("Ann", "Bo", 0, 300, true);
    // Each pair is the earliest and latest end of a search. The first showing must take exactly 2
    // seconds and the later ones anything from 1 to 3, so the passes have to run on the same
    // screen and in this order.
    for (const auto& [earliest, latest] : {std::pair{2.0f, 2.0f}, std::pair{1.0f, 3.0f}, std::pair{1.0f, 3.0f}}) {
        heard.clear();
        start.Show(true);
        RunFrames();
        EXPECT_TRUE(Shown(start, "Search"));
        EXPECT_FALSE(Shown(start, "Play"));
        EXPECT_EQ(TextAt(start, "Versus/Player1/Name/Label").text, "Ann");
        EXPECT_EQ(TextAt(start, "Versus/Player2/Name/Label").text, "");
        // The search's dots run on the line under its words.
        const std::string searching = TextAt(start, "Search/Dots").text;
        EXPECT_EQ(searching, "FINDING OPPONENT\n  ");
        RunSeconds(0.3f);
        EXPECT_EQ(TextAt(start, "Search/Dots").text, "FINDING OPPONENT\n  .");
        // With the 0.3 seconds already run, this stops about 0.05 short of the earliest end: 0.3 +
        // 1.65 = 1.95 on the first pass, 0.95 on the others. The next wait carries the total to
        // about 0.05 past the latest end, 2.05 or 3.05.
        RunSeconds(earliest - 0.35f);
        EXPECT_TRUE(heard.empty()) << earliest;
        RunSeconds(latest - earliest + 0.1f);
        EXPECT_EQ(heard, std::vector<std::string>{"ready"});
        EXPECT_TRUE(Shown(start, "Match"));
        EXPECT_EQ(TextAt(start, "Versus/Player2/Name/Label").text, "Bo");
        start.Hide(true);
    }
    // Hidden during the search, it never names the opponent.
    heard.clear();
    start.Show(true);
    start.Hide(true);
    // Longer than the longest search of 3 seconds, so a search still running after Hide would have
    // been heard.
    RunSeconds(3.5f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(GoalBallScreensTest, TheScoreMarksAWinnerAtThreeAndTheBannerGoesAfterASecondAndAHalf) {
    ScreenPVPIngame& score = Open<ScreenPVPIngame>("Prefabs/_UI/Modes/ScreenPVPIngame");
    // A score of 2:2 is the case between the two wins: nobody has three, so the mark set by the
    // 3:1 before it must be taken away again.
    for (const auto& [one, two, firstWins, secondWins] :
         {std::tuple{3, 1, true, false}, std::tuple{2, 2, false, false}, std::tuple{2, 3, false, true}}) {
        score.SetScore(one, two);
        EXPECT_EQ(TextAt(score, "Board/Score1").text, std::to_string(one));
        EXPECT_EQ(Shown(score, "Board/Player1/Win"), firstWins) << one << ":" << two;
        EXPECT_EQ(Shown(score, "Board/Player2/Win"), secondWins) << one << ":" << two;
    }
    // The banner starts at a fifth of its size, has grown to full size by half a second and then
    // holds it.
    EXPECT_FLOAT_EQ(ScreenPVPIngame::BannerScale(0.0f), 0.2f);
    EXPECT_FLOAT_EQ(ScreenPVPIngame::BannerScale(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(ScreenPVPIngame::BannerScale(0.9f), 1.0f);
    score.ShowScored("Bo");
    RunFrames();
    EXPECT_EQ(TextAt(score, "Scored").text, "Bo SCORED!");
    RunSeconds(1.4f);
    EXPECT_TRUE(Shown(score, "Scored"));
    EXPECT_FLOAT_EQ(At(score, "Scored").LocalScale().x, 1.0f);
    // This brings the total to 1.6 seconds, past the banner's end at 1.5; the check above was made
    // at 1.4.
    RunSeconds(0.2f);
    EXPECT_FALSE(Shown(score, "Scored"));
}

TEST_F(GoalBallScreensTest, ALossOffersOnlyAContinueAndAWinCountsItsClaimUp) {
    ScreenFinishPVP& finish = Place<ScreenFinishPVP>("Prefabs/_UI/Finish/ScreenFinishPVP");
    finish.SetActions(Hear("claim"), Hear("continue"));
    finish.Show(true);
    finish.SetDetails(false, 300, 2);
    RunFrames();
    EXPECT_TRUE(Shown(finish, "Header/Lose"));
    EXPECT_FALSE(Shown(finish, "Reward"));
    EXPECT_FALSE(Shown(finish, "Claim"));
    EXPECT_TRUE(Shown(finish, "Continue"));
    // More than the 2.2 seconds after which a win shows this button, so its absence here is not
    // merely a delay.
    RunSeconds(2.5f);
    EXPECT_FALSE(Shown(finish, "NoThanks"));
    Tap(finish, "Continue");
    EXPECT_EQ(heard, std::vector<std::string>{"continue"});

    // The same screen goes from loss to win without being shown again, so SetDetails must undo
    // what the loss switched on and restart the wait for the refusal button.
    finish.SetDetails(true, 300, 2);
    RunFrames();
    EXPECT_TRUE(Shown(finish, "Header/Win"));
    EXPECT_EQ(TextAt(finish, "Claim/Face/Label").text, "CLAIM x2");
    EXPECT_EQ(TextAt(finish, "Reward/Amount/Label").text, "300");
    EXPECT_FALSE(Shown(finish, "Continue"));
    EXPECT_FALSE(Shown(finish, "NoThanks"));
    RunSeconds(2.2f);
    EXPECT_TRUE(Shown(finish, "NoThanks"));
    Tap(finish, "Claim");
    EXPECT_EQ(heard.back(), "claim");

    int cues = 0;
    UIPublicEvents::OnUICoinsAdded.Add(*this, [&] { ++cues; });
    finish.ShowRewardIncrease(600, 1.0f);
    RunSeconds(1.2f);
    EXPECT_EQ(TextAt(finish, "Reward/Amount/Label").text, "600");
    // The amount climbs by 300, yet the coin cue may sound nine times at most: it must be spaced
    // out and not follow each step of the count.
    EXPECT_GE(cues, 1);
    EXPECT_LE(cues, 9);
}

}  // namespace
}  // namespace Vessa
