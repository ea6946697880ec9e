/*
 * Serves the game's ad requests through one object, which owns the stored record, the provider and
 * the overlay and gives each ad format a coordinator. Ordinary show requests end as failures; a
 * forced one is counted, changes the session status, opens the overlay and only then reaches the
 * coordinator. The coordinators answer through the private callbacks, which restore the session,
 * stamp the pacing times and send results to listeners. Rewarded results take an extra step that
 * pays each numbered request once and checks it against the placement last started. `Init` must
 * run first, since forced shows do nothing before it.
 */
#include "services/ads/AdController.h"

#include <algorithm>

#include "engine/device/Application.h"
#include "foundation/session/SessionManager.h"
#include "services/OutsideServices.h"
#include "services/ads/AdControllerDebugger.h"
#include "services/ads/AdControllerUI.h"
#include "services/ads/VerdelAdProvider.h"

namespace Telvane {
namespace {

constexpr float showingAdExpirySeconds = 120.0f;
// An ad's overlay holds its close button back longer than the processing overlay does, so the ad
// gets time to appear before the player can leave.
constexpr float closeButtonUnderAdSeconds = 5.0f;
constexpr float closeButtonWhileProcessingSeconds = 1.0f;
/// A longer frame is a stall or a stay in the background, not play.
constexpr float longestPlayedFrameSeconds = 1.0f;
// An extra wait after the return to the foreground, before a held-back rewarded result is sent.
constexpr float settleInForegroundSeconds = 0.1f;
constexpr float delayedRewardedSeconds = 120.0f;
/// What the pacing queries give before there is a record.
constexpr float unknownSeconds = 1000.0f;

SessionManager& Session() {
    return *SessionManager::Instance();
}

}  // namespace

AdController& AdController::Instance() {
    static Engine::Ref<AdController> instance;
    if (!instance) {
        Engine::SceneObject& object = Engine::SceneObject::Create("ADController");
        // Set before the debugger is added, so a call to `Instance` from that component finds this
        // controller and doesn't make a second one.
        instance = object.AddComponent<AdController>();
        // The debug menu's dashboard over it, which shows nothing until asked.
        object.AddComponent<AdControllerDebugger>();
    }
    return *instance;
}

bool AdController::InterstitialAdResultClosed(AdResult result) {
    using enum AdResult;
    return result == Unknown || result == Failed || result == InterstitialFinished;
}

bool AdController::RewardedAdResultClosed(AdResult result) {
    using enum AdResult;
    return result == Unknown || result == Failed || result == RewardedClosed || result == RewardedFinished_NoReward ||
           result == RewardedFinished_GiveReward;
}

void AdController::ListenToOutcomes(const Engine::Owner& owner) {
    // An empty handler is enough, because `SendRewarded` only asks whether there are handlers
    // before it marks a request as paid and counts it.
    Instance().RewardedResultEvent.Add(owner, [](const AdViewInfo&) {});
    Instance().InterstitialResultEvent.Add(owner, [](const AdViewInfo&) {});
}

void AdController::Init() {
    if (IsConfigured()) return;
    persistentAdData.Load();
    // The system may end an app in the background without further notice, so this is a moment to
    // save.
    SessionManager::OnApplicationEnteredBackground.Add(*this, [this](GameSessionStatus) { persistentAdData.Save(); });
    // Made before the provider, because `IsConfigured` looks only at the provider, and
    // `PlayTimeToInterstitial` relies on that check when it dereferences this optional.
    interstitialTimeManager.emplace();
    adProvider = std::make_unique<VerdelAdProvider>(*Vessa::OutsideServices::Get().ads);
    // Before any flow listens, so that every load is one that a flow asked for.
    adProvider->SetManualAdLoading(true);
    interstitialCoordinator.Attach(*adProvider);
    rewardedCoordinator.Attach(*adProvider);
    bannerCoordinator.Attach(*adProvider);
    // Comes last, so that whatever the provider reports while starting up finds the three flows
    // attached.
    adProvider->Initialize();
}

void AdController::Update() {
    // A frame over the limit is dropped whole, not cut down to one second: a stall of 1.5 seconds
    // adds nothing.
    if (const float frame = Engine::Time::UnscaledDeltaTime(); IsConfigured() && frame <= longestPlayedFrameSeconds) {
        persistentAdData.totalPlayTime += frame;
    }
}

void AdController::OnDestroy() {
    // The flows let go here, while the provider still exists. Members are destroyed in reverse
    // order of declaration, so the provider goes before the coordinators do.
    interstitialCoordinator.Detach();
    rewardedCoordinator.Detach();
    bannerCoordinator.Detach();
}

void AdController::SetCurrentLevel(int level) {
    currentLevel = level;
    // The time manager exists only from `Init` on; a level set earlier is still kept and used by
    // later interval queries.
    if (interstitialTimeManager) interstitialTimeManager->UpdateServerValues();
}

void AdController::ShowInterstitial(AdPlacement /*placement*/, bool /*ignorePlayTime*/) {
    // Refused while an ad plays, which is no failure of that ad: its view stays as it is.
    if (IsShowingAd()) return DispatchResult(AdResult::Failed);
    interstitialCoordinator.HandleResult(AdResult::Failed);
}

void AdController::ShowRewarded(AdPlacement placement) {
    // Read before the failure is handled, so the reason describes the state in which the request
    // arrived.
    const bool busy = IsShowingAd() || rewardedCoordinator.ShowRequestInFlight();
    rewardedCoordinator.HandleResult(AdResult::Failed, Engine::EnumName(placement),
                                     busy ? AdFailReason::CurrentlyShowingAd : AdFailReason::Unknown);
}

void AdController::ForceShowInterstitial(AdPlacement placement) {
    if (!IsConfigured()) return;
    ++persistentAdData.intStarted;
    Session().SetSessionStatus(GameSessionStatus::IntAd);
    interstitialCoordinator.BeginRequest();
    BeginForcedShow(placement, {interstitialCoordinator, &InterstitialFlowCoordinator::HandleCloseButtonPressed});
    interstitialCoordinator.ShowAd(Engine::EnumName(placement));
}

void AdController::ForceShowRewarded(AdPlacement placement) {
    // The order matters: without a provider the show flow isn't entered, and a refused entry
    // changes neither the counters nor the session status.
    if (!IsConfigured() || !rewardedCoordinator.TryEnterShowFlow()) return;
    ++persistentAdData.rvStarted;
    lastShowedRewardedPlacement = placement;
    Session().SetSessionStatus(GameSessionStatus::RVAd);
    rewardedCoordinator.BeginRequest(Engine::EnumName(placement));
    BeginForcedShow(placement, {rewardedCoordinator, &RewardedFlowCoordinator::HandleCloseButtonPressed});
    rewardedCoordinator.ShowVideo(Engine::EnumName(placement));
}

// This comes before the provider is asked: a show may fail inside that call, and its flow then takes the overlay down.
void AdController::BeginForcedShow(AdPlacement placement, Engine::Action<> onCloseButton) {
    persistentAdData.lastAdPlacementStarted = placement;
    // Cleared for each forced show, so that `CountCompletion` can tell the first pay-out of this
    // show from a repeated one.
    persistentAdData.lastAdPlacementWasCompleted = false;
    SetIsCurrentlyShowingAd(true);
    OpenOverlay(std::move(onCloseButton), closeButtonUnderAdSeconds);
}

void AdController::OpenOverlay(Engine::Action<> onCloseButton, float closeButtonSeconds) {
    if (!adControllerUI) adControllerUI = AdControllerUI::Create(GetTransform());
    adControllerUI->ShowUnderAdView(true, std::move(onCloseButton), closeButtonSeconds);
}

void AdController::ShowProcessingOverlay() {
    // There is no close action here, so the button only takes the overlay down.
    OpenOverlay({}, closeButtonWhileProcessingSeconds);
}

void AdController::HideProcessingOverlay() {
    if (adControllerUI) adControllerUI->ShowUnderAdView(false);
}

bool AdController::IsShowingAd() const {
    // A start at 50 seconds counts as showing up to 170; after that the answer is false even if no
    // flow has cleared the time.
    return showingAdSince && Engine::Time::RealtimeSinceStartup() - *showingAdSince <= showingAdExpirySeconds;
}

void AdController::SetIsCurrentlyShowingAd(bool showing) {
    showingAdSince = showing ? std::optional(Engine::Time::RealtimeSinceStartup()) : std::nullopt;
}

bool AdController::HasInternetConnection() const {
    return Engine::Application::Current().reachability != Engine::Application::Reachability::NotReachable;
}

float AdController::PlayTimeSinceInterstitial() const {
    // The negative value marks a missing record, which the dashboard prints as N/A.
    return IsConfigured() ? Session().TotalPlayTime() - persistentAdData.totalPlayTimeOnInt : -unknownSeconds;
}

float AdController::PlayTimeSinceRewarded() const {
    return IsConfigured() ? Session().TotalPlayTime() - persistentAdData.totalPlayTimeOnRV : -unknownSeconds;
}

float AdController::PlayTimeToInterstitial(AdPlacement placement) const {
    if (!IsConfigured()) return unknownSeconds;
    const auto interval = static_cast<float>(interstitialTimeManager->GetInterstitialInterval(currentLevel, placement));
    // The later of the two ad kinds sets the pace. With an interval of 90, an interstitial 30
    // seconds ago and a rewarded video 50 seconds ago, 60 seconds remain. A negative result means
    // that the interval has already passed.
    const float untilInterval = interval - std::min(PlayTimeSinceInterstitial(), PlayTimeSinceRewarded());
    const bool freshSession = Session().IsFirstSessionSinceAppStart() ||
                              Session().TimeSpentInBackground() > SessionManager::timeInBackgroundForNewSession;
    if (!freshSession) return untilInterval;
    const auto delay = static_cast<float>(interstitialTimeManager->GetInterstitialDelay(currentLevel));
    // In a fresh session both waits must be over. With 60 seconds left of the interval, a delay of
    // 100 and 20 seconds played, the result is max(60, 80) = 80.
    return std::max(untilInterval, delay - Session().CurrentPlayTime());
}

float AdController::PlayTimeToRewarded(AdPlacement placement) const {
    return placement == AdPlacement::Delayed_Rewarded
               ? std::max(delayedRewardedSeconds - Session().CurrentPlayTime(), 0.0f)
               : 0.0f;
}

float AdController::GetInterstitialIntervalForDebug(AdPlacement placement) const {
    const int interval =
        interstitialTimeManager ? interstitialTimeManager->GetInterstitialInterval(currentLevel, placement) : 0;
    // At least 1, also before `Init`, because the small indicator divides by it.
    return static_cast<float>(std::max(interval, 1));
}

// Undoes the status that `ForceShowInterstitial` set.
void AdController::ReturnFromInterstitialSession() {
    Session().ReturnToPreviousSessionStatusFrom(GameSessionStatus::IntAd);
}

void AdController::ReturnFromRewardedSession() {
    Session().ReturnToPreviousSessionStatusFrom(GameSessionStatus::RVAd);
}

void AdController::ResetInterstitialTimestamp() {
    persistentAdData.totalPlayTimeOnInt = Session().TotalPlayTime();
    SetPersistentDataDirty();
    persistentAdData.Save();
}

void AdController::ResetRewardedTimestamp() {
    persistentAdData.totalPlayTimeOnRV = Session().TotalPlayTime();
    SetPersistentDataDirty();
    persistentAdData.Save();
}

void AdController::DispatchResult(AdResult result) {
    InterstitialResultEvent({.adType = AdType::Interstitial, .result = result});
}

void AdController::DispatchResult(AdResult result, const std::string& location, AdFailReason failReason,
                                  bool whenActive) {
    const AdViewInfo info{.adLocation = location,
                          .adType = AdType::Rewarded,
                          .result = result,
                          .adFailReason = whenActive ? AdFailReason::None : failReason};
    if (whenActive) {
        // The version is read now and carried along, so a request that begins during the wait
        // can't change which one this result belongs to.
        StartRoutine(SendWhenActive(info, rewardedCoordinator.RequestVersion()));
    } else {
        SendRewarded(info, rewardedCoordinator.RequestVersion());
    }
}

// Both parameters are taken by value, because the routine outlives the caller's local `info`.
Engine::Routine AdController::SendWhenActive(AdViewInfo info, int version) {
    co_await Engine::Until([this] { return appInForeground; });
    co_await Engine::UnscaledSeconds(settleInForegroundSeconds);
    SendRewarded(info, version);
}

void AdController::SendRewarded(const AdViewInfo& info, int version) {
    // This check precedes the version mark, so a pay-out that nobody heard doesn't use up its
    // request.
    if (!RewardedResultEvent.HasHandlers()) return;
    const bool paysOut = info.result == AdResult::RewardedFinished_GiveReward;
    // The first pay-out of version 3 finds another number stored, leaves 3 there and goes on; a
    // second one finds 3 and stops. Versions of 0 or less skip this check.
    if (paysOut && version > 0 && std::exchange(lastGiveRewardVersion, version) == version) {
        return;  // this request has been paid
    }
    RewardedResultEvent(info);
    if (paysOut) CountCompletion(info.adLocation, version);
}

// Runs after the listeners have been told, so an anomaly here withholds only the count, not the
// reward.
void AdController::CountCompletion(const std::string& location, int version) {
    const auto report = [&](const char* type) {
        ReportAnomaly({.type = type, .placement = location, .requestVersion = version});
    };
    const std::optional<AdPlacement> placement = Engine::ParseEnum<AdPlacement>(location);
    if (!placement) {
        report("not_found");
    } else if (*placement != persistentAdData.lastAdPlacementStarted) {
        // Interstitials write the same field, so one started after the video, with another
        // placement, also leads here.
        report("placement_mismatch");
    } else if (std::exchange(persistentAdData.lastAdPlacementWasCompleted, true)) {
        // The test itself sets the flag: the first completion reads false and is counted, the next
        // reads true and is reported.
        report("completed_twice");
    } else {
        ++persistentAdData.rvCompleted;
        // The flow saved the record when it reset its timestamp, just before this pay-out: unmarked, the completion
        // would be lost with the next start.
        SetPersistentDataDirty();
    }
}

void AdController::ReportAnomaly(const RewardedAnomaly& anomaly) {
    // The caller's report is const, so a copy takes the started placement, which only this class
    // knows.
    RewardedAnomaly report = anomaly;
    report.startedPlacement = Engine::EnumName(persistentAdData.lastAdPlacementStarted);
    RewardedAnomalyEvent(report);
}

}  // namespace Telvane
