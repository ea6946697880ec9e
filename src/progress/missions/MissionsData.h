#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progress/missions/Mission.h"

namespace Vessa {

/// What collecting a set pays.
struct MissionsRewards {
    MissionsRewards() = default;
    MissionsRewards(int coins, int tickets, int rvTickets) : coins(coins), tickets(tickets), rvTickets(rvTickets) {}

    void Describe(Engine::Fields& fields) {
        fields("coins", coins, Engine::fromZero)("tickets", tickets, Engine::fromZero);
        fields("rvTickets", rvTickets, Engine::fromZero);
    }
    bool operator==(const MissionsRewards&) const = default;

    int coins = 0;
    int tickets = 0;
    int rvTickets = 0;  // the tickets that skip an ad
};

/// The player's two sets of missions, their rewards and the counters that choose the next sets, stored as one
/// record. A set that does not exist is an empty list.
struct MissionsData {
    static constexpr std::string_view storageKey = "MISSIONS_DATA";
    static constexpr size_t missionsCount = 3;

    void Describe(Engine::Fields& fields) {
        fields("missionsDaily", missionsDaily)("missionsPro", missionsPro);
        fields("shownCompletedMissionsDaily", shownCompletedMissionsDaily);
        fields("shownCompletedMissionsPro", shownCompletedMissionsPro);
        // 0 before the first daily set.
        fields("lastDailyYear", lastDailyYear, {0, 9999})("lastDailyMonth", lastDailyMonth, {0, 12});
        fields("lastDailyDay", lastDailyDay, {0, 31});
        fields("rewardsDaily", rewardsDaily)("rewardsPro", rewardsPro);
        fields("totalShownDaily", totalShownDaily, Engine::fromZero);
        fields("totalCompletedDaily", totalCompletedDaily, Engine::fromZero);
        fields("totalCompletedPro", totalCompletedPro, Engine::fromZero);
    }

    /// Reads the stored record and gives each mission its kind's class. A set of another length than three, or
    /// with a mission of no known kind, is dropped with its flags and reward; the rest stays as stored.
    void Load();
    void Save() const;

    std::vector<std::shared_ptr<Mission>> missionsDaily;
    std::vector<std::shared_ptr<Mission>> missionsPro;
    std::vector<bool> shownCompletedMissionsDaily;
    std::vector<bool> shownCompletedMissionsPro;
    /// The local date on which the daily set was made; 0 before the first.
    int lastDailyYear = 0;
    int lastDailyMonth = 0;
    int lastDailyDay = 0;
    MissionsRewards rewardsDaily;
    MissionsRewards rewardsPro;
    int totalShownDaily = 0;      // daily sets made
    int totalCompletedDaily = 0;  // daily sets collected
    int totalCompletedPro = 0;    // pro sets made
};

}  // namespace Vessa
