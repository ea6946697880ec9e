/*
 * Counts interstitials that finish and rewarded videos that pay out. Init creates the component,
 * Awake loads the stored totals, and OnEnable subscribes to the ad controller's result events. The
 * handlers raise the session and stored counts together and mark the data as changed. Save then
 * writes it when the game enters the background or the component is disabled.
 */
#include "services/ads/AdsMonitor.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/session/SessionManager.h"
#include "foundation/storage/StoredRecord.h"
#include "foundation/util/KeepNewest.h"
#include "services/ads/AdController.h"

namespace Vessa {

using namespace Telvane;

void AdsMonitorData::Describe(Engine::Fields& fields) {
    fields("total_INTs", total_INTs)("total_RVs", total_RVs)("last_INTs", last_INTs);
}

void AdsMonitor::Init() {
    if (instance) {
        // At once, so that it has saved before the new one loads.
        Engine::DestroyImmediate(instance->Object());
    }
    instance = Engine::SceneObject::Create("Ads Monitor").AddComponent<AdsMonitor>();
}

void AdsMonitor::Awake() {
    UserPrefs::LoadRecord(AdsMonitorData::ppKey, persistentData);
}

void AdsMonitor::OnEnable() {
    ads = AdController::Instance();
    ads->InterstitialResultEvent.Add(*this, &AdsMonitor::OnInterstitialResultEvent);
    ads->RewardedResultEvent.Add(*this, &AdsMonitor::OnRewardedResultEvent);
    SessionManager::OnApplicationEnteredBackground.Add(*this, [this](GameSessionStatus) { Save(); });
}

void AdsMonitor::OnDisable() {
    // The controller may already be gone when the monitor is disabled, so its events are touched
    // only while the reference holds.
    if (ads) {
        ads->InterstitialResultEvent.RemoveAll(*this);
        ads->RewardedResultEvent.RemoveAll(*this);
    }
    SessionManager::OnApplicationEnteredBackground.RemoveAll(*this);
    // Destroying the monitor in Init relies on this save to hand the latest counts to its
    // successor.
    Save();
}

int AdsMonitor::GetLastINTsCount(Engine::TimeSpan timeSpan) const {
    // The bound is inclusive, and the answer can't exceed the five finish times that are kept.
    const Engine::DateTime since = Engine::Clock::UtcNow() - timeSpan;
    return static_cast<int>(
        std::ranges::count_if(persistentData.last_INTs, [&](Engine::DateTime time) { return time >= since; }));
}

void AdsMonitor::OnInterstitialResultEvent(const AdViewInfo& info) {
    Engine::Log::Info("AdsMonitor - OnInterstitialResultEvent adViewInfo.result = {}", Engine::EnumName(info.result));
    if (info.result == AdResult::InterstitialFinished) {
        ++session_INTs;
        ++persistentData.total_INTs;
        persistentData.last_INTs.push_back(Engine::Clock::UtcNow());
        TelvaneX::Utils::KeepNewest(persistentData.last_INTs, last_INTs_Count);
        someValueChanged = true;
    }
}

void AdsMonitor::OnRewardedResultEvent(const AdViewInfo& info) {
    // A video closed without its reward reports another result and isn't counted.
    if (info.result == AdResult::RewardedFinished_GiveReward) {
        ++session_RVs;
        ++persistentData.total_RVs;
        someValueChanged = true;
    }
}

void AdsMonitor::Save() {
    if (std::exchange(someValueChanged, false)) UserPrefs::SaveRecord(AdsMonitorData::ppKey, persistentData);
}

}  // namespace Vessa
