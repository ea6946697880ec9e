/*
 * Plays the goal-ball match from the search for an opponent to its finish, with goals raised
 * through GoalCollider instead of a rolling ball. The fixture's constructor enters the mode and
 * stops while the search shows; StartMatch then waits for the first round. Each goal opens a
 * pause, after which the round's end leads to a new countdown or to the finish. Several tests act
 * inside that pause or after the match is over, then run past the pause to show that nothing
 * starts late. The others cover what a win pays, with and without a mission.
 */
#include "engine/core/Time.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/finish/ScreenFinishMission.h"
#include "flow/finish/ScreenFinishPVP.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/modes/ScreenPVPStart.h"
#include "flow/modes/StateGameGoalBall.h"
#include "flow/run/GameStartCountdown.h"
#include "flow/run/ScreenPause.h"
#include "flow/support/LoadedGameTest.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/GameConfig.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/opponents/GoalCollider.h"
#include "gameplay/opponents/PVPBall.h"
#include "gameplay/opponents/PhysicalOpponent.h"
#include "progress/economy/Economy.h"
#include "progress/missions/Mission.h"
#include "services/publisher/HalcynController.h"

namespace Vessa {
namespace {

using Phase = StateGameBase::GameState;

// The z coordinate decides who scores: 17.1 counts for the player and -17.1 for the opponent,
// while a goal at 5.0 counts for neither.
const Vector3 playerScores{0.0f, 1.5f, 17.1f};
const Vector3 opponentScores{0.0f, 1.5f, -17.1f};

/// The game with the goal-ball match entered from home and its search for an opponent begun.
class StateGameGoalBallTest : public LoadedGameTest {
protected:
    StateGameGoalBallTest() {
        LoadLevel(1);
        match = std::make_shared<StateGameGoalBall>(machine, shared);
        machine.AddState(match);
        machine.ChangeState<StateGameGoalBall>();
        // The constructor returns with the search still running, which is the state that the test
        // of a quit during the search needs.
        EXPECT_TRUE(PlayUntil([&] { return match->StartScreen()->isVisible; }, 5.0f));
    }

    /// The opponent found and the first round under way.
    void StartMatch() {
        // The limit has to cover the rest of the search and the countdown after it. A failed
        // assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(PlayUntil([&] { return match->Phase() == Phase::runInProgress; }, 8.0f));
    }

    bool PlayUntil(const std::function<bool()>& done, float seconds) {
        return RunUntil(
            [&] {
                machine.Update();
                return done();
            },
            seconds);
    }
    // The condition never holds, so the frames run for the full time and the result says nothing.
    void Play(float seconds) {
        PlayUntil([] { return false; }, seconds);
    }

    [[nodiscard]] int PlayerGoals() const { return match->Player().VessaTarget->playerScore; }
    [[nodiscard]] int OpponentGoals() const { return match->Opponent().VessaTarget->playerScore; }
    [[nodiscard]] bool CountdownShows() const { return shared.ui->gameStartCountdown->Object().IsActiveSelf(); }

    /// A goal, and the round that it ends: back in play after the short countdown, or the finish.
    void Score(const Vector3& goal) {
        GoalCollider::OnGoal(goal);
        // The goal stays in progress for the whole pause, so the wait is tied to the mode's own
        // constant with half a second to spare.
        ASSERT_TRUE(PlayUntil([&] { return !match->GoalInProgress(); }, StateGameGoalBall::goalPause + 0.5f));
        // The result is not checked: after the deciding goal there is no countdown, and the wait
        // is over as soon as it looks.
        PlayUntil([&] { return match->Phase() != Phase::countdown; }, 2.0f);
    }

