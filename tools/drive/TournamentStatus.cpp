// The tournament's race under a script: `enter race`, which starts it from home as RACE will once the races tab
// offers it, and the status fields of the race and the tournament around it.

#include "Commands.h"
#include "Driver.h"
#include "Interface.h"
#include "RunningGame.h"
#include "Status.h"
#include "engine/canvas/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/modes/StateGameRaces.h"
#include "flow/run/GameStartCountdown.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/Layers.h"
#include "foundation/states/StateMachine.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "progress/economy/Economy.h"

namespace Drive {
namespace {

using Engine::Json;

/// The race state last seen, which outlives its race.
const Vessa::StateGameRaces* lastRace = nullptr;

const Vessa::StateGameRaces* Race() {
    const auto* const race = dynamic_cast<const Vessa::StateGameRaces*>(CurrentState());
    if (race) lastRace = race;
    return race;
}

/// From home only. The race is entered as it is once paid for: the tickets are the races tab's to take.
void EnterRace(Driver& driver, Arguments& arguments) {
    const float patience = arguments.NumberOr(Driver::usualPatience);
    driver.WaitUntil([] { return StateName() == "StateMenu"; }, patience, "home");
    TelvaneX::StateMachine* const states = GameStates();
    if (!states) throw Failure("the game has no states");
    states->ChangeState<Vessa::StateGameRaces>();
    driver.WaitUntil([] { return StateName() == "StateGameRaces"; }, patience, "StateGameRaces");
    Race();
}

const bool addedCommands = AddCommands({{"enter race", EnterRace}});

/// The opponents that stand more than half a metre from their slot on the grid.
int OpponentsMoved(const Vessa::StateGameRaces& race) {
    int moved = 0;
    for (const auto& participant : race.Participants()) {
        const Vessa::Shared::VessaTarget* const target = participant.VessaTarget.Get();
        if (!target || participant.VisualSphereView.Get() == race.Shared().currentSphereView.Get()) continue;
        for (int slot = 0; slot <= Vessa::SharedData::opponentsCount; ++slot) {
            if (Math::SqrLength(target->position - race.GetStartLocation(slot).position) < 0.25f) {
                --moved;
                break;
            }
        }
        ++moved;
    }
    return moved;
}

constexpr float ballRadius = 0.5f;  // m

/// How far a ray from `from` along `direction` runs to the finish's podium, or nothing when it meets something else
/// first.
std::optional<float> ToPodium(const Vector3& from, const Vector3& direction) {
    const auto hit = Engine::Physics::Raycast({from, direction}, 10.0f, Engine::LayerMask::Of(Vessa::Layers::Obstacle));
    if (!hit || !hit->collider || hit->collider->Object().Name() != "Podium") return std::nullopt;
    return hit->distance;
}

/// The pads of the podium that hold a finished opponent's ball, as drawn, at rest: its lowest point not below the pad,
/// nor higher above it than the ball bobs. Two balls on one pad count once.
int PadsHoldingOpponents(const Vessa::StateGameRaces& race) {
    constexpr float bobbing = 0.06f;  // m
    std::vector<Vector3> resting;
    for (const auto& participant : race.Participants()) {
        if (!participant.VessaTarget || !participant.VessaTarget->inRaceFinished) continue;
        if (!participant.VisualSphereGameController) continue;
        const Vector3 middle = participant.VisualSphereGameController->GetTransform().Position();
        const std::optional<float> down = ToPodium(middle, Math::down);
        if (!down || *down < ballRadius - 0.01f || *down > ballRadius + bobbing) continue;
        if (std::ranges::none_of(resting,
                                 [&](const Vector3& other) { return Math::distance(other, middle) < ballRadius; }))
            resting.push_back(middle);
    }
    return static_cast<int>(resting.size());
}

/// Metres from the top of the player's ball up to the podium over it, -1 when there is none over it.
float HeadroomUnderPodium(const Vessa::StateGameRaces& race) {
    const Vessa::SharedData& shared = race.Shared();
    if (!shared.currentSphereView) return -1.0f;
    const std::optional<float> up = ToPodium(shared.currentSphereView->GetTransform().Position(), Math::up);
    return up ? *up - ballRadius : -1.0f;
}

const bool addedFields = AddStatusFields({
    // 1 the leading ball of nine; 0 outside the tournament's race.
    {"racePlace", []() -> Json { return Race() ? Race()->PlayerPlace() : 0; }},
    // The race sections in the order they are laid, as "2 1 3 4 5".
    {"raceSections",
     []() -> Json {
         std::string numbers;
         if (const auto* const race = Race())
             for (const int section : race->Sections())
                 numbers += (numbers.empty() ? "" : " ") + std::to_string(section);
         return numbers;
     }},
    {"raceSlot", []() -> Json { return Race() ? Race()->PlayerStartPos() : -1; }},
    {"raceOpponents",
     []() -> Json {
         return Race() ? static_cast<int>(Race()->Participants().size()) - (Race()->Participants().empty() ? 0 : 1) : 0;
     }},
    {"raceOpponentsMoved", []() -> Json { return Race() ? OpponentsMoved(*Race()) : 0; }},
    {"raceOpponentsFinished", []() -> Json { return Race() ? Race()->OpponentsFinished() : 0; }},
    {"raceOpponentsOnPads", []() -> Json { return Race() ? PadsHoldingOpponents(*Race()) : 0; }},
    {"raceHeadroom", []() -> Json { return Race() ? HeadroomUnderPodium(*Race()) : -1.0f; }},
    {"racePhase", []() -> Json { return Race() ? std::string(Engine::EnumName(Race()->Phase())) : std::string(); }},
    {"raceFalls", []() -> Json { return Race() ? Race()->CountFalls() : 0; }},
    {"raceAttempt",
     []() -> Json {
         return Race() && Race()->Shared().currGameplayData ? Race()->Shared().currGameplayData->attempt : 0;
     }},
    {"raceTicketsPaid",
     []() -> Json {
         return Race() && Race()->Shared().currGameplayData ? Race()->Shared().currGameplayData->consumedTicketsCount
                                                            : 0;
     }},
    {"raceOpponentNames",
     []() -> Json {
         std::vector<Json> names;
         if (const auto* const race = Race())
             for (const auto& name : race->Shared().opponentsNames) names.emplace_back(name);
         return Json::Array(names);
     }},
    // The player's place at the finish of the last tournament race, kept after it: 0 until it is finished.
    {"raceFinishPlace", []() -> Json { return lastRace ? lastRace->FinishPlace() : 0; }},
    {"raceMovingAverage", []() -> Json { return Race() ? Race()->MovingAverage() : 0.0f; }},
    // The word that the countdown shows, empty when it does not.
    {"countdown",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         if (!shared || !shared->ui || !shared->ui->gameStartCountdown) return std::string();
         const auto& widget = *shared->ui->gameStartCountdown;
         if (!widget.Object().IsActiveInHierarchy()) return std::string();
         const auto label = widget.Object().GetComponentInChildren<Engine::Text>();
         return label ? label->text : std::string();
     }},
    {"raceRestartShown",
     []() -> Json {
         return !Interface::FindVisible({"ButtonRestartRace", false}).empty();
     }},
});

}  // namespace
}  // namespace Drive
