/*
 * Turns the game's analytics calls into calls on eventAnalytics, or into notes in UserPrefs. Init
 * settles the stored install date and reads the races version. The Log methods that send check
 * eventAnalytics first, so whatever is logged before it is set is dropped, not queued. Several
 * take a level or season that they don't pass on.
 */
#include "flow/analytics/AnalyticsFacade.h"

#include "flow/analytics/EventAnalyticsController.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/storage/UserPrefs.h"
#include "services/ads/AdController.h"

namespace Vessa {

using Engine::EnumName;

AnalyticsFacade& AnalyticsFacade::Instance() {
    static Engine::Ref<AnalyticsFacade> instance;
    if (!instance) instance = ResourceHandler::CreateComponent<AnalyticsFacade>("AnalyticsFacade");
    return *instance;
}

void AnalyticsFacade::Awake() {
    Telvane::AdController::ListenToOutcomes(*this);
}

void AnalyticsFacade::Init(int lastUnlockedLevel, int /*racesPlayedCount*/) {
    constexpr std::string_view installKey = PlayHistory::ppKeyInstallDate;
    // Only a player still at level 1 or below gets a date. Someone at level 5 without one is not
    // new, and stamping today would make them look so.
    if (!UserPrefs::HasKey(installKey) && lastUnlockedLevel <= 1) {
        UserPrefs::SetDate(installKey, Engine::Clock::UtcNow());
    } else if (UserPrefs::GetDate(installKey) > Engine::Clock::UtcNow()) {
        // A date can lie ahead when the device's clock was set back. Once deleted, it is written
        // again by a later Init only if the player is still at level 1 or below.
        UserPrefs::DeleteKey(installKey);
    }
    // Missing or unknown text gives none.
    racesVersion =
        Engine::ParseEnum<RacesVersions>(UserPrefs::GetString(ppKeyRacesVersion)).value_or(RacesVersions::none);
}

void AnalyticsFacade::LogResources(ResCurrency currency, ResAction action, std::string_view context, int amount,
                                   int /*lastUnlockedLevel*/) const {
    if (eventAnalytics) eventAnalytics->LogResources(currency, action, context, amount);
}

void AnalyticsFacade::LogCoins(ResAction action, std::string_view context, int amount, int lastUnlockedLevel) const {
    LogResources(ResCurrency::Coin, action, context, amount, lastUnlockedLevel);
}

void AnalyticsFacade::LogLevelPlaytime(std::string_view gameType, float seconds) const {
    // The time is sent in whole seconds, rounded to the nearest.
    if (eventAnalytics) eventAnalytics->LogGameplayTime(gameType, Math::RoundToInt(seconds));
}

void AnalyticsFacade::LogLevelPlaytime(GameType gameType, float seconds) const {
    LogLevelPlaytime(EnumName(gameType), seconds);
}

void AnalyticsFacade::LogSeasonAction(SeasonID /*season*/, SeasonAction action, int /*lastUnlockedLevel*/,
                                      Engine::TimeSpan timeSinceJoined) const {
    constexpr int mostHours = 999;
    constexpr int mostDays = 50;
    if (!eventAnalytics) return;
    const auto send = [&](std::string_view measure, int value) {
        eventAnalytics->LogGameFeature("Season", measure, "", EnumName(action), "", value);
    };
    // The action itself goes out first, with value 0; the durations follow as separate events.
    send("SeasonAction", 0);
    // This range test relies on the order of the enumerators: Milestone1, Milestone2 and Completed
    // pass.
    if (action >= SeasonAction::Milestone1 && action <= SeasonAction::Completed) {
        // Hours are cut to whole ones and capped: 49.5 hours sends 49, and 1200 hours sends 999,
        // while the same 50 days still fits the cap for days.
        send("DurationHours", std::min(static_cast<int>(timeSinceJoined.TotalHours()), mostHours));
        send("DurationDays", std::min(timeSinceJoined.Days(), mostDays));
    }
}

void AnalyticsFacade::LogPachinkoAction(PachinkoAction action, int /*lastUnlockedLevel*/) const {
    LogFinishScreenFeature("Pachinko", EnumName(action));
}

void AnalyticsFacade::LogMatchThreeAction(MatchThreeAction action, int /*lastUnlockedLevel*/) const {
    LogFinishScreenFeature("MatchThree", EnumName(action));
}

void AnalyticsFacade::LogMiniGameAction(MiniGameAction action) const {
    LogFinishScreenFeature("FinishMultiplier", EnumName(action));
}

void AnalyticsFacade::LogFinishScreenFeature(std::string_view feature, std::string_view action) const {
    if (eventAnalytics) eventAnalytics->LogGameFeature(feature, action, "FinishScreen");
}

void AnalyticsFacade::LogBonusPortalLevelAction(int levelID, BonusPortalLevelAction action) {
    constexpr int lastNotedLevel = 80;
    // Level 12 with Finish sets "AFBPL12Finish" to 1. Levels above 80 are left out, as are Fail,
    // Revive and SkipRevive, which come after Finish in the enum.
    if (levelID <= lastNotedLevel && action <= BonusPortalLevelAction::Finish)
        UserPrefs::SetInt(fmt::format("AFBPL{}{}", levelID, EnumName(action)), 1);
}

void AnalyticsFacade::LogRacesScore(int /*score*/) {
    // The score is ignored and the value is the same each time, so repeated calls change nothing.
    UserPrefs::SetInt("AFRacesFirstScore", 1);
}

}  // namespace Vessa
