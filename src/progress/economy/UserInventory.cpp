/*
 * Holds a player's balances, balls, level progress and event times, and keeps them in the store as
 * one text. The constructor fills in defaults, CreateInstance then reads the stored record over
 * them, and Save writes the whole back. Describe names the fields that such a record carries. The
 * other methods change memory only, so their effect is not stored until Save is called.
 */
#include "progress/economy/UserInventory.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/core/Fields.h"
#include "engine/core/Record.h"
#include "foundation/storage/Crypto.h"
#include "foundation/storage/StoredRecord.h"
#include "foundation/util/KeepNewest.h"
#include "progress/economy/JsonSettingsManager.h"
#include "progress/economy/LeaderboardStoredData.h"
#include "progress/economy/SphereCatalogue.h"

namespace Vessa {
namespace {

constexpr int startingCoins = 10;

// Adds without ever lowering the balance: a negative amount counts as 0. The sum is taken in 64
// bits and held to the largest int, so 2,147,483,600 plus 100 gives 2,147,483,647 and does not
// overflow.
void Deposit(int& balance, int amount) {
    const int64_t sum = int64_t{balance} + std::max(amount, 0);
    balance = static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
}

// Takes the whole amount or nothing. The default least amount refuses zero and negative amounts,
// which would otherwise succeed, a negative one even raising the balance.
bool Withdraw(int& balance, int amount, int leastAmount = 1) {
    if (amount < leastAmount || amount > balance) return false;
    balance -= amount;
    return true;
}

}  // namespace

void GameModeStats::Describe(Engine::Fields& fields) {
    fields("gameMode", gameMode)("stats", stats);
}

// The way to get the stored player: a plainly constructed object holds only the defaults.
UserInventory UserInventory::CreateInstance() {
    UserInventory inventory;
    inventory.Load();
    return inventory;
}

UserInventory::UserInventory() {
    JsonSettingsManager::Read(defaultInventoryFile, *this);
    // Set after the read, so the defaults file cannot decide this time.
    modified = Engine::Clock::UtcNow();
}

// The quoted names are the keys of stored records. Renaming one would part the field from what
// players have already saved, so they stay as they are even where a member is renamed.
void UserInventory::Describe(Engine::Fields& fields) {
    UserInventoryBase::Describe(fields);
    fields("playerName", playerName)("visitedTiktok", visitedTiktok);
    fields("visitedInstagram", visitedInstagram)("visitedDiscord", visitedDiscord);
    using Engine::fromZero;
    fields("coins", coins, fromZero)("keys", keys, fromZero);
    fields("tickets", tickets, fromZero)("rvTickets", rvTickets, fromZero);
    fields("freeSkips", freeSkips)("lives", lives);
    fields("livesCapacity", livesCapacity)("livesOnLevelFinish", livesOnLevelFinish);
    fields("extraSections", extraSections)("cloverLeaves", cloverLeaves);
    fields("gmTokens", gmTokens)("gmTokensMilestone", gmTokensMilestone);
    fields("gmPaidPlays", gmPaidPlays)("gmTokensLastReset", gmTokensLastReset);
    fields("gmTokensMilestonesTotal", gmTokensMilestonesTotal)("gmDailyTrialsTotal", gmDailyTrialsTotal);
    fields("afterFinishMiniGamesPlayed", afterFinishMiniGamesPlayed)("keysMiniGamesPlayed", keysMiniGamesPlayed);
    fields("lastXmassYear", lastXmassYear)("pvpPlayCount", pvpPlayCount);
    fields("pvpDifficulty", pvpDifficulty)("wofSpins", wofSpins);
    fields("wofSpinsCompleted", wofSpinsCompleted)("wofPlayLevelID", wofPlayLevelID);
    fields("slotsSpins", slotsSpins);
    fields("spheres", spheres)("selectedSphere", selectedSphere);
    fields("justUnlockedSphere", justUnlockedSphere)("ringsMasterRings", ringsMasterRings);
    fields("lastLevelsFalls", lastLevelsFalls)("lastUnlockedLevel_Attempts", lastUnlockedLevel_Attempts);
    fields("lastUnlockedLevel_Falls", lastUnlockedLevel_Falls)("lastUnlockedLevel", lastUnlockedLevel);
    fields("lastSuperBonusLevel", lastSuperBonusLevel)("lastChallegeLevel", lastChallegeLevel);
    fields("lastRaceLevel", lastRaceLevel)("lastPortalRunLevel", lastPortalRunLevel);
    fields("lastBananaLevel", lastBananaLevel)("lastBonusPortalLevel", lastBonusPortalLevel);
    fields("lastBonusPortalLevelSource", lastBonusPortalLevelSource)("lastAirtimeLevel", lastAirtimeLevel);
    fields("lastPracticeLevel", lastPracticeLevel);
    // The third argument states the range a field may hold, here from the first place to the
    // board's last. Fields given without one have no such limit.
    fields("tournamentPosition", tournamentPosition, {1, LeaderboardStoredData::lastPosition});
    fields("tournamentStars", tournamentStars, fromZero);
    fields("tournamentPositionTime", tournamentPositionTime, fromZero)("tournamentEndTime", tournamentEndTime,
                                                                       fromZero);
    // The race scores are shares from 0 to 1, the scale on which GetRacesAverageScore gives a
    // newcomer 0.5.
    fields("tournamentNumber", tournamentNumber, fromZero)("lastRacesResults", lastRacesResults, {0, 1});
    fields("totalRacesPlayed", totalRacesPlayed, fromZero);
    fields("roadTripsCompleted", roadTripsCompleted)("roadTrip", roadTrip);
    fields("roadTripItemsCount", roadTripItemsCount, fromZero);
    fields("roadTripCompletedMilestones", roadTripCompletedMilestones, fromZero);
    fields("roadTripDoublerEndTime", roadTripDoublerEndTime, fromZero)("roadTripJoinTime", roadTripJoinTime, fromZero);
    fields("lastCollectedCointPotTime", lastCollectedCointPotTime)("lastCollectedSeasonPackTime",
                                                                   lastCollectedSeasonPackTime);
    fields("lastCollectedRoadTripPackTime", lastCollectedRoadTripPackTime)("lastCollectedSlotMachineTime",
                                                                           lastCollectedSlotMachineTime);
    fields("lastCollectedPickGameTime", lastCollectedPickGameTime)("lastFinishedSuperBonusTime",
                                                                   lastFinishedSuperBonusTime);
    fields("lastWorldsWildcardUsedTime", lastWorldsWildcardUsedTime);
    fields("season", season)("seasonCollectItemsCount", seasonCollectItemsCount, fromZero);
    fields("seasonCompletedMilestones", seasonCompletedMilestones, fromZero);
    fields("seasonDoublerEndTime", seasonDoublerEndTime, fromZero);
    fields("seasonSphere", seasonSphere)("seasonEnvironment", seasonEnvironment);
    fields("seasonJoinTime", seasonJoinTime, fromZero);
    fields("serializedLevelData", serializedLevelData);
}

void UserInventory::Load() {
    // With nothing stored the defaults simply stay. A text that cannot be taken is set aside under
    // its reason, before a later Save could write over the key.
    if (UserPrefs::HasKey(storageKey) && !Load(UserPrefs::GetString(storageKey), true)) {
        UserPrefs::SetAside(storageKey, corrupted ? "is damaged" : "is of another version");
    }
}

// Gives true only for a text that opens, has the current version and reads without damage.
bool UserInventory::Load(std::string_view text, bool isSecured) {
    const std::optional<Opened> opened = Open(text, isSecured, classVersion);
    // Another version is refused before any field is touched, and the corrupted flag keeps its
    // earlier value.
    if (!opened || opened->version != classVersion) return false;
    std::vector<std::string> problems;
    // Reads straight into this object, not into a copy, and nothing here rolls it back when the
    // read fails.
    corrupted = !Engine::ReadRecord(opened->json, *this, problems);
    // Problems are reported whether or not the record is accepted.
    UserPrefs::WarnOfFields(storageKey, problems);
    DropRepeatedLevels(serializedLevelData);
    return !corrupted;
}

void UserInventory::Save() {
    UserPrefs::SetString(storageKey, ToSecuredJson());
}

std::string UserInventory::ToSecuredJson() {
    // Stamped before writing, so that the text carries the new time. This is also why neither this
    // method nor Save is const.
    modified = Engine::Clock::UtcNow();
    return TelvaneX::Crypto::ConvertToSecuredText(Engine::WriteRecord(*this));
}

void UserInventory::ResetSpheresToDefault() {
    // All other balls are lost, so the selection has to move to the one that remains.
    spheres = {EconomySettings::spheresProgressionCollection.front().model};
    SelectDefaultSphere();
}

void UserInventory::ResetCoinsToDefault() {
    // Takes the constant above, not the amount in the defaults file that the constructor reads.
    coins = startingCoins;
}

void UserInventory::AddCoins(int amount) {
    Deposit(coins, amount);
}

void UserInventory::AddKeys(int amount) {
    Deposit(keys, amount);
}

void UserInventory::AddTickets(int amount) {
    Deposit(tickets, amount);
}

void UserInventory::AddRVTickets(int amount) {
    Deposit(rvTickets, amount);
}

bool UserInventory::SpendCoins(int amount) {
    // A least amount of 0 lets a price of 0 succeed, as some balls in the catalogue have. The
    // other balances refuse it.
    return Withdraw(coins, amount, 0);
}

bool UserInventory::ConsumeKeys(int amount) {
    return Withdraw(keys, amount);
}

bool UserInventory::ConsumeTickets(int amount) {
    return Withdraw(tickets, amount);
}

bool UserInventory::ConsumeFreeSkips(int amount) {
    return Withdraw(freeSkips, amount);
}

bool UserInventory::HasSphere(VessaSphereModels model) const {
    return std::ranges::find(spheres, model) != spheres.end();
}

void UserInventory::AddSphere(VessaSphereModels model) {
    // Keeps each ball once and in the order it was gained, so the first one stays the default.
    if (!HasSphere(model)) spheres.push_back(model);
}

bool UserInventory::SelectSphere(VessaSphereModels model) {
    // Only an owned ball can be selected; a refused call leaves the former selection in place.
    if (!HasSphere(model)) return false;
    selectedSphere = model;
    return true;
}

bool UserInventory::SelectDefaultSphere() {
    // The empty check must come first, since front on an empty vector is undefined.
    return !spheres.empty() && SelectSphere(spheres.front());
}

bool UserInventory::DropSphere(VessaSphereModels model) {
    // Owning the ball proves that the list is not empty, which makes front valid. The first ball
    // is refused, so there is always a default left to fall back on.
    if (!HasSphere(model) || model == spheres.front()) return false;
    // The selection moves before the ball goes, so it does not name a lost one. With Tarvik, Cat
    // and Melon owned and Cat selected, dropping Cat selects Tarvik and leaves Tarvik and Melon.
    if (model == selectedSphere) SelectDefaultSphere();
    std::erase(spheres, model);
    return true;
}

void UserInventory::RegressOneLevel() {
    // Level 1 is the floor, where the call does nothing.
    if (lastUnlockedLevel > 1) --lastUnlockedLevel;
}

// Clears the counts kept for the last unlocked level, but not the level itself.
void UserInventory::ResetLastUnlockedLevelStoredData() {
    lastUnlockedLevel_Attempts = 0;
    lastUnlockedLevel_Falls = 0;
}

void UserInventory::SetTournamentPosition(int position) {
    // Stored as given: the range in Describe belongs to the record and is not applied here, so
    // callers must pass a valid place. The time is renewed even if the place is unchanged.
    tournamentPosition = position;
    tournamentPositionTime = Engine::Clock::UtcNow();
}

// Changes the id and the join time only. Collected items and completed milestones remain, and
// setting the same id again restarts the join time.
void UserInventory::SetRoadTrip(int id) {
    roadTrip = id;
    roadTripJoinTime = Engine::Clock::UtcNow();
}

// As with the road trip, the season's items and milestones are left as they were.
void UserInventory::SetSeason(SeasonID id) {
    season = id;
    seasonJoinTime = Engine::Clock::UtcNow();
}

void UserInventory::AddRacesScore(float score) {
    CountUp(totalRacesPlayed);
    // Newest scores go to the end, which GetRacesAverageScore relies on. The list is then cut to
    // its limit, while the total goes on counting races whose scores have been dropped.
    lastRacesResults.push_back(score);
    TelvaneX::Utils::KeepNewest(lastRacesResults, lastRacesMaxCount);
}

float UserInventory::GetRacesAverageScore(int lastCount) const {
    constexpr float scoreOfNewcomer = 0.5f;
    // Asking for more races than are kept averages those there are.
    const int count = std::min(lastCount, static_cast<int>(lastRacesResults.size()));
    // Covers an empty list and a count of zero or less, and so keeps the division below from
    // dividing by zero.
    if (count <= 0) return scoreOfNewcomer;
    // Scores 0.25, 0.5 and 1 with a count of 2 give 1.5 / 2 = 0.75. The start value must be a
    // float: with an int 0, std::accumulate would cut the fraction off at each step.
    return std::accumulate(lastRacesResults.end() - count, lastRacesResults.end(), 0.0f) / static_cast<float>(count);
}

}  // namespace Vessa
