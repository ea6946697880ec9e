// Status fields of the rewards on the way: the clover leaves held and what a coin is worth in this run.

#include "RunningGame.h"
#include "Status.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "progress/economy/Economy.h"

namespace Drive {
namespace {

using Engine::Json;

const bool addedFields = AddStatusFields({
    {"clover",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         return shared && shared->economy ? shared->economy->GetCloverLeaves() : 0;
     }},
    // The coins of this run, pot included, that the finish pays at ten each; 0 outside a run.
    {"runCoins",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         return shared && shared->currGameplayData ? shared->currGameplayData->runCollectedPhysicalCoins : 0;
     }},
});

}  // namespace
}  // namespace Drive
