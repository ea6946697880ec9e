/*
 * Checks the services around the publisher: readiness, remote settings, ad intervals, crash
 * context, log files and the review prompt. Settings are read from a file in the data folder, so a
 * test that changes them restarts the engine with the new file in place. The outcome is then read
 * from the services, the files they wrote and the warnings they logged.
 */
#include <filesystem>

#include "engine/device/Application.h"
#include "engine/storage/SettingsStore.h"
#include "foundation/storage/UserPrefs.h"
#include "services/DataFile.h"
#include "services/PublisherFixture.h"
#include "services/ads/HalcynInterstitialTimeManager.h"
#include "services/crash/CrashReportWrapper.h"
#include "services/publisher/AskForReview.h"

namespace {

using namespace Vessa;
using Telvane::AdPlacement;
using testing::HasSubstr;

class PublisherTest : public PublisherFixture {
protected:
    // The file is written while the engine is down, so the services loaded afterwards find it.
    void RestartWith(std::string_view remoteConfig) {
        Restart([&] { WriteDataFile("remote-config.json", remoteConfig); });
        LoadServices();
    }
};

TEST_F(PublisherTest, ReportsReadyOnceAndOnlyAfterInit) {
    int readies = 0;
    RunSeconds(1.0f);
    HalcynController::Instance()->Init({*this, [&] { ++readies; }});
    // The report comes from a later frame, not from within Init.
    EXPECT_EQ(readies, 0);
    RunSeconds(1.0f);
    EXPECT_EQ(readies, 1);
}

TEST_F(PublisherTest, ADebugValueBeatsTheFileWhichBeatsTheDefault) {
    // "soon" is not a number, so that value alone falls back to its default, with a warning, while
    // the 7 beside it is used.
    RestartWith(R"({"WeekendEvent": 7, "INT_StartLevel": "soon"})");
    EXPECT_EQ(HalcynController::GetWeekendEvent(), 7);
    EXPECT_EQ(HalcynController::Get_INT_StartLevel(), 0);
    EXPECT_TRUE(TookWarning("INT_StartLevel"));
    HalcynController::DebugSetConfigValue("WeekendEvent", 9);
    EXPECT_EQ(HalcynController::GetWeekendEvent(), 9);

    // The closing brace is missing, so nothing in the file is used, not even the readable 4.
    RestartWith(R"({"INT_StartLevel": 4)");
    EXPECT_EQ(HalcynController::Get_INT_StartLevel(), 0);
    EXPECT_TRUE(TookWarning("remote-config.json"));
}

// Each pair gives a level and the seconds that apply from it on. Here 3:10 and 5:30 are read,
// spaces and plus sign included; the 8 has no seconds and ends the reading, so level 9 keeps 30
// and never gets 99. Level 2 lies before the first pair and takes its 10, while level 1 is below
// the start level and gets INT_MAX, as does a placement whose start level is -1.
TEST_F(PublisherTest, InterstitialIntervalsAreReadUpToTheFirstBadPair) {
    RestartWith(R"({"INT_IntervalSeconds": "3:10, +5 : 30,8,9:99", "INT_DelaySeconds": "", "INT_StartLevel": 2,
                    "INT_BallFallStartLevel": -1})");
    const HalcynInterstitialTimeManager times;
    for (const auto& [level, seconds] : {std::pair{1, INT_MAX}, {2, 10}, {4, 10}, {5, 30}, {9, 30}}) {
        EXPECT_EQ(times.GetInterstitialInterval(level, AdPlacement::Int_Idle), seconds) << level;
    }
    EXPECT_EQ(times.GetInterstitialInterval(9, AdPlacement::Int_BallFall), INT_MAX);
    EXPECT_EQ(times.GetInterstitialDelay(9), 0);
}

TEST_F(PublisherTest, CrashContextIsKeptOnlyOnceThePublisherIsReady) {
    CrashReportWrapper::LogBreadcrumb("too early");
    StartPublisher();
    Telvane::SessionManager::Instance()->SetSessionStatus(Telvane::GameSessionStatus::Menu);
    Engine::Application::SetInBackground(true);
    EXPECT_THAT(ReadDataFile("breadcrumbs.log"), AllOf(HasSubstr("APP/Pause True"), Not(HasSubstr("too early"))));
    EXPECT_THAT(ReadDataFile("crash-keys.json"), HasSubstr(R"("SessionStatus": "Menu)"));
}

// The limit of 12 counts the line ends. "one" and "two" take 8, so "three" with its 6 starts a new
// file; "four" brings that to 11, and "five" starts another. Just one old file is kept, so the
// first two lines are gone.
TEST_F(PublisherTest, ALogStartsAgainWhenItIsFull) {
    DataFile log("log");
    for (const char* line : {"one", "two", "three", "four", "five"}) log.AppendLine(line, 12);
    EXPECT_EQ(ReadDataFile("log.old"), "three\nfour\n");
    EXPECT_EQ(ReadDataFile("log"), "five\n");
}

TEST_F(PublisherTest, AFileThatCannotBeWrittenIsNamedOnceUntilItIsWrittenAgain) {
    // A full disk, for these files alone: what is written to the links goes nowhere.
    const auto fill = [this](const std::string& name) {
        // The old file has to go first, as a link can't be created over an existing name.
        std::filesystem::remove(DataPath() + "/" + name);
        std::filesystem::create_symlink("/dev/full", DataPath() + "/" + name);
    };
    fill("events.log");
    DataFile log("events.log");
    log.AppendLine("one", 100);
    EXPECT_TRUE(TookWarning("Cannot save " + DataPath() + "/events.log: No space left"));
    log.AppendLine("two", 100);
    // Another file of the folder that fails for the same reason, or another handle on the same file, has nothing
    // new to say.
    fill("table.json.new");
    EXPECT_FALSE(DataFile("table.json").Write(Engine::Json::Object()));
    DataFile("events.log").AppendLine("three", 100);
    EXPECT_FALSE(TookWarning("Cannot save"));

    // Written once, the next failure of the file is said again.
    std::filesystem::remove(DataPath() + "/events.log");
    log.AppendLine("four", 100);
    EXPECT_EQ(ReadDataFile("events.log"), "four\n");
    fill("events.log");
    log.AppendLine("five", 100);
    EXPECT_TRUE(TookWarning("/events.log: No space left"));

    // The player's own save is worth more than a warning, and is named in a folder named already.
    fill("settings.new.json");
    // The save also goes through a second file, yet the message names the real one. It is logged
    // as an error, so it must be taken for the test to pass.
    Engine::SettingsStore::SetInt("coins", 7);
    EXPECT_FALSE(Engine::SettingsStore::Flush());
    EXPECT_TRUE(TookError("Cannot save " + DataPath() + "/settings.json: No space left"));
}

TEST_F(PublisherTest, AReviewIsAskedForOncePerVersionOfTheGame) {
    EXPECT_EQ(AskForReview::GetCountAskForReview(), 0);
    AskForReview::UpdateCountAskForReview();
    AskForReview::UpdateCountAskForReview();
    EXPECT_EQ(AskForReview::GetCountAskForReview(), 2);

    // Any version other than the running one stands for an update.
    UserPrefs::SetString("AFRVersion", "0.0.1");
    EXPECT_FALSE(AskForReview::GetHasSeenAskForReview()) << "an update asks again";
    AskForReview::SetHasSeenAskForReview();
    EXPECT_TRUE(AskForReview::GetHasSeenAskForReview());
    // One rather than three: the two counted before the version changed are not carried over.
    EXPECT_EQ(AskForReview::GetCountAskForReview(), 1);
}

}  // namespace
