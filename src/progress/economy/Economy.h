#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "progress/TimeSince.h"
#include "progress/economy/SphereProgression.h"
#include "progress/economy/UserInventory.h"
#include "progress/economy/VessaSphereData.h"
#include "services/account/AccountHolder.h"

namespace TelvaneX {
class GameTimer;
}

namespace Vessa {

class WorldsCollectionManager;

/// The rules over the player's inventory: every limit, refusal and event of a change is decided here.
/// It saves by itself only after a purchase of a ball and a change of name; after anything else, call `Save`.
class Economy final : public AccountHolder {
public:
    static constexpr std::string_view defaultWordName = "default";
    static constexpr std::string_view defaultWordNameCapitalized = "Default";
    static constexpr std::array GMMilestones{2000, 8000, 20000};       // tokens
    static constexpr std::array GMCoinPrices{50, 100, 200, 400, 800};  // by the plays already paid for

    /// Tells the rewarded buttons whether the player holds a skip ticket.
    static inline Engine::Event<bool> OnRewardedAdTicketAvailable;

    /// Loads the inventory. Running it again drops what was not saved.
    void Init(Engine::Ref<WorldsCollectionManager> worlds);
    void Save(bool saveToDisk);
    /// For the moment a reward is shown to the player as won: the inventory goes into the store, and the store onto
    /// the disk at the end of this frame, once for all that the frame wins. Whatever else the reward changed must be
    /// in the store by then; a kill from that frame on keeps it.
    void SaveWon();
    std::string GetUserInventoryJson() { return userInventory.ToSecuredJson(); }
    UserInventory& Debug_GetUserInvetory() { return userInventory; }
    void ResetUserSpheres() { userInventory.ResetSpheresToDefault(); }
    void ResetUserCoins() { userInventory.ResetCoinsToDefault(); }

    // Currencies. A spend that the balance does not cover gives false and changes nothing.
    int GetCoins() const { return userInventory.coins; }
    void AddCoins(int amount);
    bool SpendCoins(int amount) { return userInventory.SpendCoins(amount); }
    /// Adds or takes coins without an event.
    void Debug_AddCoins(int amount);
    int GetKeys() const { return userInventory.keys; }
    bool AddKey();
    /// Spends all keys at once.
    bool ConsumeKeys() { return userInventory.ConsumeKeys(userInventory.keys); }
    int GetTickets() const { return userInventory.tickets; }
    /// A `maxAmount` of 0 means no cap.
    void AddTickets(int amount, int maxAmount = EconomySettings::GetMaxTickets());
    bool ConsumeTickets(int amount);
    int GetRVTickets() const { return EconomySettings::isActiveRVTickets ? userInventory.rvTickets : 0; }
    void AddRVTickets(int amount);
    int GetFreeSkips() const { return userInventory.freeSkips; }
    bool ConsumeFreeSkip();

    // Lives, clover leaves and the length of the next level.
    int GetLives() const { return userInventory.lives; }
    int GetLivesCapacity();
    bool AddLife();
    void AddLives(int amount);
    bool ConsumeLife();
    bool RefillLives();
    bool Lives_IsFull() { return GetLives() == GetLivesCapacity(); }
    int GetLivesOnLevelFinish() const { return userInventory.livesOnLevelFinish; }
    /// Also clears the extra sections.
    void SetLivesOnLevelFinish(int livesCount);
    int GetCloverLeaves() const { return userInventory.cloverLeaves; }
    void AddCloverLeaf();
    void ResetCloverLeaves() { userInventory.cloverLeaves = 0; }
    int GetExtraSections() const { return userInventory.extraSections; }
    void AddExtraSections(int amount);
    void ResetExtraSections() { userInventory.extraSections = 0; }

