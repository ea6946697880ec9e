// Status fields of the rewards on the way: the clover leaves and skip tickets held.

#include "RunningGame.h"
#include "Status.h"
#include "flow/hub/SharedData.h"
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
    {"rvTickets",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         return shared && shared->economy ? shared->economy->GetRVTickets() : 0;
     }},
});

}  // namespace
}  // namespace Drive
