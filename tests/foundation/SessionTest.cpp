/*
 * Drives the session manager, connection check, deep links and frame counter through a simulated
 * application whose clock, background state and reachability the tests set directly. Time passes
 * either by running frames, which counts as play, or by skipping the clock, which stands for time
 * away. Several tests depend on what happens at the moment of leaving or returning, so the order
 * of background switches and clock skips matters.
 */
#include "engine/device/Application.h"
#include "foundation/device/DeepLinkingHandler.h"
#include "foundation/device/InternetConnection.h"
#include "foundation/scene/FPSCounter.h"
#include "foundation/session/SessionManager.h"
#include "foundation/storage/FileHandler.h"
#include "foundation/storage/UserPrefs.h"
#include "support/EngineTest.h"

namespace Application = Engine::Application;
using Telvane::InternetConnection;
using Telvane::SessionManager;
using enum Telvane::GameSessionStatus;

struct SessionTest : EngineTest {
    static void StayAway(double seconds) {
        Application::SetInBackground(true);
        // The clock moves between the two switches, so the whole skip counts as time in the
        // background.
        Engine::Time::Skip(seconds);
        Application::SetInBackground(false);
    }

    Engine::Ref<SessionManager> session = ResourceHandler::LoadSessionManager();
};

TEST_F(SessionTest, KeepsATrailOfTheLastTenStatuses) {
    std::string trail;
    SessionManager::OnStatusTrailChanged.Add(*this, [&](const std::string& text) { trail = text; });
    // The repeated Menu adds no entry, which leaves RVAd<-LevelPlay<-Menu.
    for (const auto status : {Menu, Menu, LevelPlay, RVAd}) session->SetSessionStatus(status);
    // A return counts only when it names the current status. IntAd is not current and is ignored,
    // RVAd leads back to LevelPlay, and the third call changes nothing because the previous status
    // is now ReturnedFromPrevious.
    for (const auto from : {IntAd, RVAd, LevelPlay}) session->ReturnToPreviousSessionStatusFrom(from);
    EXPECT_EQ(trail, "LevelPlay<-RVAd<-LevelPlay<-Menu");
    EXPECT_EQ(session->PreviousSessionStatus(), ReturnedFromPrevious);

    session->SetSessionStatus(GameCenter);
    // Coming back from the background while in GameCenter restores the status held before it.
    StayAway(1);
    EXPECT_EQ(session->CurrentSessionStatus(), LevelPlay);

    // The trail held four entries, then GameCenter and LevelPlay made six. Five more make eleven,
    // so the oldest Menu drops off.
    for (const auto status : {Menu, Garage, Menu, Worlds, Loading}) session->SetSessionStatus(status);
    EXPECT_EQ(trail, "Loading<-Worlds<-Menu<-Garage<-Menu<-LevelPlay<-GameCenter<-LevelPlay<-RVAd<-LevelPlay");
}

TEST_F(SessionTest, TenMinutesAwayBeginANewSession) {
    RunSeconds(2);
    // One second short of the ten-minute limit: the session goes on and its play time stays at 2.
    StayAway(599);
    EXPECT_NEAR(session->CurrentSessionPlayTime(), 2, 0.1);
    EXPECT_NEAR(session->TimeSpentInBackground(), 599, 0.1);
    EXPECT_TRUE(session->IsFirstSessionSinceAppStart());

    StayAway(601);
    EXPECT_EQ(session->CurrentSessionPlayTime(), 0);
    EXPECT_FALSE(session->IsFirstSessionSinceAppStart());
}

TEST_F(SessionTest, GoingAwayReachesTheDiskAndIsNotPlayTime) {
    // The listener's value must be in the file afterwards, so listeners have to run before the
    // preferences are written.
    SessionManager::OnApplicationEnteredBackground.Add(*this, [](auto) { UserPrefs::SetInt("savedByListener", 1); });
    session->SetSessionStatus(Garage);
    RunSeconds(2);
    Application::SetInBackground(true);
    EXPECT_THAT(*Vessa::FileHandler::LoadFile(DataPath(), "settings.json"), testing::HasSubstr("savedByListener"));
    // These 500 seconds pass in the background, and the total read after the restart is still 2.
    Engine::Time::Skip(500);

    Restart();
    EXPECT_FALSE(SessionManager::Instance());
    ResourceHandler::LoadSessionManager();
    EXPECT_NEAR(SessionManager::Instance()->TotalPlayTime(), 2, 0.1);
    EXPECT_EQ(SessionManager::Instance()->PreviousSessionStatus(), Garage);
}

TEST_F(SessionTest, TheConnectionIsCheckedEveryTenSecondsAndOnReturning) {
    EXPECT_FALSE(InternetConnection::IsInternetReachable());
    RunFrames(3);
    EXPECT_TRUE(InternetConnection::IsInternetReachable() && InternetConnection::IsOnline());

    Application::Current().internetAnswers = false;
    // The old answer still stands 11.5 seconds on and the failed one shows at 12.5, so a result
    // arrives somewhat later than the ten-second interval alone suggests.
    RunSeconds(11.5f);
    EXPECT_TRUE(InternetConnection::IsOnline());
    RunSeconds(1);
    EXPECT_TRUE(InternetConnection::IsInternetReachable() && !InternetConnection::IsOnline());

    Application::Current().reachability = Application::Reachability::NotReachable;
    // An absence of zero seconds is enough: returning itself triggers the check, without waiting
    // for the interval.
    StayAway(0);
    RunFrames();
    EXPECT_FALSE(InternetConnection::IsInternetReachable());
}

TEST_F(SessionTest, OnlyKnownLinksRaiseTheEventAndOnlyOnce) {
    using Param = DeepLinkingHandler::Param;
    std::vector<Param> heard;
    DeepLinkingHandler::OnDeepLinkActivated.Add(*this, [&](Param parameter) { heard.push_back(parameter); });
    Application::Current().launchLink = "vessa://open?earthday";
    Build(R"({"DeepLinkingHandler": {}})");
    // The second handler must not raise the launch link again, and with two handlers alive each
    // later link must still be heard once.
    Build(R"({"DeepLinkingHandler": {}})");
    // Only the text between the first and second question mark counts, and case matters:
    // "season?more" gives season, "Season" is unknown, and a link without a parameter is an error.
    for (const char* link : {"vessa://open?season?more", "vessa://open?Season", "vessa://open"})
        Application::OnDeepLink(link);

    EXPECT_THAT(heard, testing::ElementsAre(Param::earthday, Param::season));
    EXPECT_TRUE(TookWarning("parameter unknown"));
    EXPECT_TRUE(TookError("error extracting parameter"));
}

TEST_F(SessionTest, TheFrameRateNeedsAWholeIntervalAndStopsAtTheTarget) {
    Application::Current().targetFrameRate = 30;
    FPSCounter::Instance().SetActive(true);
    RunSeconds(2.9f);
    EXPECT_FALSE(FPSCounter::Instance().HasFps());
    RunSeconds(0.2f);
    EXPECT_EQ(FPSCounter::Instance().GetFps(), 30);
    // Time away would spoil the average, so the counter drops its figure and needs a new full
    // interval.
    StayAway(1);
    EXPECT_FALSE(FPSCounter::Instance().HasFps());
}
