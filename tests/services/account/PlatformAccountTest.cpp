/*
 * Drives the link between the player, the platform account and the leaderboard through its states:
 * not connected, connecting and connected. Some tests use the local services as they come, others
 * put in a platform that stays silent until the test raises its events or answers a report. Each
 * start binds the player, brings up the publisher and then reports that consent is finished. Once
 * connected, the completed levels are reported as a score and a made-up player name may be
 * replaced.
 */
#include "engine/device/Application.h"
#include "services/OutsideServices.h"
#include "services/PublisherFixture.h"
#include "services/account/AccountSdk.h"
#include "services/account/GamesService.h"
#include "services/account/LevelReporter.h"
#include "services/account/PlatformAccount.h"

namespace {

using namespace Vessa;
using namespace Vessa::PlatformAccount;
using enum ConnectionState;
using testing::ElementsAre;

struct Player final : AccountHolder {
    int GetLastUnlockedLevel() const override { return level; }
    std::string GetPlayerName() const override { return name; }
    void SetPlayerName(const std::string& playerName) override { name = playerName; }

    // The last unlocked level is not completed yet, so connecting reports 11 - 1 = 10.
    // ReportLevel, in contrast, sends its number as it is.
    int level = 11;
    // Player with five digits counts as a made-up name, which is why connecting may replace it.
    std::string name = "Player12345";
};

/// A platform that answers only when the test makes it.
struct SlowPlatform final : AccountSdk, GamesService {
    bool IsPlatformAuthenticated() const override { return isLinked; }
    // Only counts the request. Without an answer the connection stays open until the test raises
    // an event or the wait runs out.
    void ConnectPlatform() override { ++attempts; }
    void SwitchToLinkedPlayer() override {}
    std::string ProviderName() const override { return "Slow"; }
    bool IsAuthenticated() const override { return signedIn; }
    void Authenticate(Engine::Action<bool>) override {}
    // Holds a tab and a symbol outside the letters on purpose, to show that the name is cleaned
    // before the player gets it.
    std::string GetUserDisplayName() const override { return "Zo\u00EB\t\U0001F3B1"; }
    std::string GetUserId() const override { return "7"; }
    void LoadOwnScore(const std::string&, Engine::Action<const OwnScore&>) override {}
    void ShowLeaderboard(const std::string&) override {}
    void ReportScore(std::int64_t score, const std::string&, Engine::Action<bool> onCompleted) override {
        scores.push_back(score);
        // Kept and not called, so the report stays under way until the test answers. A later
        // report replaces the stored answer.
        answer = onCompleted;
    }

    bool signedIn = true;
    bool isLinked = false;
    int attempts = 0;
    std::vector<std::int64_t> scores;
    Engine::Action<bool> answer;
};

class PlatformAccountTest : public PublisherFixture {
protected:
    void Start() {
        Bind(player);
        StartPublisher();
        NotifyConsentFinished();
    }

    // One object plays both the account and the games service, and it must be in place before
    // Start. OutsideServices shares its ownership, so the returned reference outlives this
    // function.
    SlowPlatform& StartOnSlowPlatform() {
        const auto platform = std::make_shared<SlowPlatform>();
        OutsideServices::Get().account = platform;
        OutsideServices::Get().games = platform;
        Start();
        return *platform;
    }

    // The handler must run within ShowLeaderboard, because the score is returned right after it. A
    // result of -1 means that no rows came.
    std::int64_t ScoreOnTheLeaderboard() {
        std::int64_t score = -1;
        const Engine::Owner viewer;
        OutsideServices::Get().games->OnShowLeaderboard.Add(viewer,
                                                            [&](const auto& rows) { score = rows.at(0).score; });
        ShowLeaderboard();
        return score;
    }

