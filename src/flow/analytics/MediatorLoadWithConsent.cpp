/*
 * Starts analytics and ads in a fixed order, waits half a second, then reports the step as
 * finished. Create opens the mediator with the callback, Init runs Load at once and schedules
 * Finish. Finish closes the mediator before it notifies the platform account and calls back.
 */
#include "flow/analytics/MediatorLoadWithConsent.h"

#include "engine/animation/Tween.h"
#include "flow/account/LeaderboardView.h"
#include "flow/ads/IdleInterstitialManager.h"
#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/hub/SharedData.h"
#include "progress/economy/Economy.h"
#include "services/account/PlatformAccount.h"
#include "services/ads/AdController.h"
#include "services/ads/AdsMonitor.h"

namespace Vessa {

Engine::Ref<MediatorLoadWithConsent> MediatorLoadWithConsent::Create(SharedData& shared,
                                                                     Engine::Action<> onFinishAction) {
    return Open<MediatorLoadWithConsent>(shared, std::move(onFinishAction));
}

void MediatorLoadWithConsent::Init(Engine::Action<> onFinishAction) {
    constexpr float settleSeconds = 0.5f;
    onFinish = std::move(onFinishAction);
    Load();
    Engine::DelayedCall(*this, settleSeconds, [this] { Finish(); });
}

void MediatorLoadWithConsent::Load() {
    AnalyticsFacade& facade = AnalyticsFacade::Instance();
    // The first call creates the controller, whose Awake subscribes to ad outcomes, so this stays
    // ahead of the ad controller's Init.
    EventAnalyticsController& analytics = EventAnalyticsController::Instance();
    shared.SetAnalyticsControllers(facade, analytics);
    facade.Init(shared.economy->GetLastUnlockedLevel(), shared.economy->GetTotalRacesPlayed());
    analytics.Init(shared);
    facade.eventAnalytics = analytics;

    Telvane::AdController::Instance().Init();
    AdsMonitor::Init();
    IdleInterstitialManager::SetSharedData(shared);
    LeaderboardView::Install();
    // Must follow analytics.Init, because events sent before it are dropped.
    analytics.LogSessionStart(EventAnalyticsController::SessionStartTrigger::session_open);
}

void MediatorLoadWithConsent::Finish() {
    shared.AppActivated("MediatorLoadWithConsent");
    DestroyMediator();
    PlatformAccount::NotifyConsentFinished();
    onFinish.CallOnce();
}

}  // namespace Vessa
