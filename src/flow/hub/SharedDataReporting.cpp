// What the hub tells analytics.

#include "engine/device/Application.h"
#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/StoredMarks.h"
#include "foundation/device/HapticFeedback.h"
#include "foundation/device/InternetConnection.h"
#include "foundation/session/SessionManager.h"
#include "gameplay/sound/SoundController.h"
#include "progress/economy/Economy.h"
#include "ui/rewards/RewardedAdButton.h"

namespace Vessa {

using Telvane::AdPlacement;

// Must run before the other reporting methods, which use the two controllers without a check.
// Removing this object's handlers before adding one keeps a second call from reporting each button
// action twice.
void SharedData::SetAnalyticsControllers(AnalyticsFacade& facade, EventAnalyticsController& controller) {
    analyticsFacade = facade;
    eventAnalytics = controller;
    RewardedAdButton::OnRVButtonAction.RemoveAll(*this);
    RewardedAdButton::OnRVButtonAction.Add(*this, [this](RewardedAdButton& button, RVButtonAction action) {
        // Each action is logged, but only an impression can go on to count as a presented ad. An
        // impression of PickACard, for example, is logged here and stops there.
        analyticsFacade->LogPellmoorRV(button.adPlacement, action, economy->GetLastUnlockedLevel());
        if (action == RVButtonAction::Impression && CountsAsPresented(button.adPlacement))
            PresentRewardedAd(button.adPlacement);
    });
}

// Turns the average into 0 for 0 to 4 falls, 1 for 5 to 9 and 2 for the rest. A negative average
// also lands in 2: 7 gives 1, and both 12 and -1 give 2.
int SharedData::GetFallsSegment() const {
    const int falls = economy->GetLastLevelsAverageFalls();
    if (falls < 0 || falls >= 10) return 2;
    return falls < 5 ? 0 : 1;
}

// The clamp to 3..5 keeps the result within 0..2: 1 life gives 0, 4 give 1 and 8 give 2. It serves
// as the level difficulty too, so new bounds here would change play as well as reports.
int SharedData::GetLivesSegment() const {
    return Math::Clamp(economy->GetLivesOnLevelFinish(), 3, 5) - 3;
}

std::string_view SharedData::GetFallsSegmentStr() const {
    // The labels stand in the order of the segment numbers. The array is temporary, but it holds
    // pointers to literals, so the returned view stays valid.
    return std::array{"0-4 Falls", "5-9 Falls", "10+ Falls"}.at(static_cast<std::size_t>(GetFallsSegment()));
}

std::string_view SharedData::GetLivesSegmentStr() const {
    return std::array{"0-3 Lives", "4 Lives", "5 Lives"}.at(static_cast<std::size_t>(GetLivesSegment()));
}

// Reports the state after a delay of 15 seconds, with one leading "Vessa." cut off, so that
// "Vessa.Home" is sent as "Home".
void SharedData::AppActivated(std::string_view state) {
    constexpr float settleSeconds = 15.0f;
    constexpr std::string_view scope = "Vessa.";
    if (state.starts_with(scope)) state.remove_prefix(scope.size());
    // The view may no longer point at live text when the call fires, so the name is copied into a
    // string.
    appActivationCall.Start(*this).Wait(settleSeconds).Call([this, name = std::string(state)] {
        SendAppActivatedEvent(name);
    });
}

void SharedData::SendAppActivatedEvent(std::string_view state) {
    constexpr float halfVolume = 0.5f;
    // The volumes come from the sound controller, so without it no event is sent.
    if (!soundController) return;
    using Engine::Application::Reachability;
    const auto session = Telvane::SessionManager::Instance();
    // Music and sound are reported as on or off: a volume of exactly 0.5 counts as off. Without a
    // session the status is sent as the text "null".
    eventAnalytics->LogAppActivated(Engine::Application::Current().reachability != Reachability::NotReachable,
                                    soundController->MusicVolume() > halfVolume,
                                    soundController->SoundVolume() > halfVolume, HapticFeedback::IsEnabled(), state,
                                    session ? Engine::EnumName(session->BackgroundSessionStatus()) : "null");
}

// Tells whether showing an offer counts as presenting an ad.
bool SharedData::CountsAsPresented(AdPlacement adPlacement) const {
    switch (adPlacement) {
        case AdPlacement::RollingOffer:
        case AdPlacement::PickACard: return false;
        // The first restart and the first skip are free.
        case AdPlacement::Restart_Level: return StoredMarks::userRestartLevelCount.Get() != 0;
        // With 3 skips used and 1 free skip left the answer is still false; it turns true when the
        // free ones run out.
        case AdPlacement::skip_RV: return StoredMarks::userSkipsCount.Get() != 0 && economy->GetFreeSkips() <= 0;
        default: return true;
    }
}

void SharedData::PresentRewardedAd(AdPlacement adPlacement) {
    using Words = EventAnalyticsController;
    // The event goes out even when no run is in progress; only the entry in the run's record
    // depends on one. A placement shown twice is listed twice.
    eventAnalytics->LogShowAd(Words::AdType::REWARDED, adPlacement, Words::AdStatus::PRESENTED, "");
    if (currGameplayData) currGameplayData->adsPresentedRV.push_back(adPlacement);
}

// Reports one ticket as spent on the placement and returns true in every case. The balance is not
// touched here.
bool SharedData::ConsumeRVTicket(AdPlacement adPlacement) {
    using Words = EventAnalyticsController;
    constexpr auto skipTickets = static_cast<Words::ResCurrency>(3);
    eventAnalytics->LogResources(skipTickets, Words::ResAction::Spend, Engine::EnumName(adPlacement), 1);
    return true;
}

}  // namespace Vessa
