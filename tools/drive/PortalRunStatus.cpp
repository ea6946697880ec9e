// The portal run under a script: its entry from home, until the game-mode cards offer it, and the status fields of its
// own: the portals reached and in all, the sections of the course and whether the gate's chest is open.

#include "Commands.h"
#include "Driver.h"
#include "RunningGame.h"
#include "Status.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/modes/StateGamePortals.h"
#include "foundation/states/StateMachine.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/pickups/CoinChest.h"

namespace Drive {
namespace {

using Engine::Json;

const Vessa::StateGamePortals* PortalRun() {
    return dynamic_cast<const Vessa::StateGamePortals*>(CurrentState());
}

/// From home only, as a card of the game modes would start it.
void EnterPortalRun(Driver& driver, Arguments& /*arguments*/) {
    driver.WaitUntil([] { return StateName() == "StateMenu"; }, Driver::usualPatience, "home");
    TelvaneX::StateMachine* const states = GameStates();
    if (!states) throw Failure("the game has no states");
    states->ChangeState<Vessa::StateGamePortals>();
}

const bool addedCommands = AddCommands({{"enter portal-run", EnterPortalRun}});

const bool addedFields = AddStatusFields({
    {"portalsReached",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         return PortalRun() && shared && shared->currGameplayData ? shared->currGameplayData->portalsReached : -1;
     }},
    {"portalsTotal",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         return PortalRun() && shared && shared->currGameplayData ? shared->currGameplayData->levelPortalsTotal : -1;
     }},
    {"runSections",
     []() -> Json {
         std::vector<Json> names;
         if (const Vessa::StateGamePortals* const run = PortalRun()) {
             for (const auto& section : run->sections)
                 names.emplace_back(fmt::format("{}_{:03}_v01", section.prefix, section.number));
         }
         return Json::Array(names);
     }},
    {"chestOpen",
     []() -> Json {
         const Vessa::StateGamePortals* const run = PortalRun();
         if (!run || !run->currentFinishGate) return false;
         const auto& chest = run->currentFinishGate->Chest();
         return chest && chest->Object().IsActiveInHierarchy() && chest->IsOpen();
     }},
});

}  // namespace
}  // namespace Drive