    // The player and their worlds.
    std::string GetPlayerName() const override { return userInventory.playerName; }
    void SetPlayerName(const std::string& playerName) override;
    bool IsVisitedTiktok() const { return userInventory.visitedTiktok; }
    bool IsVisitedInstagram() const { return userInventory.visitedInstagram; }
    bool IsVisitedDiscord() const { return userInventory.visitedDiscord; }
    void SetVisitedTiktok() { userInventory.visitedTiktok = true; }
    void SetVisitedInstagram() { userInventory.visitedInstagram = true; }
    void SetVisitedDiscord() { userInventory.visitedDiscord = true; }
    bool IsVisitedAllSocialMedia() const { return IsVisitedTiktok() && IsVisitedInstagram() && IsVisitedDiscord(); }
    std::string GetSelectedWorld() const;
    std::vector<std::string> GetAllUsersWorlds() const;
    static std::string GetThemeNameForWorld(std::string_view world);
    static std::string GetEnvironmentForWorld(std::string_view world);

    // The run's clock. A request is carried out at a fixed point of the frame, and then calls back.
    void StartRun(Engine::Action<> onCompleted = {});
    void PauseRun(bool paused, Engine::Action<bool> onCompleted = {});
    void FinishRun(Engine::Action<> onCompleted = {});
    void ResetRun();
    int GetRunTime() const;  // ms
    float GetRunTimeInSeconds() const;

    // The main levels.
    int GetLastUnlockedLevel() const override { return userInventory.lastUnlockedLevel; }
    void ProgressLevel();
    void RegressLevel() { userInventory.RegressOneLevel(); }
    int GetLastUnlockedLevel_Attempts() const { return userInventory.lastUnlockedLevel_Attempts; }
    /// Gives the new count.
    int AddLastUnlockedLevel_Attempts() {
        CountUp(userInventory.lastUnlockedLevel_Attempts);
        return userInventory.lastUnlockedLevel_Attempts;
    }
    void AddLastUnlockedLevel_Falls() { CountUp(userInventory.lastUnlockedLevel_Falls); }
    /// The rounded mean over the last five regular levels; -1 until five were played.
    int GetLastLevelsAverageFalls() const;

    // Counters of the side modes and mini-games.
    int GetLastSuperBonusLevel() const { return userInventory.lastSuperBonusLevel; }
    void AddSuperBonusLevel() { CountUp(userInventory.lastSuperBonusLevel); }
    int GetLastChallengeLevel() const { return userInventory.lastChallegeLevel; }
    void AddChallengeLevel() { CountUp(userInventory.lastChallegeLevel); }
    int GetLastPracticeLevel() const { return userInventory.lastPracticeLevel; }
    void AddPracticeLevel() { CountUp(userInventory.lastPracticeLevel); }
    int GetLastRaceLevel() const { return userInventory.lastRaceLevel; }
    void AddRaceLevel() { CountUp(userInventory.lastRaceLevel); }
    int GetLastAirtimeLevel() const { return userInventory.lastAirtimeLevel; }
    void AddAirtimeLevel() { CountUp(userInventory.lastAirtimeLevel); }
    int GetLastPortalRunLevel() const { return userInventory.lastPortalRunLevel; }
    void AddPortalRunLevel() { CountUp(userInventory.lastPortalRunLevel); }
    int GetLastBananaLevel() const { return userInventory.lastBananaLevel; }
    void AddBananaLevel() { CountUp(userInventory.lastBananaLevel); }
    int GetLastBonusPortalLevel() const { return userInventory.lastBonusPortalLevel; }
    int GetLastBonusPortalLevelSource() const { return userInventory.lastBonusPortalLevelSource; }
    /// `source` is the main level whose portal was entered.
    void AddBonusPortalLevel(int source);
    int GetKeysMiniGamesPlayed() const { return userInventory.keysMiniGamesPlayed; }
    void AddKeysMiniGamesPlayed() { CountUp(userInventory.keysMiniGamesPlayed); }
    int GetAfterFinishMiniGamesPlayed() const { return userInventory.afterFinishMiniGamesPlayed; }
    void AddAfterFinishMiniGamesPlayed() { CountUp(userInventory.afterFinishMiniGamesPlayed); }

