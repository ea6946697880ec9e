/*
 * Links the game to the publisher and answers reads of configuration values. Awake subscribes to
 * the publisher's readiness, Init starts the publisher or finds it running, and both ways end in
 * OnPublisherReady, which sets the flag, raises the event and runs the caller's callback. A
 * configuration read goes through ConfigValue, which looks for a debug override in the preferences
 * before it asks the publisher.
 */
#include "services/publisher/HalcynController.h"

#include <set>

#include "engine/animation/Tween.h"
#include "engine/runtime/PerRun.h"
#include "foundation/storage/UserPrefs.h"
#include "services/OutsideServices.h"
#include "services/account/PlatformAccount.h"
#include "services/crash/CrashReportWrapper.h"
#include "services/publisher/PublisherSdk.h"

namespace Vessa {
namespace {

PublisherSdk& Publisher() {
    return *OutsideServices::Get().publisher;
}

std::string DebugKey(std::string_view key) {
    return "debug" + std::string(key);
}

template <class T>
T RemoteValue(std::string_view key, T defaultValue) {
    try {
        return Engine::ValueOf(Publisher().GetRemoteValue(key), defaultValue);
    } catch (const Engine::DataError&) {
        // Values are read again and again, also while a warning is being reported.
        static std::set<std::string, std::less<>> reported;
        // The key is recorded before the warning is logged, so a read of the same key during
        // logging finds it there and does not warn again without end.
        if (reported.emplace(key).second)
            Engine::Log::Warning("The remote value \"{}\" is of the wrong type; using its default.", key);
        return defaultValue;
    }
}

// The override is found by its key, not its value: with a remote 3 and an override of 0, the
// result is 0. Without a controller even an override is ignored.
template <class T, class ReadPreference>
T ConfigValue(std::string_view key, T defaultValue, ReadPreference readPreference) {
    if (!HalcynController::Instance()) return defaultValue;
    const std::string debugKey = DebugKey(key);
    return UserPrefs::HasKey(debugKey) ? readPreference(debugKey, defaultValue) : RemoteValue(key, defaultValue);
}

}  // namespace

REGISTER_COMPONENT(HalcynController);

namespace {

// Lives apart from the preferences, so a withdrawal beats even a debug override of the event.
struct WeekendEventWithdrawal {
    bool withdrawn = false;
};

}  // namespace

int HalcynController::GetWeekendEvent() {
    if (Engine::PerRun<WeekendEventWithdrawal>().withdrawn) return 0;
    return GetConfigValue(keyWeekendEvent, keyDefaultWeekendEvent);
}

void HalcynController::DebugWithdrawWeekendEvent() {
    Engine::PerRun<WeekendEventWithdrawal>().withdrawn = true;
}

int HalcynController::GetConfigValue(std::string_view key, int defaultValue) {
    return ConfigValue(key, defaultValue, UserPrefs::GetInt);
}

float HalcynController::GetConfigValue(std::string_view key, float defaultValue) {
    return ConfigValue(key, defaultValue, UserPrefs::GetFloat);
}

bool HalcynController::GetConfigValue(std::string_view key, bool defaultValue) {
    return ConfigValue(key, defaultValue, UserPrefs::GetBool);
}

std::string HalcynController::GetConfigValue(std::string_view key, std::string_view defaultValue) {
    // The default is copied into a string so that T is std::string and the result owns its text.
    return ConfigValue(key, std::string(defaultValue), UserPrefs::GetString);
}

// Each setter stores before it raises the event, so a listener that reads the value again gets the
// new one.
void HalcynController::DebugSetConfigValue(std::string_view key, int value) {
    UserPrefs::SetInt(DebugKey(key), value);
    DebugConfigValueChanged();
}

void HalcynController::DebugSetConfigValue(std::string_view key, float value) {
    UserPrefs::SetFloat(DebugKey(key), value);
    DebugConfigValueChanged();
}

void HalcynController::DebugSetConfigValue(std::string_view key, bool value) {
    UserPrefs::SetBool(DebugKey(key), value);
    DebugConfigValueChanged();
}

void HalcynController::DebugSetConfigValue(std::string_view key, std::string_view value) {
    UserPrefs::SetString(DebugKey(key), value);
    DebugConfigValueChanged();
}

void HalcynController::Awake() {
    instance = this;
    Publisher().OnReady.Add(*this, &HalcynController::OnPublisherReady);
    CrashReportWrapper::FollowSession(*this);
}

void HalcynController::Init(Engine::Action<> whenLoaded) {
    // Stored first, because OnPublisherReady may run before this method returns.
    onLoaded = std::move(whenLoaded);
    if (ready) return onLoaded.CallOnce();
    PlatformAccount::Register();
    initialized = true;
    // The SDK starts once a process: a game that starts over, as after a reset of progress, finds it ready.
    if (Publisher().IsReady()) return OnPublisherReady();
    Publisher().Initialize();
}

void HalcynController::OnPublisherReady() {
    // Set before the event, so that listeners already see IsReady as true and their breadcrumbs
    // are no longer dropped.
    ready = true;
    OnHalcynReady();
    onLoaded.CallOnce();
}

void HalcynController::NotifyLevelStartedDelayed(float delay, int levelID, Engine::Action<> onFinished) {
    if (delay <= 0.0f) return NotifyLevelStarted(levelID, std::move(onFinished));
    // The action is captured by copy, as the call runs after this method has returned.
    Engine::DelayedCall(*this, delay, [levelID, onFinished] { NotifyLevelStarted(levelID, onFinished); });
}

void HalcynController::NotifyLevelStarted(int levelID, Engine::Action<> onFinished) {
    Publisher().NotifyLevel(PublisherSdk::LevelNotice::Started, levelID, std::move(onFinished));
}

void HalcynController::NotifyLevelCompleted(int levelID, Engine::Action<> onFinished) {
    Publisher().NotifyLevel(PublisherSdk::LevelNotice::Completed, levelID, std::move(onFinished));
}

void HalcynController::NotifyLevelFailed(int levelID, Engine::Action<> onFinished) {
    Publisher().NotifyLevel(PublisherSdk::LevelNotice::Failed, levelID, std::move(onFinished));
}

void HalcynController::OpenPrivacy(Engine::Action<> onComplete) {
    Publisher().OpenPrivacySettings(std::move(onComplete));
}

void HalcynController::RequestAttAuthorization() {
    Publisher().RequestTrackingAuthorization();
}

std::string HalcynController::GetUserID() {
    return Publisher().GetUserID();
}

}  // namespace Vessa