    Player player;
};

TEST_F(PlatformAccountTest, ConnectingPutsTheCompletedLevelsOnTheLocalLeaderboardUntilOneJumps) {
    Start();
    EXPECT_EQ(GetStatus().state, NotConnected);
    Connect();
    EXPECT_EQ(GetStatus().state, Connecting);
    RunSeconds(1.0f);
    EXPECT_EQ(ScoreOnTheLeaderboard(), 10);
    EXPECT_FALSE(IsDefaultPlayerName(player.name));
    ReportLevel(15);

    Restart();
    LoadServices();
    Start();
    // The restart has thrown away the services but not the saved score. The player still stands at
    // level 11, and the 10 this would give must not pull the 15 down.
    EXPECT_EQ(ScoreOnTheLeaderboard(), 15);
    // The rise from 10 to 15 was accepted, but this one of six levels is refused with a warning.
    // From then on nothing is sent, not even 16, and the refusal outlasts a restart.
    ReportLevel(21);
    EXPECT_TRUE(TookWarning("level jump 15 -> 21"));
    ReportLevel(16);
    EXPECT_EQ(ScoreOnTheLeaderboard(), 15);

    Restart();
    LoadServices();
    Start();
    EXPECT_EQ(Reporter().LastReportedLevel(), 15) << "what was sent shows, though nothing is sent any more";
}

TEST_F(PlatformAccountTest, AnEarlyFailureIsRetriedOnceAndSilenceTimesOut) {
    SlowPlatform& platform = StartOnSlowPlatform();
    platform.OnAuthFailed(AccountSdk::AuthError::NotInitialized);
    // The failure is hidden behind a retry, so the state is still Connecting. The platform never
    // answers, and the wait runs out between 22 and 24 seconds.
    RunSeconds(22.0f);
    EXPECT_EQ(GetStatus().state, Connecting);
    RunSeconds(2.0f);
    EXPECT_EQ(GetStatus().state, NotConnected);
    platform.OnAuthFailed(AccountSdk::AuthError::NotInitialized);
    RunSeconds(4.0f);
    // The one attempt is the retry after the first failure; the same failure a second time starts
    // no other.
    EXPECT_EQ(platform.attempts, 1);
}

TEST_F(PlatformAccountTest, ALinkConflictCountsAsConnectedAndLendsACleanedName) {
    SlowPlatform& platform = StartOnSlowPlatform();
    platform.OnLinkConflict();
    EXPECT_EQ(GetStatus().state, Connected);
    EXPECT_EQ(player.name, "Zo\u00EB");
    platform.isLinked = true;
    platform.OnAuthSuccess("7");
    EXPECT_THAT(DebugLine(), testing::EndsWith("conflict=False switch=ok 7"));
}

TEST_F(PlatformAccountTest, APlayerWhoSignedInElsewhereIsConnectedOnComingBackToTheWindow) {
    const auto platform = std::make_shared<SlowPlatform>();
    platform->signedIn = false;
    OutsideServices::Get().account = platform;
    OutsideServices::Get().games = platform;
    Start();
    EXPECT_EQ(GetStatus().state, NotConnected);
    // The sign-in happens while nobody is told of it. Losing and regaining focus makes the state
    // be checked again, and zero attempts show that it was found, not requested.
    platform->signedIn = platform->isLinked = true;
    Engine::Application::OnFocus(false);
    Engine::Application::OnFocus(true);
    EXPECT_EQ(GetStatus().state, Connected);
    EXPECT_EQ(platform->attempts, 0);
}

TEST_F(PlatformAccountTest, LevelsThatComeDuringAReportCollapseIntoTheHighest) {
    SlowPlatform& platform = StartOnSlowPlatform();
    platform.OnLinkConflict();
    // The 10 sent on connecting is still unanswered, so these three wait. The first answer
    // releases only the highest, 13; the second refuses it, so the last reported level stays 10.
    for (const int level : {11, 13, 12}) ReportLevel(level);
    platform.answer(true);
    platform.answer(false);
    EXPECT_THAT(platform.scores, ElementsAre(10, 13));
    EXPECT_EQ(Reporter().lastSubmitResult, "failed: ReportScore false");
    EXPECT_EQ(Reporter().LastReportedLevel(), 10);
}

TEST_F(PlatformAccountTest, OnlyMadeUpNamesAreDefault) {
    for (const char* name : {"", " Player ", "Player54321", "Guest"}) EXPECT_TRUE(IsDefaultPlayerName(name)) << name;
    // Near misses: too few digits, a letter after the digits, and a plain name. Spaces around a
    // name are ignored, as " Player " above shows.
    for (const char* name : {"Player123", "Player1234x", "Ada"}) EXPECT_FALSE(IsDefaultPlayerName(name)) << name;
}

}  // namespace