    // The wheel of fortune and the slot machine, whose outcomes follow fixed tables.
    bool WOFIsSpinAvailable() const { return userInventory.wofSpins == userInventory.wofSpinsCompleted; }
    bool WOFAddSpin();
    bool WOFCompleteSpin();
    WOFOption WOFGetCurrentOption() const;
    int WOFGetCurrentSpins() const { return userInventory.wofSpins; }
    int GetWOFPlayLevel() const { return userInventory.wofPlayLevelID; }
    void SetWOFPlayLevel(int levelID);
    int GetSlotsSpins() const { return userInventory.slotsSpins; }
    void AddSlotsSpin() { CountUp(userInventory.slotsSpins); }
    static std::span<const SlotsPrize> GetSlotsProgression() { return EconomySettings::slotsProgression; }
    std::array<SlotsPrize, 3> GetSlotsPrize() const;

    // Races, the tournament and goal ball.
    int GetTotalRacesPlayed() const { return userInventory.totalRacesPlayed; }
    void AddRacesScore(float score);
    float GetRacesScore(int averageCount) const { return userInventory.GetRacesAverageScore(averageCount); }
    int GetTournamentPosition() const { return userInventory.tournamentPosition; }
    void SetTournamentPosition(int position) { userInventory.SetTournamentPosition(position); }
    Engine::DateTime GetTournamentPositionTime() const { return userInventory.tournamentPositionTime; }
    int GetTournamentStars() const { return userInventory.tournamentStars; }
    void SetTournamentStars(int stars) { userInventory.tournamentStars = stars; }
    void AddTournamentStars(int stars) { CountUp(userInventory.tournamentStars, stars); }
    Engine::DateTime GetTournamentEndTime() const { return userInventory.tournamentEndTime; }
    void SetTournamentEndTime(Engine::DateTime time) { userInventory.tournamentEndTime = time; }
    int GetTournamentNumber() const { return userInventory.tournamentNumber; }
    void AddTournamentNumber() { CountUp(userInventory.tournamentNumber); }
    int GetRingsMasterRings() const { return userInventory.ringsMasterRings; }
    void AddRingsMasterRing() { CountUp(userInventory.ringsMasterRings); }
    int GetPVPPlayCount() const { return userInventory.pvpPlayCount; }
    /// Gives the count before this match.
    int AddPVPPlayCount() {
        const int before = userInventory.pvpPlayCount;
        CountUp(userInventory.pvpPlayCount);
        return before;
    }
    int GetPVPDifficulty() const { return userInventory.pvpDifficulty; }
    float GetPVPDifficulty01() const;
    void AdjustPVPDiffculty(bool win);

    // The ball collection: the balls sold for coins, then the worlds' prizes, then two event balls.
    const std::vector<VessaSphereModels>& GetSpheresProgression() { return Progression().Models(); }
    const std::vector<int>& GetSpheresPrices() { return Progression().Prices(); }
    int GetSphereModelsCount() { return Progression().Count(); }
    /// -1 for a ball outside the collection.
    int GetSphereIndex(VessaSphereModels model) { return Progression().IndexOf(model); }
    VessaSphereModels GetSphereModel(int index) { return GetSpheresProgression().at(static_cast<size_t>(index)); }
    int GetSpherePrice(int index) { return GetSpheresPrices().at(static_cast<size_t>(index)); }
    int GetSpherePrice(VessaSphereModels model) { return Progression().PriceOf(model); }
    int GetSpherePriceMaxDiscount(int index) { return GetSpherePriceMaxDiscount(GetSphereModel(index)); }
    int GetSpherePriceMaxDiscount(VessaSphereModels model) { return Progression().MaxDiscountOf(model); }
    int GetAllInventoryValue(bool includingCoins);
    bool HasSphere(VessaSphereModels model);
    bool HasCoinsForAquireSphere(bool includeDiscounts);
    /// Pays for a ball that is not owned yet, and saves.
    bool AquireSphere(VessaSphereModels model, int price);
    bool SelectSphere(VessaSphereModels model);
    bool SelectDefaultSphere() { return userInventory.SelectDefaultSphere(); }
    VessaSphereModels GetSelectedSphere();
    /// Falls back to the default ball when the selected one has left the collection.
    void CheckCurrentSphere();
    const VessaSphereData& GetCurrentUserSphere();
    std::vector<VessaSphereModels> GetAllUsersSpheres();
    int GetUserSpheresCount();
    int GetUserSpheresValue();
    VessaSphereModels GetUserHighestPricedSphere();
    void SetJustUnlockedSphere(VessaSphereModels model);
    void ResetJustUnlockedSphere() { userInventory.justUnlockedSphere = VessaSphereModels::none; }
    VessaSphereModels GetJustUnlockedSphere() const { return DefinedOrNone(userInventory.justUnlockedSphere); }

