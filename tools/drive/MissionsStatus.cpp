// Status fields of the missions: each set as its rows read on the screen, with whether each mission is done, and the
// daily set's progress all told, the pro missions done, and the counters of sets made and collected.

#include <algorithm>

#include "RunningGame.h"
#include "Status.h"
#include "flow/hub/SharedData.h"
#include "progress/missions/MissionsManager.h"

namespace Drive {
namespace {

using Engine::Json;

const Vessa::MissionsManager* Missions() {
    const Vessa::SharedData* const shared = FindShared();
    return shared ? shared->missionsManager.Get() : nullptr;
}

/// "ACTIVATE CHECKPOINTS 0 / 10", with " done" once it is completed.
Json Rows(const Vessa::MissionsManager::Set& set) {
    Json rows = Json::Array();
    for (const auto& mission : set) {
        rows.Append(mission->GetTitle() + " " + mission->GetDescription() + (mission->IsCompleted() ? " done" : ""));
    }
    return rows;
}

const bool addedFields = AddStatusFields({
    {"missionsDaily",
     []() -> Json {
         const auto* const missions = Missions();
         return missions ? Rows(missions->GetMissionsDaily()) : Json::Array();
     }},
    {"missionsPro",
     []() -> Json {
         const auto* const missions = Missions();
         return missions ? Rows(missions->GetMissionsPro()) : Json::Array();
     }},
    {"missionsDailyProgress",
     []() -> Json {
         const auto* const missions = Missions();
         int sum = 0;
         for (const auto& mission : missions ? missions->GetMissionsDaily() : Vessa::MissionsManager::Set{})
             sum += mission->IntProgress();
         return sum;
     }},
    {"missionsDailyDone",
     []() -> Json {
         const auto* const missions = Missions();
         return missions ? missions->GetTotalCompletedMissionsDaily() : 0;
     }},
    {"missionsProDone",
     []() -> Json {
         const auto* const missions = Missions();
         return static_cast<int>(
             std::ranges::count_if(missions ? missions->GetMissionsPro() : Vessa::MissionsManager::Set{},
                                   [](const auto& mission) { return mission->IsCompleted(); }));
     }},
    {"missionsProMade",
     []() -> Json {
         const auto* const missions = Missions();
         return missions ? missions->GetTotalCompletedMissionsPro() : 0;
     }},
});

}  // namespace
}  // namespace Drive
