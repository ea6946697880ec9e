// The events about the app and the use of its features.
#include "engine/device/Application.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/hub/SharedData.h"
#include "progress/economy/Economy.h"
#include "progress/worlds/WorldsCollectionManager.h"

namespace Vessa {

using Engine::EnumName;
using Engine::Json;

// Adds a picture of the player's ball collection to the app's settings and state.
void EventAnalyticsController::LogAppActivated(bool internetActive, bool musicActive, bool soundActive,
                                               bool hapticsActive, std::string_view gameState,
                                               std::string_view backgroundReason) {
    // The economy is read below to build the parameters, which happens before LogEvent can make
    // its own check.
    if (!CanSend()) return;
    Economy& economy = *shared->economy;
    // Looked up once, so that the model and the price in the event describe the same ball.
    const VessaSphereModels topBall = economy.GetUserHighestPricedSphere();
    LogEvent("AppActivated", Json::Object({
                                 {"internetActive", internetActive},
                                 {"musicActive", musicActive},
                                 {"soundActive", soundActive},
                                 {"hapticsActive", hapticsActive},
                                 {"gameState", gameState},
                                 {"backgroundReason", backgroundReason},
                                 {"topBallModel", EnumName(topBall)},
                                 {"topBallPrice", economy.GetSpherePrice(topBall)},
                                 {"ballsCount", economy.GetUserSpheresCount()},
                                 {"ballsValue", economy.GetUserSpheresValue()},
                             }));
}

void EventAnalyticsController::LogShowAd(AdType adType, Telvane::AdPlacement adPlacement, AdStatus adStatus,
                                         std::string_view adSource) {
    // Starts from the value that suits PRESENTED and FAILED, and the two tests below replace it
    // for the other states. The event also carries the exact status, so a failed ad can still be
    // told from one merely presented.
    AdCompletionStatus completion = AdCompletionStatus::INCOMPLETE;
    if (adStatus == AdStatus::STARTED) completion = AdCompletionStatus::PARTIAL;
    if (adStatus == AdStatus::COMPLETED) completion = AdCompletionStatus::COMPLETED;
    LogEvent("ShowAd", Json::Object({
                           {"adMediaType", EnumName(adType)},
                           {"adCompletionStatus", EnumName(completion)},
                           {"placementId", EnumName(adPlacement)},
                           {"adSource", adSource},
                           {"adStatus", EnumName(adStatus)},
                       }));
}

// One loading is reported by two calls, first with false for "Start" and then with true for "End".
// Either is lost if it comes while the controller can't send.
void EventAnalyticsController::LogLoading(bool finished) {
    LogEvent("loading", Json::Object({{"type", finished ? "End" : "Start"}}));
}

void EventAnalyticsController::LogAndroidABI() {
    const std::string processor = Engine::Application::ProcessorName();
    // The pointer size tells the width of the running build, not of the device: 8 bytes give
    // "64bit_VALID", so a 32-bit build on a 64-bit processor reports "32bit_VALID". An empty
    // processor name is marked INVALID instead of leaving a gap in the text.
    LogGameFeature("AndroidABI", "", "", sizeof(void*) == sizeof(std::uint64_t) ? "64bit_VALID" : "32bit_VALID",
                   processor.empty() ? "primaryAbi_unknown_INVALID" : fmt::format("primaryAbi_{}_VALID", processor));
}

// The common shape for feature events: five texts, one int and one float, whose meaning depends on
// the feature. All seven are sent even when left at their defaults, so a 0 or an empty text may
// just mean that the caller had nothing to say.
void EventAnalyticsController::LogGameFeature(std::string_view featureName, std::string_view featureAction,
                                              std::string_view featureSource, std::string_view featureTarget,
                                              std::string_view featureContext, int valueInt, float valueFloat) {
    LogEvent("GameFeature", Json::Object({
                                {"featureName", featureName},
                                {"featureAction", featureAction},
                                {"featureSource", featureSource},
                                {"featureTarget", featureTarget},
                                {"featureContext", featureContext},
                                {"valueInt", valueInt},
                                {"valueFloat", valueFloat},
                            }));
}

void EventAnalyticsController::LogHomeScreenAction(HomeScreenAction action, int lastUnlockedLevel) {
    // The tapped item travels as the target, and the int slot holds the last unlocked level.
    LogGameFeature("HomeScreen", "UserTap", "", EnumName(action), "", lastUnlockedLevel);
}

void EventAnalyticsController::LogSkip(int attempt, SkipSource skipSource) {
    // The int slot holds the attempt, and the source says what paid for the skip.
    LogGameFeature("Skip", "Use", EnumName(skipSource), "", "drone", attempt);
}

void EventAnalyticsController::LogWorldsCollectionAction(std::string_view action, std::string_view source,
                                                         std::string_view context) {
    // Needed before the worlds manager is dereferenced; LogGameFeature would check too late.
    if (!CanSend()) return;
    const WorldsCollectionManager& worlds = *shared->worldsManager;
    // The target is the current world, the int slot the number of unopened packs, and the float
    // slot the days since install, which is -1 when the date is unknown.
    LogGameFeature("WorldsCollection", action, source, FormatWorldName(worlds.GetCurrentWorldName()), context,
                   worlds.GetUnopenedPacksCount(), static_cast<float>(GetDaysSinceInstall()));
}

void EventAnalyticsController::LogWorldsCollectionAction_PlayedDays(std::string_view action, std::string_view source,
                                                                    std::string_view context) {
    // Guards the read of the worlds manager below. Unlike the event above, this one sends the
    // count of unlocked worlds as its target, in two digits at least, so 7 becomes "07". Its int
    // slot holds the played days, or -1 when they are unknown.
    if (!CanSend()) return;
    LogGameFeature("WorldsCollectionPlayedDays", action, source,
                   fmt::format("{:02}", shared->worldsManager->GetUnlockedWorldsCount()), context, GetPlayedDays(),
                   static_cast<float>(GetDaysSinceInstall()));
}

void EventAnalyticsController::LogDailyTrials(std::string_view action, int milestone, int totalMilestones,
                                              int totalDailyTrials) {
    // No check is needed first, because the day counts come from the play history, which doesn't
    // depend on the shared data. With 42 trials, milestone 3 and 120 milestones in total, the
    // source is "0042", the target "Milestone_3" and the context "0120".
    LogGameFeature("DailyTrials", action, fmt::format("{:04}", totalDailyTrials),
                   fmt::format("Milestone_{}", milestone), fmt::format("{:04}", totalMilestones), GetPlayedDays(),
                   static_cast<float>(GetDaysSinceInstall()));
}

}  // namespace Vessa
