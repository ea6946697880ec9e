/*
 * Turns the record of a run into event parameters, writing into a JSON object that the caller
 * owns. The exported functions only read the run and set keys, so callers can combine them with
 * parameters of their own. Lists and breakdowns are built as separate JSON and then dumped, so
 * they arrive as text inside the event. Coins picked up in a level are stored as a number of
 * pieces and multiplied by perCoinReward, while amounts already in coins are passed on unchanged.
 */
#include "flow/analytics/RunParams.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "flow/hub/SharedGameplayData.h"
#include "progress/economy/EconomySettings.h"

namespace Vessa::RunParams {
namespace {

using EconomySettings::perCoinReward;
using Engine::EnumName;
using Engine::Json;
using Run = SharedGameplayData;

// The position is the target number used in piggyTargetsResults, so the order must not change.
constexpr std::array piggyTargetNames{"low", "medium", "high"};

// Splits the earned coins by source. "collected" is written even at zero; the others appear only
// when positive. Coins from the pot are taken out of "collected" because they have their own
// entry. If a piece were worth 10, 30 pieces with 12 from the pot would give 180 collected and 120
// gold_pot.
std::string CoinSources(const Run& run) {
    Json sources = Json::Object(
        {{"collected", perCoinReward * (run.runCollectedPhysicalCoins - run.coinPotCollectedPhysicalCoins)}});
    const auto add = [&](std::string_view source, int coins) {
        if (coins > 0) sources.Set(source, coins);
    };
    add("free", run.freeCoinsAmount);
    add("gold_pot", perCoinReward * run.coinPotCollectedPhysicalCoins);
    add("hard_section", run.hardSectionCollectedCoinsAmount);
    add("bonus_portal", perCoinReward * run.bonusPortalCollectedPhysicalCoins);
    add("RV_multiplier", run.finishMultiplierCoinsAmount);
    add("match_tree", run.m3RewardedCoinsAmount);
    return sources.Dump();
}

// Gives the number of times each placement occurs. A repeated placement sets its key again to the
// same count, so A, B, A becomes A: 2 and B: 1. An empty list gives an empty object.
std::string PlacementSummary(const std::vector<Telvane::AdPlacement>& placements) {
    Json summary = Json::Object();
    for (const Telvane::AdPlacement placement : placements)
        summary.Set(EnumName(placement), std::ranges::count(placements, placement));
    return summary.Dump();
}

// All four keys are written whatever was won, so zero amounts stay visible.
std::string Reward(int coins, int rvTickets, int tickets, VessaSphereModels ball) {
    return Json::Object({{"coins", coins}, {"adskips", rvTickets}, {"tickets", tickets}, {"ball", EnumName(ball)}})
        .Dump();
}

// The number of targets that have both a name and an amount. Staying below it keeps the index
// valid in both lists, even if the run has fewer or more amounts than there are names.
size_t CountPiggyTargets(const Run& run) {
    return std::min(piggyTargetNames.size(), run.piggyTargetsCoinsAmount.size());
}

std::string PiggyOptions(const Run& run) {
    // Left null on purpose: it becomes an object with the first Set, so a run without targets can
    // be told apart and gives an empty text.
    Json options;
    for (size_t i = 0; i < CountPiggyTargets(run); ++i)
        options.Set(piggyTargetNames[i], run.piggyTargetsCoinsAmount[i]);
    return options.IsNull() ? "" : options.Dump();
}

// Not JSON, though it looks much like it.
std::string PiggyResult(const Run& run) {
    std::vector<std::string> hits;
    for (const int target : run.piggyTargetsResults) {
        // The negative check comes first because the number is signed; std::cmp_greater_equal then
        // compares it with the unsigned count without a wrong conversion. A bad target is logged
        // and skipped, and the remaining hits are still reported.
        if (target < 0 || std::cmp_greater_equal(target, CountPiggyTargets(run))) {
            Engine::Log::Error("GetFormated_piggy_result failed for target {} : there is no such target", target);
            continue;
        }
        hits.push_back(fmt::format(R"({{"type":"{}", "coins":{}}})", piggyTargetNames[target],
                                   run.piggyTargetsCoinsAmount[target]));
    }
    // The tripled braces print one literal pair around the joined hits. With amounts 50, 100 and
    // 200 and hits on 0 and 2, the text holds a "low" entry with 50 and a "high" entry with 200,
    // in the order of the hits. Without hits it is just the pair of braces.
    return fmt::format("{{{}}}", fmt::join(hits, ", "));
}

std::string MatchThreePrizes(const Run& run) {
    Json prizes = Json::Object();
    // Prizes and amounts are parallel lists; the shorter one sets the limit, so a prize without an
    // amount is left out.
    for (size_t i = 0; i < std::min(run.m3Prizes.size(), run.m3PrizesAmounts.size()); ++i) {
        // For a ball the name of the rewarded model is sent in place of an amount.
        const bool isBall = run.m3Prizes[i] == MatchThreeUserData::PrizeType::ball;
        prizes.Set(EnumName(run.m3Prizes[i]),
                   isBall ? Json(EnumName(run.m3RewardedSphereModel)) : run.m3PrizesAmounts[i]);
    }
    return prizes.Dump();
}

// Values counted in pieces are multiplied by perCoinReward so they compare with other coin
// figures. The hard section's coins are already an amount and must not be multiplied.
void AddCourse(Json& params, const Run& run) {
    params.Set("total_lives_collect", run.totalLivesCollect);
    params.Set("lives_balance_open", run.livesBalanceOnEnter).Set("lives_balance_end", run.livesBalanceOnLevelFinish);
    params.Set("total_coins_to_collect_on_level", perCoinReward * run.physicalCoinsAvailableOnLevel);
    params.Set("total_coins_collected_on_level", perCoinReward * run.physicalCoinsCollectedOnLevel);
    params.Set("last_level_progress", run.levelProgressPercent).Set("last_spawnpoint", run.currentSpawnpointNumber);
    params.Set("portal_exists", run.bonusPortalExists).Set("portal_enter", run.bonusPortalEntered);
    params.Set("portal_revive", run.bonusPortalRevives).Set("portal_finish", run.bonusPortalFinish);
    params.Set("portal_coins_collect", perCoinReward * run.bonusPortalCollectedPhysicalCoins);
    params.Set("hard_level_exists", run.hardSectionExists).Set("hard_level_enter", run.hardSectionEntered);
    params.Set("hard_level_collect", run.hardSectionCollectedCoinsAmount);
}

// Each kind of ad is given twice: as a total and as a breakdown by placement, whose counts add up
// to that total.
void AddClaims(Json& params, const Run& run) {
    params.Set("total_interstitials", run.adsStartedInt.size()).Set("total_rv_presented", run.adsPresentedRV.size());
    params.Set("total_rv_watched", run.adsWatchedRV.size()).Set("total_ad_skip", run.adsSkippedRV.size());
    params.Set("rv_presented_list", PlacementSummary(run.adsPresentedRV));
    params.Set("ad_skip", PlacementSummary(run.adsSkippedRV));
    params.Set("rv_watch_list", PlacementSummary(run.adsWatchedRV));
    params.Set("multiplier_value", run.finishMultiplierValue);
    params.Set("end_level_multiplier_coins", run.finishMultiplierCoinsAmount);
}

// Balance, progress and prize hits are sent as pairs from before and after, so the change can be
// worked out from a single event.
void AddPachinko(Json& params, const Run& run) {
    params.Set("piggy_coins", run.piggyAddedCoinsAmount);
    params.Set("piggy_reward", Reward(run.piggyRewardedCoinsAmount, run.piggyRewardedRVTickets,
                                      run.piggyRewardedTickets, run.piggyRewardedSphereModel));
    params.Set("piggy_before_balance", run.piggyCoinAmountBalanceStart);
    params.Set("piggy_after_balance", run.piggyCoinAmountBalanceFinish);
    params.Set("piggy_progression_pct_before", run.piggyProgressStart);
    params.Set("piggy_progression_pct_after", run.piggyProgressFinish);
    params.Set("piggy_sphere_A_before_hit", run.piggyPrizeHitsStart0);
    params.Set("piggy_sphare_A_after_hit", run.piggyPrizeHitsFinish0);
    params.Set("piggy_sphere_B_before_hit", run.piggyPrizeHitsStart1);
    params.Set("piggy_sphare_B_after_hit", run.piggyPrizeHitsFinish1);
    params.Set("piggy_options", PiggyOptions(run)).Set("piggy_result", PiggyResult(run));
    params.Set("piggy_total_balls_drop", run.piggyBallsDropped).Set("piggy_break_flag", run.piggyBreak);
}

void AddMatchThree(Json& params, const Run& run) {
    params.Set("key_feature_available_slots", run.m3AvailableSlots);
    // Lists the prizes on offer, while key_feature_reward below gives what was actually won.
    params.Set("key_feature_available_rewards", MatchThreePrizes(run));
    params.Set("key_feature_key_used", run.m3KeysUsed).Set("key_feature_reward_coins", run.m3RewardedCoinsAmount);
    params.Set("key_feature_reward", Reward(run.m3RewardedCoinsAmount, run.m3RewardedRVTickets, run.m3RewardedTickets,
                                            run.m3RewardedSphereModel));
    params.Set("key_feature_rv_claim", run.m3ClaimCount);
}

}  // namespace

// Used for whole levels, game modes and the full run report, so a change of keys here affects all
// three events.
void AddEarnings(Json& params, const Run& run) {
    params.Set("hc", run.totalEarnedCoinsAmount).Set("soft_A", run.totalEarnedRVTickets);
    params.Set("soft_B", run.totalEarnedTickets)
        .Set("soft_C", run.totalEarnedKeys)
        .Set("soft_D", run.totalEarnedSeason);
}

// Reads stored counts only, so it also works with the placeholder run of "LevelStart" and
// "LevelFall", whose counts are -1.
void AddSpawnpointCounts(Json& params, const Run& run) {
    params.Set("checkpoints", run.spawnpointsCountAll).Set("checkpoints_after_treatment", run.spawnpointsCountActual);
    params.Set("balls", run.spawnpointsLivesMax).Set("balls_after_treatment", run.spawnpointsLivesCount);
}

// Sets everything that can be read from the run alone, apart from the checkpoint counts, which the
// caller adds with AddSpawnpointCounts.
void AddWholeRun(Json& params, const Run& run) {
    params.Set("attempt", run.attempt).Set("respawns", run.respawns).Set("refills", run.refills);
    AddEarnings(params, run);
    // Without earned coins the key is missing altogether, as CoinSources would otherwise still
    // send a "collected" entry.
    if (run.totalEarnedCoinsAmount > 0) params.Set("hc_distribution", CoinSources(run));
    AddCourse(params, run);
    AddClaims(params, run);
    params.Set("net_playtime", run.playtimeNet);
    AddPachinko(params, run);
    AddMatchThree(params, run);
    params.Set("gameplay_id", run.gameplayID).Set("original_gameplay_id", run.gameplayID_original);
}

}  // namespace Vessa::RunParams
