#include "progress/missions/MissionsData.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "foundation/storage/StoredRecord.h"

namespace Vessa {

namespace {

void RebuildSet(std::vector<std::shared_ptr<Mission>>& set, std::vector<bool>& shown, MissionsRewards& reward,
                std::string_view name) {
    bool sound = set.size() == MissionsData::missionsCount;
    std::vector<std::shared_ptr<Mission>> typed;
    for (size_t index = 0; sound && index < set.size(); ++index) {
        std::shared_ptr<Mission> mission = set[index] ? Mission::Create(*set[index]) : nullptr;
        sound = mission != nullptr;
        typed.push_back(std::move(mission));
    }
    if (sound) {
        set = std::move(typed);
        shown.resize(MissionsData::missionsCount, false);
        return;
    }
    if (!set.empty())
        Engine::Log::Warning(R"(The saved "{}" holds no sound {} set; it is dropped)", MissionsData::storageKey, name);
    set.clear();
    shown.clear();
    reward = {};
}

}  // namespace

void MissionsData::Load() {
    UserPrefs::LoadRecord(storageKey, *this);
    RebuildSet(missionsDaily, shownCompletedMissionsDaily, rewardsDaily, "daily");
    RebuildSet(missionsPro, shownCompletedMissionsPro, rewardsPro, "pro");
    // A daily set is always stored with the day it was dealt: one held without a whole date lost it to damage, and
    // runs on until the end of today rather than giving way to a new set, with what was done of it.
    if (!missionsDaily.empty() && (lastDailyYear == 0 || lastDailyMonth == 0 || lastDailyDay == 0)) {
        const Engine::DateTime::Calendar today = Engine::Clock::Now().ToCalendar();
        lastDailyYear = today.year;
        lastDailyMonth = today.month;
        lastDailyDay = today.day;
    }
}

void MissionsData::Save() const {
    UserPrefs::SaveRecord(storageKey, *this);
}

}  // namespace Vessa