    std::shared_ptr<StateGameGoalBall> match;
};

TEST_F(StateGameGoalBallTest, ThreeTwoIsAWinAndAGoalAfterTheEndStartsNoRound) {
    StartMatch();
    EXPECT_TRUE(GameConfig::isPVPGame);
    ASSERT_TRUE(PVPBall::instance);
    ASSERT_TRUE(match->Opponent().PhysicalOpponent);
    // Read before the match because a win raises it by one, up to 4: from 2 it goes to 3, and from
    // 4 it stays at 4.
    const int difficulty = shared.economy->GetPVPDifficulty();
    for (const Vector3& goal : {playerScores, opponentScores, playerScores, opponentScores}) Score(goal);
    EXPECT_EQ(PlayerGoals(), 2);
    EXPECT_EQ(OpponentGoals(), 2);
    EXPECT_EQ(match->Phase(), Phase::runInProgress);
    // A goal between the thresholds ends the round but scores for nobody.
    Score({0.0f, 1.5f, 5.0f});
    // The sum is still the 2 + 2 from before, so the round ended without a point to either side.
    EXPECT_EQ(PlayerGoals() + OpponentGoals(), 4);

    Score(playerScores);
    EXPECT_EQ(match->Phase(), Phase::runFinished);
    EXPECT_TRUE(match->FinishScreen()->isVisible);
    EXPECT_EQ(shared.economy->GetPVPDifficulty(), std::min(difficulty + 1, 4));
    EXPECT_EQ(match->Record().scorePlayer, 3);
    EXPECT_EQ(match->Record().scoreOpponent, 2);

    // The match is over, but the goal event can still be raised. Running a second past the pause
    // leaves time for a round's end to show itself if the goal had begun one.
    GoalCollider::OnGoal(opponentScores);
    Play(StateGameGoalBall::goalPause + 1.0f);
    EXPECT_EQ(OpponentGoals(), 2);
    EXPECT_EQ(match->Phase(), Phase::runFinished);
    EXPECT_FALSE(CountdownShows());
    EXPECT_TRUE(match->FinishScreen()->isVisible);
}

TEST_F(StateGameGoalBallTest, AsAProMissionsGameAWinCompletesTheMissionAndPaysNothing) {
    StartMatch();
    const auto mission = Mission::Create(MissionType::WinGoalBall, 1.0f);
    // The mission is set after the match has started, so the finish has to look at the shared
    // mission when the match ends and not rely on what it was at entry.
    shared.currentProMission = *mission;
    mission->SetActive(true);
    const int coins = shared.economy->GetCoins();
    for (int goal = 0; goal < StateGameGoalBall::goalsToWin; ++goal) Score(playerScores);
    EXPECT_TRUE(mission->IsCompleted());
    EXPECT_TRUE(shared.ui->screenFinishMission->isVisible);
    EXPECT_FALSE(match->FinishScreen()->isVisible);
    // Continuing from the mission's screen quits the match, which is why the phase is back at
    // preparing two frames later.
    shared.ui->screenFinishMission->OnButtonContinue();
    RunFrames(2);
    EXPECT_EQ(shared.economy->GetCoins(), coins);
    EXPECT_EQ(match->Phase(), Phase::preparing);
    // Cleared while the local mission still exists, so that the shared data does not refer to it
    // after the test.
    shared.currentProMission = nullptr;
    // Home, where the quit leads, is not in this test's machine.
    TookError("State not found");
}

TEST_F(StateGameGoalBallTest, AFallRespawnsWithoutCountingDeathsAndAClaimedDoublingIsReportedAsAPurchase) {
    EventAnalyticsController& analytics = EventAnalyticsController::Instance();
    // The analytics are set up and linked before the match starts, so that they are in place for
    // the claim that the test reads back from the data file.
    analytics.Init(shared);
    shared.eventAnalytics = analytics;
    StartMatch();
    shared.gameplay->SphereIsFallingForQuiteSomeTime();
    // The fall adds a respawn to the record but no death at the spawn point, and the match goes on
    // to be won.
    EXPECT_EQ(match->Record().respawns, 1);
    EXPECT_EQ(match->Record().currentSpawnpointDeaths, 0);

    for (int goal = 0; goal < StateGameGoalBall::goalsToWin; ++goal) Score(playerScores);
    ASSERT_TRUE(match->FinishScreen()->isVisible);
    // Taken once the finish shows and before the claim, so the change waited for below comes after
    // the claim.
    const int coins = shared.economy->GetCoins();
    match->ScreenFinish_Claim();
    ASSERT_TRUE(PlayUntil([&] { return shared.economy->GetCoins() != coins; }, 3.0f));
    // Opened at the claim and closed at its grant: a claim closed unopened is logged as an error.
    EXPECT_THAT(ReadDataFile("analytics.jsonl"), testing::HasSubstr(R"("offer_name":"earningsMultiplier")"));
    shared.eventAnalytics = nullptr;
}

TEST_F(StateGameGoalBallTest, AWinPaidInTrialTokensStaysUntilTheTrialsBarHasCountedThemIn) {
    HalcynController::DebugSetConfigValue(HalcynController::abDailyTrialsRetest, 4);
    // The config value is set through a static call and would carry over into other tests. The
    // destructor puts it back even when an assertion leaves the test early.
    const struct Restore {
        ~Restore() { HalcynController::DebugSetConfigValue(HalcynController::abDailyTrialsRetest, 0); }
    } restore;
    StartMatch();
    const int tokens = shared.economy->GetGMTokens();
    for (int goal = 0; goal < StateGameGoalBall::goalsToWin; ++goal) Score(playerScores);
    ASSERT_TRUE(match->FinishScreen()->isVisible);
    // Paid as the result shows, and not again by the press.
    EXPECT_EQ(shared.economy->GetGMTokens(), tokens + 300);
    match->ScreenFinish_Continue();
    EXPECT_EQ(shared.economy->GetGMTokens(), tokens + 300);
    // The bar counts for 1.3 s after a wait of as long, from 0.3 s after the press.
    Play(2.9f);
    // The 2.9 s played are the 0.3 s before the bar starts, its wait of 1.3 s and its count of 1.3
    // s. The match must still be there at that point and leave within the next second.
    EXPECT_NE(match->Phase(), Phase::preparing);
    EXPECT_TRUE(PlayUntil([&] { return match->Phase() == Phase::preparing; }, 1.0f));
}

TEST_F(StateGameGoalBallTest, APauseAfterAGoalHoldsTheRoundsEndUntilTheResume) {
    StartMatch();
    GoalCollider::OnGoal(opponentScores);
    // The pause comes while the goal's own pause is still running, so the round has not ended yet.
    match->GameUI_OnPause();
    EXPECT_TRUE(shared.ui->screenPause->isVisible);
    // The wait outlasts the goal's pause with the time scale at 0. The round's end falls due but
    // is held, and no countdown appears.
    Play(StateGameGoalBall::goalPause + 1.0f);
    EXPECT_TRUE(match->RoundEndHeld());
    EXPECT_FALSE(CountdownShows());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);

