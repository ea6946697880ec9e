/*
 * Plays a level, ends it as a tournament race in a given place and follows the board until it is
 * left. The race count and the first climb are booked before the buttons come, while the coins
 * wait until the board is left. The claim doubles the reward and climbs again; exit and continue
 * both end the finish, but only continue asks the menu to open the tournaments. The listing of
 * racers is checked without a board, from opponents put straight into the shared data.
 */
#include "engine/canvas/controls/Button.h"
#include "flow/finish/MediatorGameFinishRaces.h"
#include "flow/home/StateMenu.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/races/ScreenFinishRacesLeaderboard.h"
#include "flow/run/StateGame.h"
#include "flow/support/LoadedGameTest.h"
#include "foundation/ball/VessaTarget.h"
#include "progress/economy/Economy.h"
#include "ui/buttons/UIButton.h"
#include "ui/framework/UIItemContainer.h"

namespace Vessa {
namespace {

/// A run that ends as a tournament race does, on the board after the race.
class TournamentFinishTest : public LoadedGameTest {
protected:
    // A snapshot of the economy, so that tests compare before and after instead of relying on what
    // the game starts with.
    struct Wallet {
        int coins, tickets, stars, position, races;
    };
    [[nodiscard]] Wallet Now() const {
        const Economy& economy = *shared.economy;
        return {economy.GetCoins(), economy.GetTickets(), economy.GetTournamentStars(), economy.GetTournamentPosition(),
                economy.GetTotalRacesPlayed()};
    }

    /// Finishes the race in `place` and waits until the board's buttons come.
    ScreenFinishRacesLeaderboard& Finish(int place) {
        Play(3);
        finish = MediatorGameFinishRaces::Create(shared, place, {0.0f, 1.0f}, {*this, [this] { ++continued; }});
        // Board() can be null until the container has its screen, so it is tested first. The
        // visible continue button marks the end of the climb.
        EXPECT_TRUE(RunUntil([this] { return Board() && Board()->buttonContinue->isVisible; }, 12.0f));
        return *Board();
    }
    [[nodiscard]] Engine::Ref<ScreenFinishRacesLeaderboard> Board() const {
        return shared.ui->screenFinishRacesLeaderboardContainer->GetScreen<ScreenFinishRacesLeaderboard>();
    }
    // Calls the handler directly, with no check that the button is visible or can be tapped, which
    // lets a test press twice in a row.
    static void Press(const UIButton& button) { button.Object().GetComponent<Engine::Button>()->onClick(); }

