#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/core/DateTime.h"
#include "progress/economy/SlotsPrize.h"
#include "progress/economy/WOFOption.h"

/// The economy's fixed numbers and the rules that turn a played level id into an authored one. The namespace goes on
/// in SphereCatalogue.h (ball prices), Skins.h (look sequences) and LevelSettingsData.h (star times).
namespace Vessa::EconomySettings {

inline constexpr int rewardedAdReward = 250;
inline constexpr int levelFinishReward = 50;
inline constexpr int levelStarReward = 250;
inline constexpr int levelNewRecordReward = 250;
inline constexpr int maxLives = 5;
inline constexpr int maxKeys = 3;
inline constexpr int maxTickets = 10;
inline constexpr int costTickets = 10;
inline constexpr int perCoinReward = 10;
inline constexpr int roadTripItemsCountMax = 30;
/// The road trips that ship, each with its sticker, its look and its items; a trip the remote names beyond them does
/// not run.
inline constexpr int roadTripsCount = 4;
inline constexpr int roadTripItemsCountPack = 4;
inline constexpr int racePerPlaceReward = 50;
inline constexpr int raceOpponentsCount = 8;
inline constexpr int portalRunRewardPerPortal = 100;
inline constexpr int portalRunRewardPerFinish = 1000;
inline constexpr int bananaReward = 10;
inline constexpr int bananaLevelTime = 30;     // s
inline constexpr int countdownLevelTime = 30;  // s
inline constexpr int rewardedGiftPercentPerStep = 20;
inline constexpr int portalsFrequency = 8;
inline constexpr int goalBallWinReward = 300;
inline constexpr int goalBallWinScore = 3;
inline constexpr bool isActiveRVTickets = true;

/// Ids up to this one are played as themselves; higher ones fold back onto authored levels.
inline constexpr int actualLevelsCount = 140;
/// One fold block is twelve times this many ids.
inline constexpr int actualLevelsBk = 9;

inline constexpr std::array raceLevelIDs{1, 2, 3, 4, 5, 6, 7, 8};

// By bracket: places 1-3, 4-6, and the rest.
inline constexpr std::array racesRewardsCoins{500, 250, 100};
inline constexpr std::array racesRewardsTickets{10, 6, 3};

// By podium place.
inline constexpr std::array tournamentRewardsCoins{5000, 3000, 1000};
inline constexpr std::array tournamentRewardsTickets{40, 30, 20};
inline constexpr std::array tournamentRewardsRVTickets{3, 2, 1};
inline constexpr Engine::TimeSpan tournamentDuration{7 * Engine::TimeSpan::ticksPerDay +
                                                     30 * Engine::TimeSpan::ticksPerMinute};

/// The wheel's outcome for each spin; it repeats.
extern const std::span<const WOFOption> wofProgression;
/// The reels' outcomes, three to a spin; it repeats.
extern const std::span<const SlotsPrize> slotsProgression;

int GetActualLevelID(int levelID);
/// How many fold blocks lie between the last authored level and this one.
int GetActualLevelIDRepeats(int levelID);
bool IsBonusLevel(int levelID);
bool IsHardLevel(int levelID);
bool IsBonusPortal(int actualLevelID);
bool IsOddBonusPortal(int actualLevelID);
int GetLevelCost(int levelID);
/// The tournament stars for finishing a race in this place.
int GetRacesRewardStars(int place);
/// The cap on tickets that the economy applies; 0 means none.
int GetMaxTickets();
std::string_view GetRankName(int rank);

}  // namespace Vessa::EconomySettings