    match->ScreenPause_OnResume();
    // The resume releases the held end without another goal: the countdown shows, the time scale
    // is back at 1 and the hold is gone.
    ASSERT_TRUE(PlayUntil([&] { return CountdownShows(); }, 1.0f));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(match->RoundEndHeld());
    EXPECT_EQ(match->Phase(), Phase::countdown);
}

TEST_F(StateGameGoalBallTest, AQuitAfterAGoalCancelsTheRoundsEndAndTakesTheMatchAway) {
    StartMatch();
    GoalCollider::OnGoal(playerScores);
    // The quit falls between the goal and the round's end. Running past the pause then shows that
    // the pending end does not bring a countdown back.
    match->Quit();
    Play(StateGameGoalBall::goalPause + 1.0f);
    EXPECT_FALSE(PVPBall::instance);
    EXPECT_FALSE(match->Opponent().PhysicalOpponent);
    EXPECT_FALSE(CountdownShows());
    // The campaign's window is loaded again and the match asks for home, which this test's machine does not hold.
    EXPECT_TRUE(TookError("State not found"));
}

TEST_F(StateGameGoalBallTest, AQuitDuringTheSearchStartsNoMatchBehindIt) {
    const int played = shared.economy->GetPVPPlayCount();
    match->Quit();
    // Waiting a second longer than laterSearchMax gives the abandoned search time to run out. The
    // play count must stay as it was, so a search that was quit does not count as a match.
    Play(ScreenPVPStart::laterSearchMax + 1.0f);
    EXPECT_FALSE(CountdownShows());
    EXPECT_EQ(shared.economy->GetPVPPlayCount(), played);
    EXPECT_FALSE(PVPBall::instance);
    EXPECT_TRUE(TookError("State not found"));
}

}  // namespace
}  // namespace Vessa