    Engine::Ref<MediatorGameFinishRaces> finish;
    int continued = 0;
};

TEST_F(TournamentFinishTest, TheNinthPaysOnLeavingAndTheDoublingClimbsOnceMore) {
    // The flag is static and outlives a test, so it is set to a known value first.
    StateMenu::autoOpenTournaments = false;
    const Wallet before = Now();
    ScreenFinishRacesLeaderboard& board = Finish(9);
    EXPECT_EQ(board.PlaceText(), "9th");
    EXPECT_FALSE(board.CrownShown());
    EXPECT_EQ(board.StarsShown(), 5);
    EXPECT_EQ(Now().races, before.races + 1);
    EXPECT_FLOAT_EQ(shared.economy->GetRacesScore(1), 0.0f);
    const int climbed = Now().position;
    EXPECT_LT(climbed, 1000);
    EXPECT_EQ(board.PlayerPositionCurrent(), climbed);
    // Nothing is paid before the board is left.
    EXPECT_EQ(Now().coins, before.coins);

    ASSERT_TRUE(board.buttonClaim->isVisible);
    Press(*board.buttonClaim);
    // The second press must change nothing: the reward is doubled once, from 5 stars to 10.
    Press(*board.buttonClaim);
    RunSeconds(6.0f);
    // A smaller position is a higher rank.
    EXPECT_LT(Now().position, climbed);
    EXPECT_FALSE(board.buttonClaim->isVisible);
    EXPECT_EQ(finish->EarnedCoins(), 200);

    Press(*board.buttonExit);
    // Exit has already ended the finish, so this press must neither pay again nor set the menu
    // flag, and the callback count stays at 1.
    Press(*board.buttonContinue);
    RunFrames(2);
    const Wallet after = Now();
    EXPECT_EQ(after.coins, before.coins + 200);
    EXPECT_EQ(after.tickets, before.tickets + 6);
    EXPECT_EQ(after.stars, before.stars + 10);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(StateMenu::autoOpenTournaments) << "exit goes plainly home";
}

TEST_F(TournamentFinishTest, TheWinnerIsCrownedAndContinueOpensTheRacesTabAgain) {
    StateMenu::autoOpenTournaments = false;
    const Wallet before = Now();
    ScreenFinishRacesLeaderboard& board = Finish(1);
    EXPECT_EQ(board.PlaceText(), "1st");
    EXPECT_TRUE(board.CrownShown());
    EXPECT_EQ(board.StarsShown(), 40);
    EXPECT_FLOAT_EQ(shared.economy->GetRacesScore(1), 1.0f);
    Press(*board.buttonContinue);
    RunFrames(2);
    EXPECT_EQ(Now().coins, before.coins + 500);
    EXPECT_EQ(Now().tickets, before.tickets + 10);
    EXPECT_EQ(Now().stars, before.stars + 40);
    EXPECT_TRUE(StateMenu::autoOpenTournaments);
    EXPECT_EQ(continued, 1);
    StateMenu::autoOpenTournaments = false;
}

TEST_F(TournamentFinishTest, ThePlayerStepsOntoThePodiumAsTheRowClimbsPastThird) {
    // From fourth the climb starts a few rows lower and always ends on the podium.
    shared.economy->SetTournamentPosition(4);
    Play(3);
    // Created here rather than through Finish(), which returns only after the climb, while the
    // podium has to be read during it.
    finish = MediatorGameFinishRaces::Create(shared, 2, {0.0f, 1.0f}, {*this, [this] { ++continued; }});
    ASSERT_TRUE(RunUntil([this] { return Board() && Board()->IsAdvancing(); }, 12.0f));
    ScreenFinishRacesLeaderboard& board = *Board();
    const std::string me = shared.economy->GetPlayerName();
    EXPECT_GT(board.PlayerPositionCurrent(), 3);
    for (int place = 1; place <= 3; ++place) {
        EXPECT_NE(board.PodiumName(place), "") << "the podium's names are on the board";
        EXPECT_NE(board.PodiumName(place), me);
    }

    ASSERT_TRUE(RunUntil([&] { return board.buttonContinue->isVisible; }, 12.0f));
    const int reached = Now().position;
    ASSERT_LE(reached, 3);
    // The player's name must stand at the place reached and nowhere else on the podium.
    for (int place = 1; place <= 3; ++place) EXPECT_EQ(board.PodiumName(place) == me, place == reached) << place;
}

TEST_F(TournamentFinishTest, TheRacersAreListedAsTheyFinishedWithThePlayerInItsPlace) {
    // Opponents 0 to 3 finished, at 30, 10, 20 and 40 s; 4 to 7 did not, 4 and 6 coming furthest.
    constexpr std::array<float, 8> finishedAt{30.0f, 10.0f, 20.0f, 40.0f, -1.0f, -1.0f, -1.0f, -1.0f};
    // Finishers are sorted by time, giving O1 (10 s), O2 (20 s), O0 (30 s) and O3 (40 s). The rest
    // follow by progress, and O4 and O6, level at 0.9, keep their listed order.
    constexpr std::array<float, 8> came{1.0f, 1.0f, 1.0f, 1.0f, 0.9f, 0.5f, 0.9f, 0.2f};
    // The three lists run in parallel by index, so they are emptied and refilled together.
    shared.opponentsNames.clear();
    shared.opponentsSpheres.clear();
    shared.opponentsVessaTargets.clear();
    for (std::size_t i = 0; i < finishedAt.size(); ++i) {
        auto target = Build(R"({"VessaTarget": {}})").GetComponent<Shared::VessaTarget>();
        target->inRaceFinished = finishedAt[i] >= 0.0f;
        target->inRaceFinishTime = finishedAt[i];
        target->levelStartToFinishProgress = came[i];
        shared.opponentsNames.push_back("O" + std::to_string(i));
        // Each opponent gets its own model, 10 + i, so O1 carries 11 and the check on the first
        // row can tell that names and models moved together.
        shared.opponentsSpheres.push_back(static_cast<VessaSphereModels>(10 + i));
        shared.opponentsVessaTargets.push_back(target);
    }
    const std::string player = shared.economy->GetPlayerName();
    for (const auto& [place, expected] :
         {std::pair{5, std::vector<std::string>{"O1", "O2", "O0", "O3", player, "O4", "O6", "O5", "O7"}},
          std::pair{1, std::vector<std::string>{player, "O1", "O2", "O0", "O3", "O4", "O6", "O5", "O7"}},
          std::pair{9, std::vector<std::string>{"O1", "O2", "O0", "O3", "O4", "O6", "O5", "O7", player}}}) {
        const MediatorGameFinishRaces::Racers racers = MediatorGameFinishRaces::RacersByFinish(shared, place);
        EXPECT_EQ(racers.names, expected) << "in place " << place;
        ASSERT_EQ(racers.spheres.size(), 9U);
        EXPECT_EQ(racers.spheres[static_cast<std::size_t>(place - 1)], shared.economy->GetSelectedSphere());
        EXPECT_EQ(racers.spheres[0], place == 1 ? shared.economy->GetSelectedSphere() : VessaSphereModels{11});
    }
}

}  // namespace
}  // namespace Vessa
