// Status fields of a level run: how far along the course the ball is, its last checkpoint, and whether time runs.

#include "RunningGame.h"
#include "Status.h"
#include "engine/core/Time.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"

namespace Drive {
namespace {

using Engine::Json;

/// 0 outside a run.
template <int Vessa::SharedGameplayData::*field>
Json FromRun() {
    const Vessa::SharedData* const shared = FindShared();
    return shared && shared->currGameplayData ? (*shared->currGameplayData).*field : 0;
}

const bool addedFields = AddStatusFields({
    {"progress", FromRun<&Vessa::SharedGameplayData::levelProgressPercent>},
    {"checkpoint", FromRun<&Vessa::SharedGameplayData::currentSpawnpointNumber>},
    {"skips", FromRun<&Vessa::SharedGameplayData::skips>},
    {"timeScale", []() -> Json { return Engine::Time::TimeScale(); }},
});

}  // namespace
}  // namespace Drive