    // The road trip: a weekend's collect event, whose number is a remote value.
    int GetRoadTrip() const { return userInventory.roadTrip; }
    bool RoadTrip_UserJoined() const;
    bool RoadTrip_JoinUser();
    bool RoadTrip_UserAttending() const;
    void RoadTrip_ResetProgress();
    int GetLastCompletedRoadTrip() const;
    const std::vector<int>& GetCompletedRoadTrips() const { return userInventory.roadTripsCompleted; }
    void AddCompletedRoadTrip(int id) { userInventory.roadTripsCompleted.push_back(id); }
    Engine::TimeSpan RoadTrip_GetTimeSinceJoined() const;
    int RoadTrip_GetCollectItems() const { return userInventory.roadTripItemsCount; }
    void RoadTrip_AddCollectItems(int count) { CountUp(userInventory.roadTripItemsCount, count); }
    static int RoadTrip_GetMilestoneItemsCount(int milestone);
    static int RoadTrip_CalculateCompletedMilestones(int items);
    int RoadTrip_GetCompletedMilestones() const { return userInventory.roadTripCompletedMilestones; }
    void RoadTrip_AddCompletedMilestones() { CountUp(userInventory.roadTripCompletedMilestones); }
    bool RoadTrip_HasUncollectedMilestones() const;
    bool RoadTrip_HasUncollectedEndRewards() const;
    /// Negative once the doubler is over.
    Engine::TimeSpan RoadTrip_GetDoublerRemainingTime() const;
    void RoadTrip_StartDoubler();

    // The season: a collect event whose dates and prizes are an asset.
    SeasonID GetSeason() const { return userInventory.season; }
    bool Season_UserJoined() const;
    bool Season_JoinUser();
    void Season_ResetProgress();
    bool Season_UserCompleted() const;
    bool Season_UserAttending() const;
    bool Season_UserUnlockedPrize() const;
    int Season_GetCollectItems() const { return userInventory.seasonCollectItemsCount; }
    void Season_AddCollectItems(int count) { CountUp(userInventory.seasonCollectItemsCount, count); }
    static int Season_GetMilestoneItemsCount(int milestone);
    static int Season_CalculateCompletedMilestones(int items);
    int Season_GetCompletedMilestones() const { return userInventory.seasonCompletedMilestones; }
    void Season_AddCompletedMilestones() { CountUp(userInventory.seasonCompletedMilestones); }
    bool Season_HasUncollectedMilestones() const;
    bool Season_HasUncollectedSeasonEndRewards() const;
    Engine::TimeSpan Season_GetTimeSinceJoined() const;
    Engine::TimeSpan Season_GetDoublerRemainingTime() const;
    void Season_StartDoubler();
    VessaSphereModels Season_GetSeasonSphere() const { return DefinedOrNone(userInventory.seasonSphere); }
    void Season_DebugSetCollectItems(int count) { userInventory.seasonCollectItemsCount = count; }
    void Season_DebugSetCompletedMilestones(int count) { userInventory.seasonCompletedMilestones = count; }
    void Season_DebugSetSeason(SeasonID id) { userInventory.SetSeason(id); }

