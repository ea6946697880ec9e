/*
 * Gives the record of a level run its field names and its text form. Describe pairs each member
 * with a key spelled like the member, and ToString hands the whole object to Engine::WriteRecord.
 * The defaults and units are set in the header, and nothing here checks or converts a value.
 * CreateClone copies the struct directly, so a member left out of Describe would still be cloned
 * but would have no key here.
 */
#include "flow/hub/SharedGameplayData.h"

#include "engine/core/Fields.h"
#include "engine/core/Record.h"

namespace Vessa {

// Passes the members by name to the visitor, which can be called in a chain. A new member needs
// its own entry here. A key is a string of its own, so renaming a member does not rename its key.
void SharedGameplayData::Describe(Engine::Fields& fields) {
    // The second id belongs to the run that this one continues, so a resumed run can be tied to
    // its beginning.
    fields("gameplayID", gameplayID)("gameplayID_original", gameplayID_original)("gameType", gameType);
    fields("levelID", levelID)("levelSpawnpoints", levelSpawnpoints)("levelActiveSpawnpoints", levelActiveSpawnpoints);
    fields("levelBananasTotal", levelBananasTotal)("levelPortalsTotal", levelPortalsTotal)("scorePlayer", scorePlayer);
    fields("scoreOpponent", scoreOpponent)("startTime", startTime);
    fields("totalEarnedCoinsAmount", totalEarnedCoinsAmount)("totalEarnedKeys", totalEarnedKeys);
    fields("totalEarnedTickets", totalEarnedTickets)("totalEarnedRVTickets", totalEarnedRVTickets);
    fields("totalEarnedSeason", totalEarnedSeason)("totalEarnedRoadTrip", totalEarnedRoadTrip);
    fields("totalEarnedBanana", totalEarnedBanana);
    fields("runCollectedPhysicalCoins", runCollectedPhysicalCoins);
    fields("runCollectedPhysicalWorldTokens", runCollectedPhysicalWorldTokens)("freeCoinsAmount", freeCoinsAmount);
    fields("runCollectedKeys", runCollectedKeys)("runCollectedStars", runCollectedStars);
    fields("runCollectedWorldsCardPacks", runCollectedWorldsCardPacks)("collectedRVTickets", collectedRVTickets);
    fields("collectedTickets", collectedTickets)("collectedSeason", collectedSeason);
    fields("collectedRoadTrip", collectedRoadTrip)("collectedBanana", collectedBanana);
    // The balances are taken at separate moments: on entering, at the level's start and at its
    // finish.
    fields("totalLivesCollect", totalLivesCollect)("livesBalanceOnEnter", livesBalanceOnEnter);
    fields("livesBalanceOnLevelStart", livesBalanceOnLevelStart);
    fields("livesBalanceOnLevelFinish", livesBalanceOnLevelFinish)("spawnpointsLivesMax", spawnpointsLivesMax);
    fields("spawnpointsLivesCount", spawnpointsLivesCount)("spawnpointsCountAll", spawnpointsCountAll);
    fields("spawnpointsCountActual", spawnpointsCountActual);
    fields("physicalCoinsAvailableOnLevel", physicalCoinsAvailableOnLevel);
    fields("physicalCoinsCollectedOnLevel", physicalCoinsCollectedOnLevel);
    // Here -1 means that there is no spawnpoint, unlike `resumeSpawnpointNumber` below, which
    // starts at 0.
    fields("levelProgressPercent", levelProgressPercent)("restartSpawnpointNumber", restartSpawnpointNumber);
    fields("currentSpawnpointNumber", currentSpawnpointNumber)("currentSpawnpointDeaths", currentSpawnpointDeaths);
    // `cleanRun` is the one flag that starts as true, so a fresh record describes a clean run
    // until something clears it.
    fields("runTime", runTime)("cleanRun", cleanRun)("attempt", attempt)("respawns", respawns)("refills", refills);
    fields("skips", skips)("gameModesEntered", gameModesEntered)("consumedTicketsCount", consumedTicketsCount);
    fields("collectedMultiplier", collectedMultiplier)("portalsReached", portalsReached)("racePlace", racePlace);
    fields("droneActivated", droneActivated);
    fields("totalOnLevel_StartedInts", totalOnLevel_StartedInts)("totalOnLevel_skip_RV", totalOnLevel_skip_RV);
    fields("totalOnLevel_lvl_fail_RV", totalOnLevel_lvl_fail_RV)("adsStartedInt", adsStartedInt);
    // SharedData::PresentRewardedAd appends to the presented list, and repeats are kept, so its
    // length is the number of presentations counted.
    fields("adsPresentedRV", adsPresentedRV)("adsStartedRV", adsStartedRV)("adsWatchedRV", adsWatchedRV);
    fields("adsSkippedRV", adsSkippedRV);
    fields("pickGameCardsClaimed", pickGameCardsClaimed)("slotMachineClaimed", slotMachineClaimed);
    fields("bonusPortalExists", bonusPortalExists)("bonusPortalEntered", bonusPortalEntered);
    fields("bonusPortalFinish", bonusPortalFinish);
    fields("bonusPortalCollectedPhysicalCoins", bonusPortalCollectedPhysicalCoins);
    fields("bonusPortalRevives", bonusPortalRevives)("hardSectionExists", hardSectionExists);
    fields("hardSectionEntered", hardSectionEntered);
    fields("hardSectionCollectedCoinsAmount", hardSectionCollectedCoinsAmount);
    fields("coinPotCollectedPhysicalCoins", coinPotCollectedPhysicalCoins);
    fields("finishMultiplierValue", finishMultiplierValue)("finishMultiplierCoinsAmount", finishMultiplierCoinsAmount);
    // In seconds, while `runTime` above is in milliseconds: a minute and a half is 90 here and
    // would be 90000 there.
    fields("playtimeNet", playtimeNet);
    fields("piggyAddedCoinsAmount", piggyAddedCoinsAmount)("piggyRewardedCoinsAmount", piggyRewardedCoinsAmount);
    fields("piggyRewardedTickets", piggyRewardedTickets)("piggyRewardedRVTickets", piggyRewardedRVTickets);
    fields("piggyRewardedSphereModel", piggyRewardedSphereModel);
    fields("piggyCoinAmountBalanceStart", piggyCoinAmountBalanceStart);
    fields("piggyCoinAmountBalanceFinish", piggyCoinAmountBalanceFinish)("piggyProgressStart", piggyProgressStart);
    // The digit at the end tells the prizes apart; the Start and Finish numbers with the same
    // digit belong together.
    fields("piggyProgressFinish", piggyProgressFinish)("piggyPrizeHitsStart0", piggyPrizeHitsStart0);
    fields("piggyPrizeHitsFinish0", piggyPrizeHitsFinish0)("piggyPrizeHitsStart1", piggyPrizeHitsStart1);
    fields("piggyPrizeHitsFinish1", piggyPrizeHitsFinish1)("piggyTargetsCoinsAmount", piggyTargetsCoinsAmount);
    fields("piggyTargetsResults", piggyTargetsResults)("piggyBallsDropped", piggyBallsDropped);
    fields("piggyBreak", piggyBreak);
    // The prizes and their amounts are parallel lists, so an entry added to or removed from one
    // needs the same change in the other.
    fields("m3AvailableSlots", m3AvailableSlots)("m3Prizes", m3Prizes)("m3PrizesAmounts", m3PrizesAmounts);
    fields("m3KeysUsed", m3KeysUsed)("m3ClaimCount", m3ClaimCount)("m3RewardedCoinsAmount", m3RewardedCoinsAmount);
    fields("m3RewardedTickets", m3RewardedTickets)("m3RewardedRVTickets", m3RewardedRVTickets);
    fields("m3RewardedSphereModel", m3RewardedSphereModel);
    // SharedData::TryResumeGame looks up the level's pickups in these lists by unique id and
    // collects those it finds.
    fields("resumeCollectables", resumeCollectables)("resumeKeys", resumeKeys)("resumeStars", resumeStars);
    // TryResumeGame activates these spawnpoints in list order and keeps the last as the number, so
    // the order of the list matters.
    fields("resumeActivatedSpawnpoints", resumeActivatedSpawnpoints)("resumeSpawnpointNumber", resumeSpawnpointNumber);
    // The level id guards the resume: when it differs from the current level's id, TryResumeGame
    // returns false and restores nothing.
    fields("resumeEnvironmentID", resumeEnvironmentID)("resumeLevelID", resumeLevelID);
    // When this pose is set it takes precedence over the spawnpoint number.
    fields("resumeSpawnpoint", resumeSpawnpoint)("geSource", geSource);
}

// Reads the record without changing it, so it can be called at any point of the run.
std::string SharedGameplayData::ToString() const {
    return Engine::WriteRecord(*this);
}

}  // namespace Vessa
