/*
 * Drives the race leaderboards and the winners' window through their prefabs. The board tests fill
 * a board with SetLeaderboardDetails, start a climb or a count with AdvancePlayer, let time run
 * and then read the rows, the podium and the stars. Callbacks made by Hear leave their word in
 * `heard`, which shows whether and how often an action was called. The rivals' names live in
 * LeaderboardData, outside the boards, so they outlast a single board.
 */
#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "flow/races/ScreenFinishRacesStarsWinner.h"
#include "flow/races/ScreenRacesLeaderboard.h"
#include "flow/races/ScreenStartRacesLeaderboard.h"
#include "flow/races/UILeaderboardItem.h"
#include "progress/economy/LeaderboardData.h"
#include "support/ScreenTest.h"

using namespace Engine;
using namespace Vessa;

namespace {

class RacesBoardTest : public ScreenTest {
protected:
    // The balls' pictures, which the rows and the podium show.
    void SetUp() override {
        ScreenTest::SetUp();
        Build(R"({"SphereSprites": {}})");
    }

    ScreenStartRacesLeaderboard& Board() {
        return Open<ScreenStartRacesLeaderboard>("Prefabs/_UI/Races/ScreenStartRacesLeaderboard");
    }

    /// The rows' numbers from the top of the board down, by where each row stands.
    static std::vector<int> NumbersTopDown(const ScreenStartRacesLeaderboard& board) {
        std::vector<const UILeaderboardItem*> rows;
        for (const auto& row : board.Rows()) rows.push_back(row.Get());
        // Sorted by the anchored y, where a larger value is higher up, so the result does not
        // depend on the order in which Rows() lists them.
        std::ranges::sort(rows, [](const UILeaderboardItem* a, const UILeaderboardItem* b) {
            return const_cast<UILeaderboardItem*>(a)->Rect().AnchoredPosition().y >
                   const_cast<UILeaderboardItem*>(b)->Rect().AnchoredPosition().y;
        });
        std::vector<int> numbers;
        for (const UILeaderboardItem* row : rows) {
            const std::string& name = row->Object().Name();
            // Takes what follows the last space, so "Player Position 500" gives 500. A last word
            // that does not start with a number makes std::stoi throw.
            numbers.push_back(std::stoi(name.substr(name.rfind(' ') + 1)));
        }
        return numbers;
    }
};

TEST_F(RacesBoardTest, EightRowsSurroundThePlayerWhoHoldsThePodiumNearTheTop) {
    ScreenStartRacesLeaderboard& board = Board();
    ASSERT_EQ(board.Rows().size(), 8u);
    // The spare 30 minutes keep the time left above two days while the test runs, so the label
    // checked at the end reads "2d 0h".
    const DateTime end = Clock::UtcNow() + TimeSpan::FromDays(2) + TimeSpan::FromMinutes(30);

    board.SetLeaderboardDetails("Me", VessaSphereModels::Tarvik, 500, end);
    EXPECT_EQ(board.PlayerListIndex(), 3);
    // With the player at index 3 of eight rows, the board runs from 500 - 3 = 497 to 500 + 4 =
    // 504.
    EXPECT_EQ(NumbersTopDown(board), (std::vector{497, 498, 499, 500, 501, 502, 503, 504}));
    EXPECT_EQ(board.Rows()[3]->Object().Name(), "Player Position 500");
    EXPECT_NE(board.PodiumName(1), "Me");

    // Near the top the player climbs out of the fourth slot; slot 0, out of view, holds place 0.
    for (const int place : {1, 2, 3}) {
        board.SetLeaderboardDetails("Me", VessaSphereModels::Tarvik, place, end);
        EXPECT_EQ(board.PlayerListIndex(), place);
        EXPECT_EQ(NumbersTopDown(board).front(), 0);
        EXPECT_EQ(board.PodiumName(place), "Me");
    }
    // The medals stand for the podium's places, a number for any other.
    const UILeaderboardItem& first = *board.Rows()[1];
    // The loop ended with the player on place 3 in row 3, so row 1 shows place 1 with its medal
    // and row 4 shows place 4, the first without one.
    EXPECT_TRUE(first.number1->Object().IsActiveSelf());
    EXPECT_FALSE(first.numberLabel->Object().IsActiveSelf());
    EXPECT_EQ(board.Rows()[4]->numberLabel->text, "4");
    RunFrames();
    EXPECT_EQ(TextAt(board, "Title/Ends/Time").text, "2d 0h");
}

TEST_F(RacesBoardTest, AClimbOvertakesTheRowsBetweenAndEndsOnTheTargetAtItsUsualSize) {
    struct Case {
        int start, target;
        float seconds;  // the climb's length, with a margin
    };
    // A climb of 3 places, one of 40 and one of 10 that ends on the podium. The 40 places get 4.3
    // s against 2.2 s for 3, so the length must not grow in step with the distance.
    for (const Case& c : {Case{503, 500, 2.2f}, Case{540, 500, 4.3f}, Case{12, 2, 3.0f}}) {
        SCOPED_TRACE(c.start);
        // A climb moves rivals: after 503 to 500, the one who held 500 stands on 501. The reset
        // keeps that from reaching the next case.
        LeaderboardData::ResetLeaderboardPlayers();
        ScreenStartRacesLeaderboard& board = Board();
        board.SetLeaderboardDetails("Me", VessaSphereModels::Tarvik, c.start, Clock::UtcNow() + TimeSpan::FromDays(1));
        // Has to be read before the climb, because afterwards the player holds this place.
        const std::string overtaken = LeaderboardData::GetPlayerNameForPosition(c.target);
        board.AdvancePlayer(c.target, c.start, Hear("climbed"));
        RunSeconds(c.seconds);
        EXPECT_EQ(heard, std::vector<std::string>{"climbed"});
        // Emptied so that the next case can again expect exactly one word.
        heard.clear();
        EXPECT_EQ(board.PlayerPositionCurrent(), c.target);
        // The row is looked up after the climb, as the player's index depends on the place: 3 at
        // place 500, but 2 at place 2.
        const UILeaderboardItem& player = *board.Rows()[static_cast<std::size_t>(board.PlayerListIndex())];
        EXPECT_FLOAT_EQ(player.GetTransform().LocalScale().x, 1.0f);
        // The rival that held the target now stands one place down, right under the player.
        EXPECT_EQ(LeaderboardData::GetPlayerNameForPosition(c.target + 1), overtaken);
        const std::vector<int> numbers = NumbersTopDown(board);
        const auto at = std::ranges::find(numbers, c.target);
        // These two checks guard the dereference below: neither `at` nor the element after it may
        // be the end.
        ASSERT_NE(at, numbers.end());
        ASSERT_NE(at + 1, numbers.end());
        EXPECT_EQ(*(at + 1), c.target + 1);
        if (c.target <= 3) {
            EXPECT_EQ(board.PodiumName(c.target), "Me");
        }
    }
}

TEST_F(RacesBoardTest, TheOpponentsShowOneByOneAndRaceAppearsOnceAllAreFound) {
    ScreenStartRacesLeaderboard& board = Board();
    // Only the first action is listened to; the other two stay empty.
    board.SetActions(Hear("race"), {}, {});
    EXPECT_FALSE(board.OpponentsReady());
    // Opening the board may already have shown the first opponent, so 0 and 1 both pass.
    EXPECT_LE(board.OpponentsShown(), 1);
    // Leaves 0.4 s on average for each of the eight opponents.
    RunSeconds(3.2f);
    EXPECT_TRUE(board.OpponentsReady());
    EXPECT_EQ(board.OpponentsShown(), 8);
    EXPECT_EQ(TextAt(board, "Opponents/Status/Label").text, "OPPONENTS READY");
    Tap(board, "Race");
    EXPECT_EQ(heard, std::vector<std::string>{"race"});
}

TEST_F(RacesBoardTest, TheStarBoardCountsTheStarsUpAsThePlayerPassesTheRowsBetween) {
    auto& board = Open<ScreenRacesLeaderboard>("Prefabs/_UI/Races/ScreenRacesLeaderboard");
    ASSERT_EQ(board.Rows().size(), 10u);
    const DateTime end = Clock::UtcNow() + TimeSpan::FromDays(1);
    // 500 is the place and 100 the stars.
    board.SetLeaderboardDetails("Me", VessaSphereModels::Tarvik, 500, 100, end);
    EXPECT_EQ(board.PlayerListIndex(), 4);
    EXPECT_EQ(board.PlayerStarsShown(), 100);
    for (int k = 0; k < 10; ++k) {
        const UILeaderboardItem& row = *board.Rows()[static_cast<std::size_t>(k)];
        ASSERT_TRUE(row.bgImageOutline);
        EXPECT_EQ(row.bgImageOutline->Object().IsActiveSelf(), k != 4) << "only the player's row has no outline";
        EXPECT_EQ(row.bgImageHighlight->Object().IsActiveSelf(), k == 4);
    }

    // A board filled anew, as by a new week, stops the count of the one before.
    board.AdvancePlayer(500, 500, 140, 100, {}, 0.1f);
    // The count gets 1.6 s to finish further down, so the refill after 0.5 s is meant to cut into
    // it.
    RunSeconds(0.5f);
    board.SetLeaderboardDetails("Me", VessaSphereModels::Tarvik, 960, 10, end);
    // By now 2 s have passed since the first count began, enough for it to have put 140 over the
    // 10 if it were still running.
    RunSeconds(1.5f);
    EXPECT_EQ(board.PlayerStarsShown(), 10);
    EXPECT_EQ(board.PlayerPositionCurrent(), 960);
    board.SetLeaderboardDetails("Me", VessaSphereModels::Tarvik, 500, 100, end);

    // Staying on the place, the row only pulses while its stars count.
    board.AdvancePlayer(500, 500, 140, 100, Hear("pulsed"), 0.1f);
    RunSeconds(1.6f);
    EXPECT_EQ(heard, std::vector<std::string>{"pulsed"});
    EXPECT_EQ(board.PlayerStarsShown(), 140);

    // The pulse left the row at 140 stars, so the board is set back to 100 before the climb.
    board.SetLeaderboardDetails("Me", VessaSphereModels::Tarvik, 500, 100, end);
    board.AdvancePlayer(480, 500, 200, 100, Hear("climbed"), 0.1f);
    // Stars follow the climb from 500 with 100 to 480 with 200: at 490, half way, 100 + 100 * 10 /
    // 20 = 150. A place below the start, such as 510, keeps the starting 100.
    EXPECT_EQ(board.GetStarsForPosition(490), 150);
    EXPECT_EQ(board.GetStarsForPosition(510), 100);
    RunSeconds(3.5f);
    // The list was not emptied in between, so it shows both actions in order, once each.
    EXPECT_EQ(heard, (std::vector<std::string>{"pulsed", "climbed"}));
    EXPECT_EQ(board.PlayerPositionCurrent(), 480);
    EXPECT_EQ(board.PlayerStarsShown(), 200);
    EXPECT_FLOAT_EQ(board.Rows()[4]->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(RacesBoardTest, TheWinnersWindowMakesRoomForTheRingAndPaysOnlyAtTheFirstTap) {
    auto& screen = Open<ScreenFinishRacesStarsWinner>("Prefabs/_UI/Races/ScreenFinishRacesStarsWinner");
    const auto& row = *At(screen, "Panel/Rewards/Row").Object().GetComponent<RectTransform>();
    screen.SetDetails({"Me", "B", "C"}, {{}, {}, {}}, 5000, 40, 3, true);
    EXPECT_EQ(row.AnchoredPosition().y, -16.0f);
    EXPECT_EQ(TextAt(screen, "Panel/Rewards/Row/Coins/Label").text, "5000");
    EXPECT_EQ(TextAt(screen, "Panel/Podium/First/Name").text, "Me");
    screen.SetDetails({"A", "Me", "C"}, {{}, {}, {}}, 3000, 30, 2, false);
    // The same window is filled a second time, so the row must move back from -16 and not keep the
    // earlier offset.
    EXPECT_EQ(row.AnchoredPosition().y, 16.0f);

    screen.SetActions(Hear("continue"));
    Tap(screen, "Panel/Continue");
    // The second tap must not add another "continue".
    Tap(screen, "Panel/Continue");
    EXPECT_EQ(heard, std::vector<std::string>{"continue"});
}

}  // namespace
