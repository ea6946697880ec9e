// Status fields of the game modes: the mode being played, and the figures of its own: the air time banked, the bombs
// on the level, the countdown's seconds left, the roulette's segment landed on and the super bonus levels played.

#include "RunningGame.h"
#include "Status.h"
#include "engine/core/Enum.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/modes/StateGameAirtime.h"
#include "flow/modes/StateGameCountdown.h"
#include "flow/modes/StateGameSBL.h"
#include "gameplay/level/Level.h"
#include "gameplay/machines/Roullete.h"
#include "progress/economy/Economy.h"

namespace Drive {
namespace {

using Engine::Json;

template <class State>
const State* Current() {
    return dynamic_cast<const State*>(CurrentState());
}

const bool addedFields = AddStatusFields({
    {"mode",
     []() -> Json {
         const auto* const mode = Current<Vessa::StateGameMode>();
         return mode ? Engine::EnumName(mode->Rules().gameType) : std::string();
     }},
    {"airtime",
     []() -> Json {
         const auto* const airtime = Current<Vessa::StateGameAirtime>();
         return airtime ? airtime->totalAirtime : 0.0f;
     }},
    {"bombs",
     []() -> Json {
         const auto* const mode = Current<Vessa::StateGameMode>();
         const Vessa::SharedData* const shared = FindShared();
         if (!mode || !shared || !shared->currentLevel) return 0;
         return shared->currentLevel->GetCollectablesCount(Vessa::CollectableTypes::bomb);
     }},
    {"timeLeft",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         if (!Current<Vessa::StateGameCountdown>() || !shared || !shared->economy) return -1.0f;
         return std::max(0.0f, Vessa::StateGameCountdown::timeLimit - shared->economy->GetRunTimeInSeconds());
     }},
    {"segment",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         if (!Current<Vessa::StateGameSBL>() || !shared || !shared->currGameplayData) return 0;
         return shared->currGameplayData->collectedMultiplier;
     }},
    {"wheelTurning",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         if (!shared || !shared->currentLevel) return false;
         const auto wheel = shared->currentLevel->Object().GetComponentInChildren<Vessa::Roullete>();
         return wheel && wheel->isActive;
     }},
    {"levelName",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         return shared && shared->currentLevel ? shared->currentLevel->Object().Name() : std::string();
     }},
    {"superBonusLevels",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         return shared && shared->economy ? shared->economy->GetLastSuperBonusLevel() : 0;
     }},
});

}  // namespace
}  // namespace Drive
