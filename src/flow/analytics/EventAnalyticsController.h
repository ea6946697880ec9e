#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "flow/analytics/PlayHistory.h"
#include "flow/analytics/Received.h"
#include "progress/economy/GameType.h"
#include "services/ads/AdPlacement.h"

namespace Telvane {
struct RewardedAnomaly;
}

namespace Vessa {

class SharedData;
struct SharedGameplayData;

/// The one gateway of analytics. It wraps each event in an envelope that describes the player at that moment.
/// Before `Init`, and while the publisher is not ready, events are dropped.
class EventAnalyticsController final : public Engine::Component, public EventVocabulary {
public:
    /// Made on first use.
    static EventAnalyticsController& Instance();
    /// "World01City"
    static std::string FormatWorldName(WorldName worldName);
    /// "ad_skip" becomes "adSkip".
    static std::string RemoveUnderscoreAndCapitalizeNext(std::string_view input);
    /// A spawnpoint's number in three digits at least, after its sign: "007", "-001" before the first checkpoint.
    static std::string SpawnpointNumber(int number);

    void Init(SharedData& sharedData);
    void LogEvent(std::string_view eventName, Engine::Json eventParams);

    // -1 when unknown.
    int GetDaysSinceInstall() const { return history.GetDaysSinceInstall(); }
    int GetPlayedDays() const { return history.GetPlayedDays(); }
    void RefreshPlayedDays();
    std::string GetWorldsEventStatsJSON() const;
    std::string GetWorldsFeatureMetadataJSON() const;

    // The app and its features.
    void LogSessionStart(SessionStartTrigger trigger);
    void LogSessionEnd(SessionEndTrigger trigger);
    void LogMessage(std::string_view logType, std::string_view logString, std::string_view stackTrace);
    void LogAppActivated(bool internetActive, bool musicActive, bool soundActive, bool hapticsActive,
                         std::string_view gameState, std::string_view backgroundReason);
    void LogShowAd(AdType adType, Telvane::AdPlacement adPlacement, AdStatus adStatus, std::string_view adSource);
    void LogLoading(bool finished);
    void LogAndroidABI();
    void LogGameFeature(std::string_view featureName, std::string_view featureAction,
                        std::string_view featureSource = {}, std::string_view featureTarget = {},
                        std::string_view featureContext = {}, int valueInt = 0, float valueFloat = 0.0f);
    void LogHomeScreenAction(HomeScreenAction action, int lastUnlockedLevel);
    void LogSkip(int attempt, SkipSource skipSource);
    void LogWorldsCollectionAction(std::string_view action, std::string_view source, std::string_view context);
    void LogWorldsCollectionAction_PlayedDays(std::string_view action, std::string_view source,
                                              std::string_view context);
    void LogDailyTrials(std::string_view action, int milestone, int totalMilestones, int totalDailyTrials);

    // Runs.
    void LogLevelStart(GameType gameMode, int levelNumber);
    void LogLevelFinish(GameType gameMode, int levelNumber, int runTimeMilliseconds, bool isCleanRun);
    void LogLevelFall(GameType gameMode, int levelNumber, int levelPercent, std::string_view levelSpawnpoint,
                      int fallsCount);
    void LogGameplayTime(std::string_view gameMode, int playtimeSeconds);
    void LogGameplayTime(GameType gameMode, int playtimeSeconds);
    void LogCheckpoints(const SharedGameplayData& run, int runTimeSeconds);
    void LogGameEnd(const SharedGameplayData& run, GameTrigger triggeredBy);
    /// Holds for all game-mode events until it is set again.
    void SetGameModeMetadata(GameTrigger gameTrigger, GameSource gameSource);
    void LogGameModeStart(const SharedGameplayData& run);
    void LogGameModeEnd(const SharedGameplayData& run, GameResult gameResult);
    void LogGameModeCheckpoints(const SharedGameplayData& run, int runTimeSeconds);
    void LogGameplayEnd(const SharedGameplayData& run, GETrigger triggeredBy);

    // Currencies, purchases and rewards.
    void LogResources(ResCurrency currency, ResAction action, std::string_view context, int amount);
    /// Something bought for a game currency, or taken for free.
    void LogPurchase(Source source, Trigger trigger, UserAction action, OfferNames offerName,
                     PurchaseCurrency purchaseCurrency, float purchasePriceIGC, OfferType offerType,
                     const OfferItemCounts& offerItems = {});
    void LogBuySphere(Source source, Trigger trigger, UserAction action, OfferType offerType, OfferNames offerName,
                      PurchaseCurrency purchaseCurrency, float purchasePriceIGC, VessaSphereModels receivedSphere);
    /// Opens a rewarded claim that is granted without an ad. One is open at a time.
    void BeginRVSkipped(Source source, Trigger trigger, UserAction action, Telvane::AdPlacement adPlacement);
    /// Closes the claim and reports it as a purchase. It is an error to name another placement than the open one.
    void EndRV(Telvane::AdPlacement adPlacement, OfferNames offerName, const Received& received);
    void LogCollect(Source source, Trigger trigger, UserAction action, OfferNames offerName, const Received& received);

private:
    /// Where a reward came from.
    struct Origin {
        Source source = Source::balls;
        Trigger trigger = Trigger::coreGame;
        UserAction action = UserAction::ball_pack;
    };

    struct Purchase;

    void Awake() override;
    bool CanSend() const;
    void AddEnvelope(Engine::Json& params) const;
    void OnLogLine(Engine::Log::Level level, std::string_view message);
    void OnRewardedAnomaly(const Telvane::RewardedAnomaly& anomaly);
    Engine::Json GameModeHeader(const SharedGameplayData& run) const;
    static Engine::Json OfferHeader(const Origin& origin, OfferNames offerName, OfferType offerType);
    void SendPurchase(const Purchase& purchase);
    void SendOffer(std::string_view eventName, Engine::Json params, int rollingNumber);

    Engine::Ref<SharedData> shared;
    PlayHistory history;
    int errorCount = 0;
    std::map<std::string, int> rewardedAnomalyCounts;
    GameTrigger gameMode_GameTrigger = GameTrigger::lost;
    GameSource gameMode_GameSource = GameSource::level;
    /// Rewarded claims granted without an ad and not reported yet, oldest first, one for each placement. They may
    /// overlap: a skip can be taken while a pot's coins still fly, and each report closes its own claim.
    std::vector<std::pair<Telvane::AdPlacement, Origin>> openClaims;
};

}  // namespace Vessa
