#pragma once

#include <vector>

#include "foundation/game/VessaSphereModels.h"
#include "progress/economy/CountUp.h"
#include "progress/economy/EconomySettings.h"
#include "progress/economy/GameMode.h"
#include "progress/economy/UserInventoryBase.h"
#include "progress/economy/UserLevelData.h"
#include "progress/seasons/SeasonID.h"

namespace Vessa {

/// How often a side mode was paid for with coins in the current daily period.
struct GameModeStats {
    void Describe(Engine::Fields& fields);

    GameMode gameMode = GameMode::none;
    int stats = 0;
};

/// Everything that the player owns and has reached, as it is stored. Only the economy changes it.
/// A time of zero means never.
struct UserInventory : UserInventoryBase {
    static constexpr int classVersion = 666;
    static constexpr std::string_view defaultInventoryFile = "UserInventory";
    static constexpr int lastRacesMaxCount = 10;
    static constexpr int noRoadTrip = -1;

    /// The shipped defaults with the stored record over them.
    static UserInventory CreateInstance();
    /// The shipped defaults.
    UserInventory();

    void Describe(Engine::Fields& fields);
    /// A stored text that can't be used is set aside, so that the next save does not lose it.
    void Load();
    /// Takes the fields that the text holds. A damaged text, or one of another version, changes none and gives false.
    bool Load(std::string_view text, bool isSecured);
    /// Writes to the settings store without flushing it.
    void Save();
    /// Stamps `modified` and gives the JSON followed by its integrity tag.
    std::string ToSecuredJson();

    void ResetSpheresToDefault();
    void ResetCoinsToDefault();

    // Adding ignores an amount below 1; spending refuses what the balance does not cover.
    void AddCoins(int amount);
    void AddKeys(int amount);
    void AddTickets(int amount);
    void AddRVTickets(int amount);
    /// Unlike the other currencies, a price of 0 counts as paid.
    bool SpendCoins(int amount);
    bool ConsumeKeys(int amount);
    bool ConsumeTickets(int amount);
    bool ConsumeFreeSkips(int amount);

    int GetSpheresCount() const { return static_cast<int>(spheres.size()); }
    bool HasSphere(VessaSphereModels model) const;
    void AddSphere(VessaSphereModels model);
    bool SelectSphere(VessaSphereModels model);
    bool SelectDefaultSphere();
    /// Takes a ball away, unless it is the default one.
    bool DropSphere(VessaSphereModels model);
    bool DropSeasonSphere() { return DropSphere(seasonSphere); }

    void ProgressOneLevel() { CountUp(lastUnlockedLevel); }
    void RegressOneLevel();
    void ResetLastUnlockedLevelStoredData();

    // These three also note when they happened.
    void SetTournamentPosition(int position);
    void SetRoadTrip(int id);
    void SetSeason(SeasonID id);

    void AddRacesScore(float score);
    /// The mean of the newest scores; 0.5 when there is none.
    float GetRacesAverageScore(int lastCount) const;

    std::string playerName;
    bool visitedTiktok = false;
    bool visitedInstagram = false;
    bool visitedDiscord = false;

    int coins = 0;
    int keys = 0;
    int tickets = 0;
    int rvTickets = 0;  // skip tickets
    int freeSkips = 0;
    int lives = 0;
    int livesCapacity = EconomySettings::maxLives;
    int livesOnLevelFinish = 0;
    int extraSections = 0;  // added to the next main level, or taken from it
    int cloverLeaves = 0;

    // The daily trials of the side modes.
    int gmTokens = 0;
    int gmTokensMilestone = 0;
    std::vector<GameModeStats> gmPaidPlays;
    Engine::DateTime gmTokensLastReset;  // start of the current period
    int gmTokensMilestonesTotal = 0;
    int gmDailyTrialsTotal = 0;

    int afterFinishMiniGamesPlayed = 0;
    int keysMiniGamesPlayed = 0;
    int lastXmassYear = 0;
    int pvpPlayCount = 0;
    int pvpDifficulty = 0;
    int wofSpins = 0;
    int wofSpinsCompleted = 0;
    int wofPlayLevelID = 1;
    int slotsSpins = 0;

    std::vector<VessaSphereModels> spheres;  // the first is the default ball
    VessaSphereModels selectedSphere = VessaSphereModels::none;
    VessaSphereModels justUnlockedSphere = VessaSphereModels::none;  // not revealed yet
    int ringsMasterRings = 0;

    std::vector<int> lastLevelsFalls;  // oldest first
    int lastUnlockedLevel_Attempts = 0;
    int lastUnlockedLevel_Falls = 0;
    int lastUnlockedLevel = 0;  // the current main level

    // How many levels of each side mode were played.
    int lastSuperBonusLevel = 0;
    int lastChallegeLevel = 0;
    int lastRaceLevel = 0;
    int lastPortalRunLevel = 0;
    int lastBananaLevel = 0;
    int lastBonusPortalLevel = 0;
    int lastBonusPortalLevelSource = 0;  // the main level whose portal was entered last
    int lastAirtimeLevel = 0;
    int lastPracticeLevel = 1;  // the next one to play

    int tournamentPosition = 1000;
    int tournamentStars = 0;
    Engine::DateTime tournamentPositionTime;
    Engine::DateTime tournamentEndTime;
    int tournamentNumber = 0;
    std::vector<float> lastRacesResults;  // 0 to 1, oldest first
    int totalRacesPlayed = 0;

    std::vector<int> roadTripsCompleted;
    int roadTrip = noRoadTrip;
    int roadTripItemsCount = 0;
    int roadTripCompletedMilestones = 0;
    Engine::DateTime roadTripDoublerEndTime;
    Engine::DateTime roadTripJoinTime;

    // When each special of the levels was last taken. Stored keys keep their spelling.
    Engine::DateTime lastCollectedCointPotTime;
    Engine::DateTime lastCollectedSeasonPackTime;
    Engine::DateTime lastCollectedRoadTripPackTime;
    Engine::DateTime lastCollectedSlotMachineTime;
    Engine::DateTime lastCollectedPickGameTime;
    Engine::DateTime lastFinishedSuperBonusTime;
    Engine::DateTime lastWorldsWildcardUsedTime;

    SeasonID season = SeasonID::None;
    int seasonCollectItemsCount = 0;
    int seasonCompletedMilestones = 0;
    Engine::DateTime seasonDoublerEndTime;
    VessaSphereModels seasonSphere = VessaSphereModels::none;
    int seasonEnvironment = 0;
    Engine::DateTime seasonJoinTime;

    std::vector<UserLevelData> serializedLevelData;
};

}  // namespace Vessa
