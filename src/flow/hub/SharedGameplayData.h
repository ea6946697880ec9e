#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "flow/analytics/GESource.h"
#include "foundation/math/OrientedPoint.h"
#include "progress/economy/GameType.h"
#include "progress/economy/MatchThreeUserData.h"
#include "services/ads/AdPlacement.h"

namespace Vessa {

/// The record of one level run. States and mediators fill it in, analytics read it, and a copy resumes the run.
struct SharedGameplayData {
    void Describe(Engine::Fields& fields);
    std::shared_ptr<SharedGameplayData> CreateClone() const { return std::make_shared<SharedGameplayData>(*this); }
    /// The record as JSON.
    std::string ToString() const;

    // Which run this is.
    std::string gameplayID;
    std::string gameplayID_original;  // of the run that this one continues
    GameType gameType = GameType::none;
    int levelID = 0;
    std::vector<int> levelSpawnpoints;
    std::vector<int> levelActiveSpawnpoints;
    int levelBananasTotal = 0;
    int levelPortalsTotal = 0;
    int scorePlayer = 0;
    int scoreOpponent = 0;
    Engine::DateTime startTime;

    // Paid out at its end.
    int totalEarnedCoinsAmount = 0;
    int totalEarnedKeys = 0;
    int totalEarnedTickets = 0;
    int totalEarnedRVTickets = 0;
    int totalEarnedSeason = 0;
    int totalEarnedRoadTrip = 0;
    int totalEarnedBanana = 0;

    // Picked up on the way.
    int runCollectedPhysicalCoins = 0;
    int runCollectedPhysicalWorldTokens = 0;
    int freeCoinsAmount = 0;  // the least reward, when the run earned none
    int runCollectedKeys = 0;
    int runCollectedStars = 0;
    int runCollectedWorldsCardPacks = 0;
    int collectedRVTickets = 0;
    int collectedTickets = 0;
    int collectedSeason = 0;
    int collectedRoadTrip = 0;
    int collectedBanana = 0;

    // Lives and spawnpoints.
    int totalLivesCollect = 0;
    int livesBalanceOnEnter = 0;
    int livesBalanceOnLevelStart = 0;
    int livesBalanceOnLevelFinish = 0;
    int spawnpointsLivesMax = 0;
    int spawnpointsLivesCount = 0;
    int spawnpointsCountAll = 0;
    int spawnpointsCountActual = 0;  // those in use on this run
    int physicalCoinsAvailableOnLevel = 0;
    int physicalCoinsCollectedOnLevel = 0;
    int levelProgressPercent = 0;
    int restartSpawnpointNumber = -1;  // -1 for none
    int currentSpawnpointNumber = -1;  // the last one reached; -1 for none
    int currentSpawnpointDeaths = 0;

    // How it went.
    int runTime = 0;       // ms
    bool cleanRun = true;  // no help and no special was used
    int attempt = 0;
    int respawns = 0;
    int refills = 0;  // of all lives at once
    int skips = 0;
    int gameModesEntered = 0;
    int consumedTicketsCount = 0;
    int collectedMultiplier = 0;  // from the super bonus's roulette
    int portalsReached = 0;
    int racePlace = 0;
    bool droneActivated = false;

    // Ads and rewarded claims.
    int totalOnLevel_StartedInts = 0;
    int totalOnLevel_skip_RV = 0;
    int totalOnLevel_lvl_fail_RV = 0;
    std::vector<Telvane::AdPlacement> adsStartedInt;
    std::vector<Telvane::AdPlacement> adsPresentedRV;
    std::vector<Telvane::AdPlacement> adsStartedRV;
    std::vector<Telvane::AdPlacement> adsWatchedRV;
    std::vector<Telvane::AdPlacement> adsSkippedRV;  // settled with a skip ticket

    // The level's specials.
    bool pickGameCardsClaimed = false;
    bool slotMachineClaimed = false;
    bool bonusPortalExists = false;
    bool bonusPortalEntered = false;
    bool bonusPortalFinish = false;
    int bonusPortalCollectedPhysicalCoins = 0;
    int bonusPortalRevives = 0;
    bool hardSectionExists = false;
    bool hardSectionEntered = false;
    int hardSectionCollectedCoinsAmount = 0;
    int coinPotCollectedPhysicalCoins = 0;

    // The finish.
    int finishMultiplierValue = 0;
    int finishMultiplierCoinsAmount = 0;
    int playtimeNet = 0;  // s

    // The pachinko game after it.
    int piggyAddedCoinsAmount = 0;
    int piggyRewardedCoinsAmount = 0;
    int piggyRewardedTickets = 0;
    int piggyRewardedRVTickets = 0;
    VessaSphereModels piggyRewardedSphereModel = VessaSphereModels::none;
    int piggyCoinAmountBalanceStart = 0;
    int piggyCoinAmountBalanceFinish = 0;
    int piggyProgressStart = 0;
    int piggyProgressFinish = 0;
    int piggyPrizeHitsStart0 = 0;
    int piggyPrizeHitsFinish0 = 0;
    int piggyPrizeHitsStart1 = 0;
    int piggyPrizeHitsFinish1 = 0;
    std::vector<int> piggyTargetsCoinsAmount;
    std::vector<int> piggyTargetsResults;
    int piggyBallsDropped = 0;
    bool piggyBreak = false;

    // The match-three game after it.
    int m3AvailableSlots = 0;
    std::vector<MatchThreeUserData::PrizeType> m3Prizes;
    std::vector<int> m3PrizesAmounts;  // in the order of `m3Prizes`
    int m3KeysUsed = 0;
    int m3ClaimCount = 0;
    int m3RewardedCoinsAmount = 0;
    int m3RewardedTickets = 0;
    int m3RewardedRVTickets = 0;
    VessaSphereModels m3RewardedSphereModel = VessaSphereModels::none;

    // Where to go on after a side mode.
    std::vector<int64_t> resumeCollectables;  // unique ids of what was taken
    std::vector<int64_t> resumeKeys;
    std::vector<int64_t> resumeStars;
    std::vector<int> resumeActivatedSpawnpoints;
    int resumeSpawnpointNumber = 0;
    std::string resumeEnvironmentID;
    int resumeLevelID = 0;
    OrientedPoint resumeSpawnpoint;  // relative to the level; when empty, the spawnpoint number counts

    GESource geSource = GESource::unknown;
};

}  // namespace Vessa
