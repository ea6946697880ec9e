/*
 * Finds the game's controller in the scene and answers through it for the shared data, the state
 * machine and the present state. The status fields and the wait for a state build on those
 * lookups, and are registered during static initialisation. A lookup made before the game is there
 * gives null, an empty name or 0.
 */
#include "RunningGame.h"

#include "Commands.h"
#include "Status.h"
#include "app/MainController.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"
#include "flow/hub/SharedGameplayData.h"
#include "progress/economy/Economy.h"

namespace Drive {
namespace {

using namespace Engine;
using Vessa::Economy;

// Only a successful search is kept, so calls made before the controller exists search the scene
// again.
Ref<Vessa::MainController> Controller() {
    static Ref<Vessa::MainController> controller;
    if (!controller) controller = Scene::FindComponent<Vessa::MainController>();
    return controller;
}

/// 0 until the economy has loaded.
template <auto getter>
Json FromEconomy() {
    // The getter is a template argument because a field's reader is a plain function pointer,
    // which cannot carry it as data.
    const Vessa::SharedData* const shared = FindShared();
    return shared && shared->economy ? std::invoke(getter, *shared->economy) : 0;
}

Json Falls() {
    const Vessa::SharedData* const shared = FindShared();
    return shared && shared->currGameplayData ? shared->currGameplayData->respawns : 0;
}

void WaitForState(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    driver.WaitUntil([&] { return StateName() == name; }, arguments.NumberOr(Driver::usualPatience), name);
}

const bool addedCommands = AddCommands({{"until state", WaitForState}});

const bool addedFields = AddStatusFields({
    {"state", []() -> Json { return StateName(); }},
    {"level", FromEconomy<&Economy::GetLastUnlockedLevel>},
    {"coins", FromEconomy<&Economy::GetCoins>},
    {"keys", FromEconomy<&Economy::GetKeys>},
    {"lives", FromEconomy<&Economy::GetLives>},
    {"tickets", FromEconomy<&Economy::GetTickets>},
    {"falls", Falls},
});

}  // namespace

Vessa::SharedData* FindShared() {
    return Controller() ? Controller()->Shared() : nullptr;
}

// Needs the shared data too, so it can be null while GameStates() is not.
TelvaneX::StateMachine* Machine() {
    return Controller() && Controller()->Shared() ? &Controller()->States() : nullptr;
}

TelvaneX::IState* CurrentState() {
    return Controller() ? Controller()->States().CurrentState() : nullptr;
}

TelvaneX::StateMachine* GameStates() {
    return Controller() ? &Controller()->States() : nullptr;
}

std::string StateName() {
    const TelvaneX::IState* const state = Controller() ? Controller()->States().CurrentState() : nullptr;
    // Dereferencing makes typeid give the state's own class, not the interface.
    return state ? TypeName(typeid(*state)) : std::string();
}

}  // namespace Drive
