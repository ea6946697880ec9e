// Status fields of the game modes: the mode being played, and the figures of its own: the air time banked, the bombs
// on the level, the countdown's seconds left, the roulette's segment landed on, the super bonus levels played and
// goal-ball's score. And `mode NAME`, which starts a mode from home.

#include "Commands.h"
#include "Driver.h"
#include "RunningGame.h"
#include "Status.h"
#include "engine/core/Enum.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/modes/ProModes.h"
#include "flow/modes/StateGameAirtime.h"
#include "flow/modes/StateGameCountdown.h"
#include "flow/modes/StateGameGoalBall.h"
#include "flow/modes/StateGameSBL.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/level/Level.h"
#include "gameplay/machines/Roullete.h"
#include "gameplay/opponents/PVPBall.h"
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

/// The goals of one side of the goal-ball match; -1 outside it.
template <auto side>
Json Goals() {
    const auto* const match = Current<Vessa::StateGameGoalBall>();
    if (!match) return -1;
    const auto& target = std::invoke(side, *match).VessaTarget;
    return target ? target->playerScore : 0;
}

const bool addedGoalFields = AddStatusFields({
    {"goalsPlayer", Goals<&Vessa::StateGameGoalBall::Player>},
    {"goalsOpponent", Goals<&Vessa::StateGameGoalBall::Opponent>},
    {"goalInProgress",
     []() -> Json {
         const auto* const match = Current<Vessa::StateGameGoalBall>();
         return match && (match->GoalInProgress() || match->RoundEndHeld());
     }},
    {"opponentName",
     []() -> Json {
         const auto* const match = Current<Vessa::StateGameGoalBall>();
         return match && match->Opponent().VessaTarget ? match->Opponent().VessaTarget->playerName : std::string();
     }},
    // How far up the pitch the goal ball is, towards the goal that the player attacks; 0 without one.
    {"goalBallZ",
     []() -> Json { return Vessa::PVPBall::instance ? Vessa::PVPBall::instance->GetTransform().Position().z : 0.0f; }},
    {"pvpDifficulty",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         return shared && shared->economy ? shared->economy->GetPVPDifficulty() : 0;
     }},
});

/// `mode NAME [S]`: from home, into the mode whose state is NAME, as its card does.
void StartMode(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    const float patience = arguments.NumberOr(Driver::usualPatience);
    driver.WaitUntil([] { return StateName() == "StateMenu"; }, patience, "home");
    if (!Vessa::ProModes::IsPlayable(name)) throw Failure(fmt::format("there is no mode {}", name));
    Vessa::ProModes::Start(*Machine(), name);
    driver.WaitUntil([&] { return StateName() == name; }, patience, name);
}

const bool addedCommands = AddCommands({{"mode", StartMode}});

}  // namespace
}  // namespace Drive