    // The daily trials of the side modes.
    /// Starts a new period when the last one began more than 24 hours ago.
    void TryResetGMTokens();
    int GetGMTokens() const { return userInventory.gmTokens; }
    void AddGMTokens(int amount) { CountUp(userInventory.gmTokens, amount); }
    int GetCurrentGMMilestone() const { return userInventory.gmTokensMilestone; }
    bool CanCompleteCurrentGMMilestone() const;
    void CompleteGMMilestone();
    int GetTotalGMMilestonesCompletedEver() const { return userInventory.gmTokensMilestonesTotal; }
    int GetTotalGMDailyTrialsStarted() const { return userInventory.gmDailyTrialsTotal; }
    static std::span<const int> GetGMMilestones() { return GMMilestones; }
    void AddGMPaidPlay(GameMode gameMode);
    int GetGMCoinPrice(GameMode gameMode) const;

    // Cooldowns of the specials in the levels. What never happened lies further back than any cooldown.
    Engine::TimeSpan GetTimeSinceLastCollectedCoinPot() const {
        return TimeSince(userInventory.lastCollectedCointPotTime);
    }
    void OnCollectedCoinPot() { userInventory.lastCollectedCointPotTime = Engine::Clock::UtcNow(); }
    Engine::TimeSpan GetTimeSinceLastCollectedRoadTripPack() const {
        return TimeSince(userInventory.lastCollectedRoadTripPackTime);
    }
    void OnCollectedRoadTripPack() { userInventory.lastCollectedRoadTripPackTime = Engine::Clock::UtcNow(); }
    Engine::TimeSpan GetTimeSinceLastCollectedSeasonPack() const {
        return TimeSince(userInventory.lastCollectedSeasonPackTime);
    }
    void OnCollectedSeasonPack() { userInventory.lastCollectedSeasonPackTime = Engine::Clock::UtcNow(); }
    Engine::TimeSpan GetTimeSinceLastCollectedSlotMachine() const {
        return TimeSince(userInventory.lastCollectedSlotMachineTime);
    }
    void OnCollectedSlotMachine() { userInventory.lastCollectedSlotMachineTime = Engine::Clock::UtcNow(); }
    Engine::TimeSpan GetTimeSinceLastCollectedPickGame() const {
        return TimeSince(userInventory.lastCollectedPickGameTime);
    }
    void OnCollectedPickGame() { userInventory.lastCollectedPickGameTime = Engine::Clock::UtcNow(); }
    Engine::TimeSpan GetTimeSinceLastFinishedSuperBonus() const {
        return TimeSince(userInventory.lastFinishedSuperBonusTime);
    }
    void OnFinishedSuperBonus() { userInventory.lastFinishedSuperBonusTime = Engine::Clock::UtcNow(); }
    Engine::TimeSpan GetTimeSinceLastWorldsWildcardUsed() const {
        return TimeSince(userInventory.lastWorldsWildcardUsedTime);
    }
    void OnWorldsWildcardUsed() { userInventory.lastWorldsWildcardUsedTime = Engine::Clock::UtcNow(); }

    Engine::Ref<WorldsCollectionManager> worldsManager;

private:
    static VessaSphereModels DefinedOrNone(VessaSphereModels model);
    /// Brings the collection up to date with the worlds' prizes: grants the claimed ones and drops stray balls.
    void UpdateProgression();
    const SphereProgression& Progression();
    bool IsCollectable(VessaSphereModels model);
    void CompletePause();

    UserInventory userInventory;
    SphereProgression spheresProgression;
    std::optional<int> claimedPrizesInProgression;
    VessaSphereData userVessaSphereData;
    Engine::Ref<TelvaneX::GameTimer> runTimer;
    Engine::Action<bool> onRunPauseCompleted;
    bool runPaused = false;
};

}  // namespace Vessa
