/*
 * Checks what the notifications controller does as the app goes to the background and returns: the
 * reminders it keeps in notifications.json and the coins it counts for the time away. Both tests
 * build the component from JSON, call Init, then switch SetInBackground and read the result.
 */
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "flow/notifications/NotificationsController.h"
#include "foundation/storage/UserPrefs.h"
#include "progress/seasons/SeasonDetails.h"
#include "services/PublisherFixture.h"

namespace {

using namespace Vessa;
using Engine::Application::SetInBackground;
using NotificationsControllerTest = PublisherFixture;

TEST_F(NotificationsControllerTest, LeavingSchedulesTheRemindersAndReturningCancelsThem) {
    const auto scheduled = [&] { return Engine::Json::Parse(ReadDataFile("notifications.json"))["scheduled"]; };
    Build(R"({"NotificationsController": {}})").GetComponent<NotificationsController>()->Init();
    EXPECT_EQ(
        UserPrefs::GetString("NOTIF_DATA"),
        R"({"iosDeviceToken":"","androidDeviceToken":"","didRequestAuthorisation":true,"hasAuthorisation":true})");

    SetInBackground(true);
    EXPECT_EQ(scheduled().Size(), 3U);
    // 258'300 s is 71 h 45 min, a quarter of an hour short of three days.
    EXPECT_EQ(scheduled()["66602"]["fireTime"],
              (Engine::Clock::Now() + Engine::TimeSpan::FromSeconds(258'300)).ToIsoString());
    SetInBackground(false);
    EXPECT_EQ(scheduled().Size(), 0U);

    // An open season adds a fourth reminder to the three above.
    SeasonDetails halloween;
    halloween.seasonID = SeasonID::Halloween_2024;
    SeasonDetails::DebugOverride(halloween, SeasonStatus::Open);
    SetInBackground(true);
    EXPECT_EQ(scheduled().Size(), 4U);
}

TEST_F(NotificationsControllerTest, TimeAwayIsWorthCoinsThatLevelOffWithinAWeek) {
    const auto controller = Build(R"({"NotificationsController": {}})").GetComponent<NotificationsController>();
    EXPECT_EQ(controller->GetCurrentOfflineEarningsForLevel(1), 0) << "nothing before notifications were asked for";
    controller->Init();
    // 300 s is the first time that pays; 604'800 s, seven days, gives the most, and one second
    // more drops to 300.
    for (const auto& [seconds, coins] :
         {std::pair{299, 0}, {300, 27}, {86'400, 549}, {302'400, 1506}, {604'800, 2000}, {604'801, 300}}) {
        SetInBackground(true);
        Engine::Time::Skip(seconds);
        // Read before the return; each pass counts from its own leaving, not from the sum of all
        // skips.
        EXPECT_EQ(controller->GetCurrentOfflineEarningsForLevel(1), coins) << seconds;
        SetInBackground(false);
    }
}

}  // namespace
