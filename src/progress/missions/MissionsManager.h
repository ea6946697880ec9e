#pragma once

#include <array>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "progress/missions/MissionsData.h"

namespace Vessa {

/// The player's missions while the game runs: one daily and one pro set of three, their rewards, and the counters
/// that seed the next sets. Every progress of a mission is stored at once.
class MissionsManager final : public Engine::Component {
public:
    using Set = std::vector<std::shared_ptr<Mission>>;

    /// Until four daily sets have been collected, the daily sets are these, in turn.
    static constexpr size_t boardingSets = 4;
    static constexpr std::array<std::pair<MissionType, float>, boardingSets * MissionsData::missionsCount>
        boardingMissionsDaily{{
            {MissionType::ActivateSpawnpoints, 10.0f},
            {MissionType::PickupCoins, 50.0f},
            {MissionType::FinishNormalLevels, 5.0f},
            {MissionType::FinishNormalLevelsNoFalling, 1.0f},
            {MissionType::ActivateSpawnpoints, 5.0f},
            {MissionType::PickupKeys, 4.0f},
            {MissionType::PickupCoins, 40.0f},
            {MissionType::EnterBonusLevelPortal, 2.0f},
            {MissionType::FinishNormalLevels, 8.0f},
            {MissionType::PickupTickets, 3.0f},
            {MissionType::PickupCoins, 70.0f},
            {MissionType::ActivateSpawnpoints, 7.0f},
        }};

    static Engine::Ref<MissionsManager> Create();
    void Init();

    [[nodiscard]] const Set& GetMissionsDaily() const { return missionsData.missionsDaily; }
    [[nodiscard]] const Set& GetMissionsPro() const { return missionsData.missionsPro; }
    [[nodiscard]] MissionsRewards GetMissionsRewardsDaily() const { return missionsData.rewardsDaily; }
    [[nodiscard]] MissionsRewards GetMissionsRewardsPro() const { return missionsData.rewardsPro; }
    [[nodiscard]] const std::vector<bool>& GetShownCompletedMissionsDaily() const {
        return missionsData.shownCompletedMissionsDaily;
    }
    [[nodiscard]] const std::vector<bool>& GetShownCompletedMissionsPro() const {
        return missionsData.shownCompletedMissionsPro;
    }

    /// The set exists and all three are completed.
    [[nodiscard]] bool HaveAllCompletedMissionsDaily() const { return AllCompleted(GetMissionsDaily()); }
    [[nodiscard]] bool HaveAllCompletedMissionsPro() const { return AllCompleted(GetMissionsPro()); }
    /// ... and the screen has shown them so.
    [[nodiscard]] bool HaveFullCompletedMissionsDaily() const;
    [[nodiscard]] bool HaveFullCompletedMissionsPro() const;
    /// One of the set is completed and not shown so yet.
    [[nodiscard]] bool HaveJustCompletedMissionsDaily() const;
    [[nodiscard]] bool HaveJustCompletedMissionsPro() const;
    [[nodiscard]] std::array<bool, MissionsData::missionsCount> GetJustCompletedMissionsDaily() const;
    [[nodiscard]] std::array<bool, MissionsData::missionsCount> GetJustCompletedMissionsPro() const;
    void UpdateShownCompletedMissionsDaily();
    void UpdateShownCompletedMissionsPro();

    [[nodiscard]] int GetTotalCompletedMissionsDaily() const { return missionsData.totalCompletedDaily; }
    [[nodiscard]] int GetTotalCompletedMissionsPro() const { return missionsData.totalCompletedPro; }

    /// A new local day, unless the set is completed: a completed set waits to be collected however long it takes.
    [[nodiscard]] bool NeedChangeMissionsDaily() const;
    /// To a few seconds past the next local midnight, when a new set is due.
    [[nodiscard]] Engine::TimeSpan GetDailyMissionsRemainingTime() const;

    /// The level is taken for what a set may some day depend on; the reward follows the inventory's value.
    void NewMissionsDaily(int lastUnlockedLevel, int inventoryValue);
    /// Leaves no daily set until the next day; stored by the next save.
    void CompleteMissionsDaily();
    void NewMissionsPro(int lastUnlockedLevel, int inventoryValue);
    /// Makes every daily mission inactive, then, for true, the ones not completed active again.
    void SetMissionsActiveDaily(bool state);

    void Save() const { missionsData.Save(); }

private:
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnMissionProgressed(Mission& mission);
    static bool AllCompleted(const Set& set);
    static bool FullCompleted(const Set& set, const std::vector<bool>& shown);
    static std::array<bool, MissionsData::missionsCount> JustCompleted(const Set& set, const std::vector<bool>& shown);
    static void UpdateShown(const Set& set, std::vector<bool>& shown);
    static void SetInactive(const Set& set);

    MissionsData missionsData;
};

}  // namespace Vessa
