/*
 * Folds regular level ids above 140 back onto authored levels and derives from level ids which
 * ones are bonus, hard or portal levels and what they cost. The folding rests on groups of four
 * ids that each end in a bonus level, so the period, the block size and the authored count must
 * change together. IsHardLevel folds its id itself, whereas the portal tests expect one already
 * folded. The outcome tables for the wheel and the reels are fixed sequences that callers step
 * through by spin count.
 */
#include "progress/economy/EconomySettings.h"

#include <algorithm>

#include "progress/economy/CountUp.h"

namespace Vessa::EconomySettings {
namespace {

constexpr int bonusLevelPeriod = 4;
// 9 * 12 = 108 ids, so folding reuses levels 33 to 140. The factor 12 makes each third a whole
// number of groups of four, which keeps bonus levels at the same positions in each third.
constexpr int foldBlock = actualLevelsBk * 12;
constexpr int firstFoldedLevel = actualLevelsCount - foldBlock + 1;
constexpr int firstBonusPortalLevel = 10;
constexpr int lastBonusPortalLevel = 83;

constexpr std::array<std::string_view, 8> rankNames{"rookie",  "novice", "skilled", "pro",
                                                    "veteran", "expert", "master",  "legend"};

// Must stay in ascending order, because IsHardLevel searches it by halving.
constexpr std::array hardLevels{22, 27, 31, 35, 37, 41,  47,  51,  55,  57,  62,  66,  70,  74,  77,
                                81, 85, 89, 91, 95, 101, 106, 110, 113, 119, 122, 127, 131, 133, 137};

constexpr auto wheelOutcomes = [] {
    using enum WOFOption;
    return std::array{Level, Coins, Race,  Level,     Bonus, Level,     Coins, Challenge, Level, Race,
                      Level, Coins, Level, Race,      Coins, Level,     Race,  Level,     Bonus, Level,
                      Level, Race,  Coins, Level,     Race,  Coins,     Level, Challenge, Bonus, Level,
                      Coins, Race,  Level, Level,     Level, Challenge, Level, Race,      Level, Race,
                      Level, Level, Coins, Challenge, Race,  Level,     Level, Bonus,     Race,  Level,
                      Level, Level, Race,  Challenge, Level, Level};
}();
static_assert(wheelOutcomes.size() == 56);

constexpr auto reelOutcomes = [] {
    using enum SlotsPrize;
    return std::array{CoinsMany,   Nothing,     TicketsFew,  CoinsMany,   CoinsMany,   Nothing,    TicketsFew,
                      RVTicket,    CoinsFew,    Nothing,     TicketsFew,  TicketsMany, CoinsFew,   Nothing,
                      TicketsFew,  CoinsFew,    CoinsMany,   Nothing,     TicketsMany, CoinsFew,   CoinsFew,
                      CoinsFew,    Nothing,     CoinsFew,    CoinsMany,   CoinsFew,    Nothing,    RVTicket,
                      TicketsMany, RVTicket,    Nothing,     CoinsFew,    CoinsMany,   TicketsFew, Nothing,
                      CoinsFew,    TicketsMany, TicketsMany, TicketsMany, CoinsFew,    TicketsFew};
}();
static_assert(reelOutcomes.size() == 41, "no multiple of 3, so that the spins walk through every starting index");

/// How many levels from 1 to this one are not bonus levels.
int CountRegularLevels(int levelID) {
    // Level 10 has bonus levels 4 and 8 before it, so it gives 8.
    return levelID - levelID / bonusLevelPeriod;
}

}  // namespace

// constinit has the spans ready before dynamic initialization starts, so other static objects can
// read them while they are being built.
constinit const std::span<const WOFOption> wofProgression{wheelOutcomes};
constinit const std::span<const SlotsPrize> slotsProgression{reelOutcomes};

int GetActualLevelID(int levelID) {
    if (levelID < 1) return 1;
    // Bonus ids above 140 come back unchanged, so the result is not bounded by actualLevelsCount.
    // It also means that the third computed below is 0, 1 or 2.
    if (levelID <= actualLevelsCount || IsBonusLevel(levelID)) return levelID;
    // The three regular ids of each group of four take one level from each third of the folded range, stepping over
    // its bonus levels, so that neighbouring levels differ in difficulty.
    const int inBlock = (levelID - actualLevelsCount - 1) % foldBlock;
    const int group = inBlock / bonusLevelPeriod;
    const int bonusLevelsSkipped = group / (bonusLevelPeriod - 1);
    const int third = inBlock % bonusLevelPeriod;
    // Levels 141, 142 and 143 become 33, 69 and 105, and 145 becomes 34. Level 153 is in group 3
    // and skips one bonus level: 33 + 3 + 1 = 37, stepping over 36.
    return firstFoldedLevel + group + bonusLevelsSkipped + third * (foldBlock / 3);
}

int GetActualLevelIDRepeats(int levelID) {
    // Levels 141 to 248 give 1, and 249 starts the second block with 2.
    return levelID <= actualLevelsCount ? 0 : (levelID - actualLevelsCount - 1) / foldBlock + 1;
}

bool IsBonusLevel(int levelID) {
    return levelID % bonusLevelPeriod == 0;
}

bool IsHardLevel(int levelID) {
    // A folded level is as hard as the one it stands for: 153 plays as 37 and counts as hard.
    return std::ranges::binary_search(hardLevels, GetActualLevelID(levelID));
}

bool IsBonusPortal(int actualLevelID) {
    return actualLevelID >= firstBonusPortalLevel && actualLevelID <= lastBonusPortalLevel &&
           !IsBonusLevel(actualLevelID);
}

bool IsOddBonusPortal(int actualLevelID) {
    return IsBonusPortal(actualLevelID) &&
           (CountRegularLevels(actualLevelID) - CountRegularLevels(firstBonusPortalLevel)) % 2 == 1;
}

int GetLevelCost(int levelID) {
    constexpr int baseCost = 80;
    constexpr int costPerLevel = 10;
    // The product is taken in 64 bits so that it can't overflow before SaturatedSum limits it.
    // Level 1 is free and level 2 costs 100.
    return levelID == 1 ? 0 : SaturatedSum(baseCost, std::int64_t{levelID} * costPerLevel);
}

int GetRacesRewardStars(int place) {
    constexpr int starsPerRivalBeaten = 5;
    constexpr int mostRivalsCounted = 100;
    // With 8 opponents, first place earns 40 stars and eighth 5; ninth beats nobody but is raised
    // to 5 as well.
    return starsPerRivalBeaten * std::clamp(raceOpponentsCount + 1 - place, 1, mostRivalsCounted);
}

int GetMaxTickets() {
    return 0;
}

std::string_view GetRankName(int rank) {
    // A negative rank turns into a huge index, so at() throws for it just as for one past the last
    // name.
    return rankNames.at(static_cast<size_t>(rank));
}

}  // namespace Vessa::EconomySettings
