/*
 * Schedules local reminders when the app is paused and withdraws them when it resumes, so they
 * come up only while the player is away. `Init` loads the stored record, notes the permission on
 * the first run, clears what an earlier session left and registers the channel. The reminders have
 * fixed IDs, which lets one session cancel what another scheduled.
 */
#include "flow/notifications/NotificationsController.h"

#include "engine/animation/Ease.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/session/SessionManager.h"
#include "foundation/storage/StoredRecord.h"
#include "foundation/util/Utils.h"
#include "progress/seasons/SeasonDetails.h"
#include "services/OutsideServices.h"
#include "services/notifications/NotificationCenter.h"

namespace Vessa {
namespace {

struct Reminder {
    int id;
    double delayHours;
    const char* text;
};

constexpr const char* channelID = "Tarvik2";
constexpr int defaultImportance = 3;

// Each comes a quarter of an hour before the time of day at which the player last played.
constexpr std::array reminders{
    Reminder{66601, 23.75, "Come back to claim your rewards! 🎁🎁🎁"},
    Reminder{66602, 71.75, "Let's roll! 🎱"},
    Reminder{66603, 167.75, "You can unlock a new sphere! 🧶🎱⚽🏀🏉"},
};

// Due an hour before the first regular reminder, 22.75 against 23.75 hours, so the two do not
// arrive together.
constexpr int halloweenID = 66604;
constexpr double halloweenDelayHours = 22.75;
constexpr std::array halloweenTexts{"We miss you! 🎃🎃", "💀 Ready for an Epic race? 1..2..3 go! 💀",
                                    "⚰️ It’s Halloween, come and play! ⚰️"};

NotificationCenter& Center() {
    return *OutsideServices::Get().notifications;
}

void Schedule(const Reminder& reminder) {
    // The delay runs from the moment of the pause: leaving at 18:00 puts the 23.75 hour reminder
    // at 17:45 the next day.
    Center().Send({.id = reminder.id,
                   .channel = channelID,
                   .title = "Pellmoor",
                   .text = reminder.text,
                   .smallIcon = "icon_small",
                   .largeIcon = "icon_large",
                   .fireTime = Engine::Clock::Now() + Engine::TimeSpan::FromHours(reminder.delayHours)});
}

void ScheduleReminders() {
    for (const Reminder& reminder : reminders) Schedule(reminder);
    if (SeasonDetails::IsHalloween())
        Schedule({halloweenID, halloweenDelayHours, TelvaneX::Utils::RandomFromArray(halloweenTexts)});
}

void CancelReminders() {
    for (const Reminder& reminder : reminders) Center().Cancel(reminder.id);
    // Cancelled whatever the season, as it may have been scheduled before Halloween ended.
    Center().Cancel(halloweenID);
}

}  // namespace

REGISTER_COMPONENT(NotificationsController);

void NotificationsController::NotificationsData::Describe(Engine::Fields& fields) {
    fields("iosDeviceToken", iosDeviceToken)("androidDeviceToken", androidDeviceToken);
    fields("didRequestAuthorisation", didRequestAuthorisation)("hasAuthorisation", hasAuthorisation);
}

Engine::Ref<NotificationsController> NotificationsController::Create() {
    const auto controller = ResourceHandler::CreateComponent<NotificationsController>("Notifications Controller");
    controller->Init();
    return controller;
}

void NotificationsController::Init() {
    // `std::exchange` sets the flag and returns its old value, so a second call leaves here.
    if (std::exchange(didInit, true)) return;
    // Must come before the request, which relies on the loaded flag to tell whether it has already
    // been made.
    UserPrefs::LoadRecord(NotificationsData::ppKey, persistentData);
    RequestAutorization();
    if (HasAuthorisation()) CancelReminders();
    Center().RegisterChannel(
        {.id = channelID, .name = channelID, .description = "Generic notifications", .importance = defaultImportance});
}

void NotificationsController::RequestAutorization() {
    // Only the first request writes the record; later ones keep the stored answer.
    if (std::exchange(persistentData.didRequestAuthorisation, true)) return;
    persistentData.hasAuthorisation = true;
    UserPrefs::SaveRecord(NotificationsData::ppKey, persistentData);
}

void NotificationsController::OnApplicationPause(bool paused) {
    if (HasAuthorisation()) paused ? ScheduleReminders() : CancelReminders();
}

// Grows quickly at first and then flattens. An absence of 3.5 days is half the longest, which
// OutQuad eases to 0.75, giving 25 + 0.75 * 1975 = 1506.25, rounded to 1506. Under five minutes
// gives 0, and beyond seven days the amount drops to a flat 300.
int NotificationsController::GetCurrentOfflineEarningsForLevel(int /*currentLevel*/) const {
    constexpr float shortestAbsence = 5 * 60;           // s
    constexpr float longestAbsence = 7 * 24 * 60 * 60;  // s
    constexpr float leastCoins = 25.0f;
    constexpr float mostCoins = 2000.0f;
    constexpr int coinsAfterLongerAbsence = 300;

    if (!DidRequestAuthorisation()) return 0;
    const float absence = Telvane::SessionManager::Instance()->TimeSinceQuit();
    if (absence < shortestAbsence) return 0;
    if (absence > longestAbsence) return coinsAfterLongerAbsence;
    return Math::RoundToInt(
        std::lerp(leastCoins, mostCoins, Engine::Eased(Engine::Ease::OutQuad, absence / longestAbsence)));
}

}  // namespace Vessa
