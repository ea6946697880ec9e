/*
 * Measures play time in spans between coming to the foreground and leaving it, and tracks the
 * player's status. `Awake` restores the stored record; a pause or a quit leads to
 * `EnterBackground`, which adds the finished span to the totals and saves, and `Resume` starts the
 * next span. `CurrentPlayTime` reads both `isPaused` and `realTimeOnResume`, so the order in which
 * they change matters.
 */
#include "foundation/session/SessionManager.h"

#include "engine/core/Record.h"
#include "engine/device/Application.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/storage/UserPrefs.h"

namespace Telvane {
namespace {

constexpr std::string_view storageKey = "STORED_SESSIONMANAGER_DATA";

float RealTime() {
    return static_cast<float>(Engine::Time::RealtimeSinceStartup());
}

void LeaveBreadcrumb(std::string_view what, bool value) {
    SessionManager::OnBreadcrumb(fmt::format("APP/{} {}", what, value ? "True" : "False"));
}

}  // namespace

REGISTER_COMPONENT(SessionManager);

// Nothing is played in the background: there the running span is over, and a quit from the background, or a
// reading taken there, adds no time away as time played.
float SessionManager::CurrentPlayTime() const {
    return isPaused ? 0.0f : RealTime() - realTimeOnResume;
}

float SessionManager::TotalPlayTime() const {
    return static_cast<float>(persistentData.TotalPlayTime + CurrentPlayTime());
}

// Zero during a pause, when both readings are the same one. Before the first pause of a run,
// `RealTimeOnPause` may come from an earlier process, and the clamp turns a negative difference
// into zero.
float SessionManager::TimeSpentInBackground() const {
    return std::max(realTimeOnResume - persistentData.RealTimeOnPause, 0.0f);
}

float SessionManager::TimeSinceQuit() const {
    return std::max(RealTime() - persistentData.RealTimeOnPause, 0.0f);
}

void SessionManager::SetSessionStatus(GameSessionStatus value) {
    if (value == currentSessionStatus) return;
    previousSessionStatus = std::exchange(currentSessionStatus, value);
    sessionStatusTrail.Push(Engine::EnumName(value));
    OnStatusTrailChanged(sessionStatusTrail.ToJoinedString("<-", true));
}

// After LevelPlay and then RVAd, a return from RVAd makes LevelPlay current. `SetSessionStatus`
// leaves RVAd as the previous status, so that is overwritten with the marker, and a second return
// does not go back to the ad.
void SessionManager::ReturnToPreviousSessionStatusFrom(GameSessionStatus fromSessionStatus) {
    if (fromSessionStatus != currentSessionStatus || previousSessionStatus == GameSessionStatus::ReturnedFromPrevious)
        return;
    SetSessionStatus(previousSessionStatus);
    previousSessionStatus = GameSessionStatus::ReturnedFromPrevious;
}

void SessionManager::Awake() {
    if (UserPrefs::HasKey(storageKey) && !Engine::ReadRecord(UserPrefs::GetString(storageKey), persistentData)) {
        Engine::Log::Warning("The saved {} can't be read: the play time starts again", storageKey);
    }
    previousSessionStatus = persistentData.SessionStatusOnQuit;
    Engine::Application::OnFocus.Add(*this, [](bool hasFocus) { LeaveBreadcrumb("Focus", hasFocus); });
}

void SessionManager::OnApplicationPause(bool paused) {
    paused ? EnterBackground() : Resume();
}

// A game that quits from the background has already left once.
void SessionManager::OnApplicationQuit() {
    if (!isPaused) EnterBackground();
}

void SessionManager::EnterBackground() {
    // Must come before `isPaused` is set, after which `CurrentPlayTime` gives zero and the span
    // would be lost.
    lastPlaySpan = CurrentPlayTime();
    isPaused = true;
    LeaveBreadcrumb("Pause", true);
    persistentData.TotalPlayTime += lastPlaySpan;
    currentSessionPlayTime += lastPlaySpan;
    persistentData.RealTimeOnPause = realTimeOnResume = RealTime();
    persistentData.SessionStatusOnQuit = currentSessionStatus;
    Save();
    OnApplicationEnteredBackground(currentSessionStatus);
}

void SessionManager::Resume() {
    isPaused = false;
    LeaveBreadcrumb("Pause", false);
    // Done before the event below, so its listeners get the restored status.
    if (currentSessionStatus == GameSessionStatus::GameCenter) SetSessionStatus(previousSessionStatus);
    // `TimeSpentInBackground` measures up to this reading, so it is taken first. Left at 100 s and
    // resumed at 750 s, the 650 s exceed 600 and a new session begins; exactly 600 would not.
    realTimeOnResume = RealTime();
    if (TimeSpentInBackground() > timeInBackgroundForNewSession) {
        currentSessionPlayTime = 0.0f;
        isFirstSessionSinceAppStart = false;
    }
    Save();
    OnApplicationResumed(currentSessionStatus);
}

void SessionManager::Save() const {
    UserPrefs::SetString(storageKey, Engine::WriteRecord(persistentData));
}

}  // namespace Telvane

Engine::Ref<Telvane::SessionManager> ResourceHandler::LoadSessionManager() {
    return CreateComponent<Telvane::SessionManager>("SessionManager");
}
