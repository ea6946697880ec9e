/*
 * Checks the simulated leaderboard, whose state belongs to free functions and not to an object.
 * GetUserPosition both places the player and changes the rivals, so the order of its calls
 * matters. The board lives in the settings store, and one that can't be read whole is given up as
 * a whole.
 */
#include <algorithm>
#include <set>

#include "engine/core/Json.h"
#include "progress/economy/LeaderboardData.h"
#include "progress/economy/RivalSpheres.h"
#include "support/EngineTest.h"

namespace {

using namespace Vessa::LeaderboardData;
using testing::AnyOf;
using Vessa::rivalSpheresOrder;
using LeaderboardDataTest = EngineTest;

// Five rivals on either side and the player make 11. A rival three places down has 10 or 15 stars
// fewer, so 303 holds 190 or 185. After the move to 297, CleanUp keeps places up to 297 + 5 = 302.
TEST_F(LeaderboardDataTest, BelowTheTopRivalsSurroundThePlayerFiveStarsApart) {
    EXPECT_EQ(GetUserPosition(200, 300), 300);
    EXPECT_EQ(GetPlayersCount(), 11);
    EXPECT_EQ(GetPlayerStarsForPosition(300), 200);
    EXPECT_THAT(GetPlayerStarsForPosition(299), AnyOf(200, 205));
    EXPECT_THAT(GetPlayerStarsForPosition(303), AnyOf(190, 185));

    GetUserPosition(240, 297);
    CleanUp();
    EXPECT_TRUE(ContainsPosition(302));
    EXPECT_FALSE(ContainsPosition(303));
}

TEST_F(LeaderboardDataTest, InTheTopRivalsGainStarsAndThePlayerIsSortedIn) {
    GetUserPosition(500, 50);
    // The same call gives two answers: first one to three rivals have passed the player at 50, and
    // then the place asked for is granted.
    EXPECT_THAT(GetUserPosition(500, 20), AnyOf(51, 52, 53));
    EXPECT_EQ(GetUserPosition(500, 20), 20);
    const int position = GetUserPosition(540, 0);
    for (int place = 1; place < SimulateTopCount(); ++place) {
        EXPECT_GE(GetPlayerStarsForPosition(place), GetPlayerStarsForPosition(place + 1));
        // The place returned is the first whose entry has fewer than 540 stars, so rivals level
        // with the player stay ahead.
        EXPECT_EQ(GetPlayerStarsForPosition(place) < 540, place >= position);
    }
}

TEST_F(LeaderboardDataTest, AdvancingMovesRivalsUpToTheNextGapAndTheBoardSurvivesARestart) {
    // Rivals at 10 and 11 move to 11 and 12. The gap at 12 ends the move, so 13 keeps its rival.
    const std::vector names{GetPlayerNameForPosition(10), GetPlayerNameForPosition(11), GetPlayerNameForPosition(13)};
    AdvanceAllFromPosition(10);
    Save();
    Restart();
    EXPECT_FALSE(ContainsPosition(10));
    EXPECT_EQ((std::vector{GetPlayerNameForPosition(11), GetPlayerNameForPosition(12), GetPlayerNameForPosition(13)}),
              names);
}

TEST_F(LeaderboardDataTest, RivalsBallsStrideEvenlyThroughTheBallTable) {
    const std::set<Vessa::VessaSphereModels> balls(rivalSpheresOrder.begin(), rivalSpheresOrder.end());
    EXPECT_EQ(balls.size(), 82U);
    EXPECT_FALSE(balls.contains(Vessa::VessaSphereModels::none));

    const auto place = [](Vessa::VessaSphereModels ball) {
        return static_cast<int>(std::ranges::find(rivalSpheresOrder, ball) - rivalSpheresOrder.begin());
    };
    std::vector<int> steps;
    for (int position = 1; position < 30; ++position) {
        const int from = place(GetPlayerSphereForPosition(position));
        const int to = place(GetPlayerSphereForPosition(position + 1));
        // Adding the size first keeps the remainder from going negative. In a table of 82, going
        // from 80 to 3 is (3 - 80 + 82) % 82 = 5.
        steps.push_back((to - from + std::ssize(rivalSpheresOrder)) % std::ssize(rivalSpheresOrder));
    }
    EXPECT_THAT(steps, testing::Each(steps.front()));
    EXPECT_THAT(steps.front(), testing::AllOf(testing::Ge(1), testing::Le(9)));
}

TEST_F(LeaderboardDataTest, AStoredBoardThatDoesNotHoldTogetherIsDropped) {
    // The first text is cut short, the second has two positions but one of everything else, and
    // the third holds a name number that is refused.
    for (const char* text : {R"({"userPosition":7,"positions":[1)",
                             R"({"userPosition":7,"positions":[1,2],"names":[1],"spheres":[1],"stars":[1]})",
                             R"({"userPosition":7,"positions":[1],"names":[293],"spheres":[1],"stars":[1]})"}) {
        // Damaged while the game is closed: a quit writes the board it holds.
        Restart([&] { WriteDataFile("settings.json", Engine::Json::Object({{"LeaderData", text}}).Dump()); });
        EXPECT_EQ(GetPlayersCount(), 0) << text;
        EXPECT_EQ(UserPosition(), 1000) << text;
        EXPECT_TRUE(TookWarning("LeaderData"));
    }
}

}  // namespace
