// The player's side of what runs by the calendar: road trips, seasons and daily trials.
#include <algorithm>

#include "progress/economy/Economy.h"
#include "progress/seasons/SeasonDetails.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "services/publisher/HalcynController.h"

namespace Vessa {
namespace {

using Engine::TimeSpan;

constexpr int firstRoadTripLevel = 6;
// End rewards console a trip left unfinished, so they cover 11 to 29 items; 30 counts as the full
// milestone instead.
constexpr int leastItemsForRoadTripEndRewards = 11;
constexpr int firstSeasonLevel = 10;
constexpr std::array seasonMilestoneItems{SeasonDetails::itemsCountMilestone1, SeasonDetails::itemsCountMilestone2,
                                          SeasonDetails::itemsCountMax};
constexpr TimeSpan doublerDuration{15 * TimeSpan::ticksPerMinute};
constexpr TimeSpan dailyTrialDuration{TimeSpan::ticksPerDay};

bool IsSeasonOpen() {
    return SeasonDetails::CurrentSeasonStatus() == SeasonStatus::Open;
}

/// The trip that the remote names, while it is one that ships; 0 when none runs.
int RunningRoadTrip() {
    const int trip = HalcynController::GetWeekendEvent();
    return trip <= EconomySettings::roadTripsCount ? trip : 0;
}

}  // namespace

// Turns false as soon as the remote stops naming the stored trip, but clears nothing, so
// RoadTrip_HasUncollectedEndRewards can still find the trip and its items afterwards.
bool Economy::RoadTrip_UserJoined() const {
    return GetRoadTrip() > 0 && GetRoadTrip() == RunningRoadTrip();
}

bool Economy::RoadTrip_JoinUser() {
    const int trip = RunningRoadTrip();
    // The trip completed last can't be joined again while the remote still names it. An open
    // season also bars joining, just as Season_JoinUser ends a road trip, so the two events don't
    // run side by side.
    if (trip <= 0 || trip == GetLastCompletedRoadTrip() || RoadTrip_UserJoined() || IsSeasonOpen() ||
        GetLastUnlockedLevel() < firstRoadTripLevel) {
        return false;
    }
    // The reset has to come before SetRoadTrip, because it stores noRoadTrip and would wipe the
    // new trip if it ran second.
    RoadTrip_ResetProgress();
    userInventory.SetRoadTrip(trip);
    return true;
}

bool Economy::RoadTrip_UserAttending() const {
    return RoadTrip_UserJoined() && RoadTrip_GetCollectItems() < EconomySettings::roadTripItemsCountMax;
}

void Economy::RoadTrip_ResetProgress() {
    userInventory.SetRoadTrip(UserInventory::noRoadTrip);
    userInventory.roadTripItemsCount = 0;
    userInventory.roadTripCompletedMilestones = 0;
}

int Economy::GetLastCompletedRoadTrip() const {
    return GetCompletedRoadTrips().empty() ? UserInventory::noRoadTrip : GetCompletedRoadTrips().back();
}

TimeSpan Economy::RoadTrip_GetTimeSinceJoined() const {
    return Engine::Clock::UtcNow() - userInventory.roadTripJoinTime;
}

int Economy::RoadTrip_GetMilestoneItemsCount(int milestone) {
    // A trip has a single milestone, numbered 1; other numbers give 0.
    // RoadTrip_CalculateCompletedMilestones must keep to the same threshold.
    return milestone == 1 ? EconomySettings::roadTripItemsCountMax : 0;
}

int Economy::RoadTrip_CalculateCompletedMilestones(int items) {
    return items >= EconomySettings::roadTripItemsCountMax ? 1 : 0;
}

bool Economy::RoadTrip_HasUncollectedMilestones() const {
    // Compares the milestones already credited with those the items have earned: 30 items and 0
    // credited gives 0 < 1, so a reward is waiting.
    return RoadTrip_GetCompletedMilestones() < RoadTrip_CalculateCompletedMilestones(RoadTrip_GetCollectItems());
}

bool Economy::RoadTrip_HasUncollectedEndRewards() const {
    const int items = RoadTrip_GetCollectItems();
    // The last condition waits until no trip runs. If the remote passes straight from one trip to
    // the next, this stays false in the meantime.
    return GetRoadTrip() > 0 && items >= leastItemsForRoadTripEndRewards &&
           items < EconomySettings::roadTripItemsCountMax && GetRoadTrip() <= EconomySettings::roadTripsCount &&
           RunningRoadTrip() == 0;
}

TimeSpan Economy::RoadTrip_GetDoublerRemainingTime() const {
    // Goes negative once the doubler has run out, so callers must compare with zero rather than
    // test for equality.
    return userInventory.roadTripDoublerEndTime - Engine::Clock::UtcNow();
}

void Economy::RoadTrip_StartDoubler() {
    // Sets the end anew instead of extending it: a second start after 5 minutes leaves 15 minutes,
    // not 25.
    userInventory.roadTripDoublerEndTime = Engine::Clock::UtcNow() + doublerDuration;
}

bool Economy::Season_UserJoined() const {
    const SeasonDetails* details = SeasonDetails::CurrentSeasonDetails();
    return details && details->seasonID == GetSeason();
}

bool Economy::Season_JoinUser() {
    const SeasonDetails* details = SeasonDetails::CurrentSeasonDetails();
    // The null test has to stay first, since details is read below once the other conditions pass.
    if (!details || !IsSeasonOpen() || Season_UserJoined() || GetLastUnlockedLevel() < firstSeasonLevel) return false;
    // Both resets run before the new season is stored, so that dropping the season ball concerns
    // the old one and not the prize set below.
    Season_ResetProgress();
    RoadTrip_ResetProgress();
    userInventory.SetSeason(details->seasonID);
    userInventory.seasonSphere = details->prizeSphereModel;
    return true;
}

void Economy::Season_ResetProgress() {
    userInventory.seasonCollectItemsCount = 0;
    userInventory.seasonCompletedMilestones = 0;
    userInventory.DropSeasonSphere();
}

bool Economy::Season_UserCompleted() const {
    return Season_UserJoined() && Season_GetCollectItems() >= SeasonDetails::itemsCountMax;
}

bool Economy::Season_UserAttending() const {
    return Season_UserJoined() && !Season_UserCompleted() && IsSeasonOpen();
}

bool Economy::Season_UserUnlockedPrize() const {
    // Season_UserJoined is true only when there are current details, which is what makes the
    // dereference after it valid.
    return Season_UserJoined() && userInventory.HasSphere(SeasonDetails::CurrentSeasonDetails()->prizeSphereModel);
}

int Economy::Season_GetMilestoneItemsCount(int milestone) {
    // Milestones count from 1 and the table from 0, hence the shift; a number outside the table
    // gives 0.
    return milestone >= 1 && milestone <= std::ssize(seasonMilestoneItems) ? seasonMilestoneItems[milestone - 1] : 0;
}

int Economy::Season_CalculateCompletedMilestones(int items) {
    // Counts the thresholds reached, so items between the first and the second give 1. The result
    // serves as a milestone number only while the table ascends.
    return static_cast<int>(std::ranges::count_if(seasonMilestoneItems, [&](int needed) { return items >= needed; }));
}

bool Economy::Season_HasUncollectedMilestones() const {
    return Season_GetCompletedMilestones() < Season_CalculateCompletedMilestones(Season_GetCollectItems());
}

bool Economy::Season_HasUncollectedSeasonEndRewards() const {
    // Pays only after the season's end and only for a part of the way; a completed season has its
    // rewards through the milestones.
    return Season_UserJoined() && Season_GetCollectItems() > 0 && !Season_UserCompleted() &&
           SeasonDetails::CurrentSeasonStatus() == SeasonStatus::Ended;
}

TimeSpan Economy::Season_GetTimeSinceJoined() const {
    return Season_UserJoined() ? Engine::Clock::UtcNow() - userInventory.seasonJoinTime : TimeSpan{};
}

TimeSpan Economy::Season_GetDoublerRemainingTime() const {
    return userInventory.seasonDoublerEndTime - Engine::Clock::UtcNow();
}

void Economy::Season_StartDoubler() {
    userInventory.seasonDoublerEndTime = Engine::Clock::UtcNow() + doublerDuration;
}

void Economy::TryResetGMTokens() {
    // The day is counted from the last reset and not from midnight, and exactly 24 hours is still
    // too early. Clearing the paid plays below also brings each mode back to the first coin price.
    if (TimeSince(userInventory.gmTokensLastReset) <= dailyTrialDuration) return;
    userInventory.gmTokens = 0;
    userInventory.gmTokensMilestone = 0;
    userInventory.gmPaidPlays.clear();
    userInventory.gmTokensLastReset = Engine::Clock::UtcNow();
    CountUp(userInventory.gmDailyTrialsTotal);
}

bool Economy::CanCompleteCurrentGMMilestone() const {
    const int milestone = GetCurrentGMMilestone();
    // The bounds are tested before the table is read, so a milestone past the last one gives
    // false.
    return worldsManager->IsPrizeAvailable() && milestone >= 0 && milestone < std::ssize(GMMilestones) &&
           GetGMTokens() >= GMMilestones[milestone];
}

// Tests nothing itself, so callers ask CanCompleteCurrentGMMilestone first. The first counter
// starts over in TryResetGMTokens, while the total carries on.
void Economy::CompleteGMMilestone() {
    CountUp(userInventory.gmTokensMilestone);
    CountUp(userInventory.gmTokensMilestonesTotal);
}

void Economy::AddGMPaidPlay(GameMode gameMode) {
    std::vector<GameModeStats>& paidPlays = userInventory.gmPaidPlays;
    const auto entry = std::ranges::find(paidPlays, gameMode, &GameModeStats::gameMode);
    // The list holds one entry per mode, made at the mode's first paid play; GetGMCoinPrice reads
    // a missing entry as 0 plays.
    if (entry == paidPlays.end()) {
        paidPlays.push_back({gameMode, 1});
    } else {
        CountUp(entry->stats);
    }
}

int Economy::GetGMCoinPrice(GameMode gameMode) const {
    const auto entry = std::ranges::find(userInventory.gmPaidPlays, gameMode, &GameModeStats::gameMode);
    const int paidPlays = entry == userInventory.gmPaidPlays.end() ? 0 : entry->stats;
    // Each paid play moves one step along the price table, and the last price holds from there on.
    // The clamp also takes a negative stored count to the first price.
    return GMCoinPrices[std::clamp(paidPlays, 0, static_cast<int>(GMCoinPrices.size()) - 1)];
}

}  // namespace Vessa
