// The events about level runs and game modes.
#include <algorithm>

#include "flow/analytics/EventAnalyticsController.h"
#include "flow/analytics/RunParams.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "progress/economy/Economy.h"
#include "progress/worlds/WorldsCollectionManager.h"

namespace Vessa {
namespace {

using Engine::EnumName;
using Engine::Json;
using Run = SharedGameplayData;
using Telvane::AdPlacement;

// Clock time since the start of the run, in whole seconds with the fraction cut off. It is
// measured at the moment of the call, so the same run gives a larger value later on.
int Duration(const Run& run) {
    return static_cast<int>((Engine::Clock::UtcNow() - run.startTime).ticks / Engine::TimeSpan::ticksPerSecond);
}

// The run's own time counter, turned from milliseconds into whole seconds: 59999 gives 59.
int NetDuration(const Run& run) {
    constexpr int millisecondsPerSecond = 1000;
    return run.runTime / millisecondsPerSecond;
}

// Counts each viewing, so a placement watched twice in the run gives 2.
int Watched(const Run& run, AdPlacement placement) {
    return static_cast<int>(std::ranges::count(run.adsWatchedRV, placement));
}

/// What "LevelStart" and "LevelFall" say of the current run, of which there may be none.
void AddCurrentRun(Json& params, const Run* current) {
    // Stands in when there is no run, so that the event keeps the same keys. The counts and the
    // attempt are set to -1 to tell "unknown" from a real zero; the IDs keep their defaults.
    Run unknown;
    unknown.spawnpointsCountAll = unknown.spawnpointsCountActual = unknown.attempt = -1;
    unknown.spawnpointsLivesMax = unknown.spawnpointsLivesCount = -1;
    // A reference to one or the other, so the current run is not copied.
    const Run& run = current ? *current : unknown;
    RunParams::AddSpawnpointCounts(params, run);
    params.Set("attempt", run.attempt).Set("game_mode_attempt_id", run.gameplayID);
    // A normal run is its own normal level attempt. In other game types gameplayID belongs to the
    // mode, and the level it was entered from is in gameplayID_original.
    params.Set("normal_level_attempt_id", run.gameType == GameType::Normal ? run.gameplayID : run.gameplayID_original);
}

// The first number is the checkpoint's number in the level, the second its place among the active
// checkpoints, counted from 1. With active checkpoints 0, 3 and 5 and the player at 3, the reverse
// search stops one step in, and 3 - 1 gives 2. A checkpoint that is not active gives 0, because
// the search then ends at rend().
void AddCheckpointNumbers(Json& params, const Run& run) {
    const std::vector<int>& active = run.levelActiveSpawnpoints;
    params.Set("checkpoint_global_number", run.currentSpawnpointNumber);
    params.Set("checkpoint_user_number",
               active.rend() - std::find(active.rbegin(), active.rend(), run.currentSpawnpointNumber));
}

// Sets the same two keys as RunParams::AddSpawnpointCounts, but from the sizes of the run's
// checkpoint lists instead of its stored counts.
void AddCheckpointCounts(Json& params, const Run& run) {
    params.Set("checkpoints", run.levelSpawnpoints.size())
        .Set("checkpoints_after_treatment", run.levelActiveSpawnpoints.size());
}

// The closing balance is passed in because its source depends on the moment: LogCheckpoints reads
// the economy while the run goes on, LogGameEnd uses the balance stored at the finish.
void AddLivesBalance(Json& params, const Run& run, int livesAtEnd) {
    params.Set("lives_balance_open", run.livesBalanceOnLevelStart)
        .Set("lives_balance_end", livesAtEnd)
        .Set("lives_lost", run.respawns);
}

// Each refill is counted as a full set of lives. If the maximum were 5, 2 refills and 3 collected
// lives would give 10 out of balls, 3 from checkpoints and 13 in all.
void AddLivesReceived(Json& params, const Run& run) {
    const int refilled = run.refills * EconomySettings::maxLives;
    params.Set("lives_received", run.totalLivesCollect + refilled).Set("lives_checkpoints", run.totalLivesCollect);
    params.Set("lives_out_of_balls", refilled);
}

// The net time is in seconds and comes from the caller, as LogCheckpoints is given its own figure
// while LogGameEnd takes it from the run. The duration is read from the clock here.
void AddAdsAndTime(Json& params, const Run& run, int netSeconds) {
    params.Set("rv_presented", run.adsPresentedRV.size()).Set("rv_watched", run.adsWatchedRV.size());
    params.Set("int_watched", run.adsStartedInt.size());
    params.Set("lvl_fail_rv", Watched(run, AdPlacement::lvl_fail_RV))
        .Set("skip_rv", Watched(run, AdPlacement::skip_RV));
    params.Set("duration", Duration(run)).Set("net_duration", netSeconds).Set("game_modes", run.gameModesEntered);
}

void AddModeProgress(Json& params, const Run& run, int netSeconds) {
    params.Set("revive", Watched(run, AdPlacement::Revive))
        .Set("duration", Duration(run))
        .Set("net_duration", netSeconds);
    params.Set("levelPercent", run.levelProgressPercent);
}

// Holds for mode runs only, where gameplayID is the mode's attempt and gameplayID_original the
// normal level's. LogCheckpoints and LogGameEnd send gameplayID as the normal level's ID instead.
void AddModeIDs(Json& params, const Run& run) {
    params.Set("normal_level_attempt_id", run.gameplayID_original).Set("game_mode_attempt_id", run.gameplayID);
}

}  // namespace

// Leaves before any run data is read if nothing can be sent. The current run may be absent, which
// AddCurrentRun handles by sending placeholders.
void EventAnalyticsController::LogLevelStart(GameType gameMode, int levelNumber) {
    if (!CanSend()) return;
    Json params = Json::Object(
        {{"gameMode", EnumName(gameMode)}, {"levelNumber", levelNumber}, {"daysSinceInstall", GetDaysSinceInstall()}});
    AddCurrentRun(params, shared->currGameplayData.get());
    LogEvent("LevelStart", params);
}

void EventAnalyticsController::LogLevelFinish(GameType gameMode, int levelNumber, int runTimeMilliseconds,
                                              bool isCleanRun) {
    LogEvent("LevelFinish", Json::Object({
                                {"gameMode", EnumName(gameMode)},
                                {"levelNumber", levelNumber},
                                {"runTimeMS", runTimeMilliseconds},
                                {"isCleanRun", isCleanRun},
                                {"daysSinceInstall", GetDaysSinceInstall()},
                            }));
}

// The level figures come from the caller, while checkpoints, balls and attempt IDs are taken from
// the current run, if there is one.
void EventAnalyticsController::LogLevelFall(GameType gameMode, int levelNumber, int levelPercent,
                                            std::string_view levelSpawnpoint, int fallsCount) {
    if (!CanSend()) return;
    Json params = Json::Object({
        {"gameMode", EnumName(gameMode)},
        {"levelNumber", levelNumber},
        {"levelPercent", levelPercent},
        {"levelSpawnpoint", levelSpawnpoint},
        {"fallsCount", fallsCount},
    });
    AddCurrentRun(params, shared->currGameplayData.get());
    LogEvent("LevelFall", params);
}

void EventAnalyticsController::LogGameplayTime(std::string_view gameMode, int playtimeSeconds) {
    LogEvent("GameplayTime", Json::Object({{"gameMode", gameMode}, {"playtime", playtimeSeconds}}));
}

// Turns the type into its name and hands over to the text overload, so both send the same event.
void EventAnalyticsController::LogGameplayTime(GameType gameMode, int playtimeSeconds) {
    LogGameplayTime(EnumName(gameMode), playtimeSeconds);
}

// Reports an intermediate state of a normal level: lives are read from the economy now, and the
// run's own ID serves as the level attempt.
void EventAnalyticsController::LogCheckpoints(const Run& run, int runTimeSeconds) {
    if (!CanSend()) return;
    Json params = Json::Object({{"attempt", run.attempt}});
    AddCheckpointNumbers(params, run);
    AddLivesBalance(params, run, shared->economy->GetLives());
    AddAdsAndTime(params, run, runTimeSeconds);
    AddLivesReceived(params, run);
    params.Set("normal_level_attempt_id", run.gameplayID);
    AddCheckpointCounts(params, run);
    LogEvent("checkpoints", params);
}

// The closing counterpart of LogCheckpoints. It uses the lives balance and the run time stored in
// the run, so those must be final before the call; the extra sections are still read from the
// economy.
void EventAnalyticsController::LogGameEnd(const Run& run, GameTrigger triggeredBy) {
    if (!CanSend()) return;
    Json params = Json::Object({{"triggered_by", EnumName(triggeredBy)}});
    AddLivesBalance(params, run, run.livesBalanceOnLevelFinish);
    AddLivesReceived(params, run);
    AddAdsAndTime(params, run, NetDuration(run));
    params.Set("normal_level_attempt_id", run.gameplayID).Set("levelPercent", run.levelProgressPercent);
    AddCheckpointNumbers(params, run);
    AddCheckpointCounts(params, run);
    RunParams::AddEarnings(params, run);
    params.Set("extra_sections", shared->economy->GetExtraSections());
    LogEvent("game_end", params);
}

// Kept in the controller and put into the header of each later mode event until it is set again.
// Call it before LogGameModeStart, or the start goes out with the previous values.
void EventAnalyticsController::SetGameModeMetadata(GameTrigger gameTrigger, GameSource gameSource) {
    gameMode_GameTrigger = gameTrigger;
    gameMode_GameSource = gameSource;
}

// Trigger and source come from the last SetGameModeMetadata call and not from the run, so start,
// checkpoint and end events of a mode agree as long as it is not called in between.
Json EventAnalyticsController::GameModeHeader(const Run& run) const {
    return Json::Object({
        {"triggered_by", EnumName(gameMode_GameTrigger)},
        {"source", EnumName(gameMode_GameSource)},
        {"gameMode", EnumName(run.gameType)},
        {"attempt", run.attempt},
    });
}

void EventAnalyticsController::LogGameModeStart(const Run& run) {
    Json params = GameModeHeader(run);
    // The keys are repeated in LogGameModeEnd with the same spelling; they have to change together
    // if the two events are to be compared.
    params.Set("total_bananas", run.levelBananasTotal).Set("portrals_in_level", run.levelPortalsTotal);
    AddModeIDs(params, run);
    params.Set("tickets_used", run.consumedTicketsCount);
    LogEvent("game_mode_start", params);
}

// Repeats the totals from the start event next to what was reached, so one event is enough to work
// out the shares.
void EventAnalyticsController::LogGameModeEnd(const Run& run, GameResult gameResult) {
    Json params = GameModeHeader(run);
    params.Set("result", EnumName(gameResult)).Set("multiplier", run.collectedMultiplier);
    params.Set("total_bananas", run.levelBananasTotal).Set("banana", run.collectedBanana);
    params.Set("portrals_in_level", run.levelPortalsTotal).Set("portal_reached", run.portalsReached);
    AddModeProgress(params, run, NetDuration(run));
    params.Set("race_place", run.racePlace);
    AddModeIDs(params, run);
    params.Set("goal_ball_score_player", run.scorePlayer).Set("goal_ball_score_rival", run.scoreOpponent);
    params.Set("rv_watched", run.adsWatchedRV.size()).Set("tickets_used", run.consumedTicketsCount);
    RunParams::AddEarnings(params, run);
    LogEvent("game_mode_end", params);
}

// The net time comes from the caller in seconds, whereas LogGameModeEnd derives it from the run's
// milliseconds.
void EventAnalyticsController::LogGameModeCheckpoints(const Run& run, int runTimeSeconds) {
    Json params = GameModeHeader(run);
    AddModeProgress(params, run, runTimeSeconds);
    AddModeIDs(params, run);
    params.Set("rv_watched", run.adsWatchedRV.size()).Set("tickets_used", run.consumedTicketsCount);
    LogEvent("game_mode_checkpoints", params);
}

// The broadest report of a run, sent for any game type. Most of it is built by RunParams; added
// here is what the run does not hold, such as the selected ball, the look and the current world.
void EventAnalyticsController::LogGameplayEnd(const Run& run, GETrigger triggeredBy) {
    if (!CanSend()) return;
    Economy& economy = *shared->economy;
    // The look shown now, which a mode or a bonus level may have changed from the selected world's.
    const std::string& environmentID = EnvironmentSetter::instance().EnvironmentID();
    Json params = Json::Object({
        {"type", EnumName(run.gameType)},
        {"source", EnumName(run.geSource)},
        {"triggered_by", EnumName(triggeredBy)},
        {"ball_skin", EnumName(economy.GetSelectedSphere())},
        {"world_skin", "Environment_" + environmentID},
    });
    RunParams::AddWholeRun(params, run);
    // The player's current world, which can differ from the look sent as world_skin.
    params.Set("world", FormatWorldName(shared->worldsManager->GetCurrentWorldName()));
    // Dumped to text first, so the value is a string holding JSON and not a nested object, as with
    // offer_items in the purchase and collect events.
    params.Set("offer_items", Json::Object({{"cardsPack", run.runCollectedWorldsCardPacks}}).Dump());
    // AddWholeRun does not include these counts, so they are added separately.
    RunParams::AddSpawnpointCounts(params, run);
    LogEvent("gameplay_end", params);
}

}  // namespace Vessa
