/*
 * Hosts the playtests: each host hands the scene's settings to a loading state and a game state
 * and drives them through its own state machine. In the hosts built on PlaytestHost, Start
 * corrects the ball model and calls MakeStates, and Update advances the machine and then applies
 * the jetpack switches. The races host does the same without that base and without the jetpack,
 * and adds a restart key. Both states of a host work on the one SharedData that the host owns.
 */
#include "devtools/playtest/DebugController.h"

#include "devtools/EditPlayBar.h"
#include "devtools/playtest/StateDebugGame.h"
#include "devtools/playtest/StateDebugGameVH.h"
#include "devtools/playtest/StateDebugLoading.h"
#include "devtools/playtest/StateDebugRacesGame.h"
#include "engine/core/Enum.h"
#include "engine/core/TypeName.h"
#include "engine/input/Input.h"
#include "flow/hub/SharedData.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/level/Level.h"

namespace Vessa {

REGISTER_COMPONENT(DebugController);
REGISTER_COMPONENT(DebugControllerVH);
REGISTER_COMPONENT(DebugRacesController);

VessaSphereModels PlayableModel(VessaSphereModels model) {
    const auto values = Engine::EnumValues<VessaSphereModels>();
    // An enum variable can hold a number that no enumerator has, so the model is looked up among
    // the listed values.
    const bool defined = std::find(values.begin(), values.end(), model) != values.end();
    return defined && model != VessaSphereModels::none ? model : VessaSphereModels::OldBall;
}

PlaytestHost::PlaytestHost() : shared(std::make_unique<SharedData>()) {}

// Defined here because the header only declares SharedData, and unique_ptr needs the complete
// class to delete it.
PlaytestHost::~PlaytestHost() = default;

void PlaytestHost::Describe(Engine::Fields& fields) {
    // The current state is listed for the inspector; each frame writes it again, whatever the scene held.
    fields("currentState", currentState)("debugModel", debugModel)("debugIsGhost", debugIsGhost)(
        "customSphereView", customSphereView)("hideUIOnPlay", hideUIOnPlay)("showRecordingUI", showRecordingUI)(
        "loadAllAvailableOpponents", loadAllAvailableOpponents)("physicalOpponents", physicalOpponents)(
        "randomOpponentsName", randomOpponentsName)("opponentsToLoad", opponentsToLoad)(
        "learnedAgentsCount", learnedAgentsCount)("learnedAgentsHandicap", learnedAgentsHandicap)(
        "learnedAgentsAtStartSpacing", learnedAgentsAtStartSpacing)(
        "learnedAgentsAtStartColumns", learnedAgentsAtStartColumns)("isJetpackActive", isJetpackActive)(
        "isJetpackAsButtonActive", isJetpackAsButtonActive)("tryLoadSectionsLevel", tryLoadSectionsLevel)(
        "levelPhysicsEnabled", levelPhysicsEnabled)("customLevelSegments", customLevelSegments)("showCoins", showCoins)(
        "showExtraItems", showExtraItems);
}

void PlaytestHost::Start() {
    // MakeStates passes the model on to the loading state, so it is corrected first.
    debugModel = PlayableModel(debugModel);
    MakeStates();
}

void PlaytestHost::Update() {
    // While the scene is edited the playtest stands still.
    if (EditPlayBar::IsEditing()) return;
    stateMachine.Update();
    TelvaneX::IState* const state = stateMachine.CurrentState();
    // The null check guards typeid, which throws when it is given a dereferenced null pointer.
    currentState = state ? Engine::TypeName(typeid(*state)) : std::string();
    // Switches flipped during the loading aren't lost: they go on differing from the applied
    // values until the game state is current.
    if (!gameState || state != gameState.get()) return;
    ApplyJetpackSwitches();
}

// Compares each switch with its underscored twin, which holds the value last applied, so a mode is
// set only on a change. The two jetpacks exclude each other and the one just switched on wins; if
// both go on in the same frame, the plain one does.
void PlaytestHost::ApplyJetpackSwitches() {
    Gameplay* const gameplay = shared->gameplay.Get();
    if (!gameplay) return;
    if (isJetpackActive != _isJetpackActive) {
        // Clearing the twin as well keeps the block below quiet. Say button mode is on and
        // isJetpackActive was just set: both button values become false, jetpack mode is set, and
        // the second block finds no difference. Were only the switch cleared, that block would see
        // a change and set normal mode over the jetpack.
        if (isJetpackAsButtonActive) isJetpackAsButtonActive = _isJetpackAsButtonActive = false;
        _isJetpackActive = isJetpackActive;
        gameplay->SetPhysicsMode(isJetpackActive ? Shared::PhysicsMode::jetpack : Shared::PhysicsMode::normal);
    }
    if (isJetpackAsButtonActive != _isJetpackAsButtonActive) {
        if (isJetpackActive) isJetpackActive = _isJetpackActive = false;
        _isJetpackAsButtonActive = isJetpackAsButtonActive;
        gameplay->SetPhysicsMode(isJetpackAsButtonActive ? Shared::PhysicsMode::jetpackButton
                                                         : Shared::PhysicsMode::normal);
    }
}

void DebugController::Describe(Engine::Fields& fields) {
    PlaytestHost::Describe(fields);
    fields("debugStartLevelsCrawler", debugStartLevelsCrawler)("crawlToLevel", crawlToLevel);
}

void DebugController::MakeStates() {
    // The reference is empty until a host of this class has started, and one that starts later
    // replaces it.
    instance = *this;
    stateMachine.AddState(std::make_shared<StateDebugLoading>(stateMachine, *shared, debugModel, customSphereView));
    // Kept in gameState besides the machine, so that Update can tell by pointer when the game is
    // the current state.
    gameState = std::make_shared<StateDebugGame>(stateMachine, *shared, *this);
    stateMachine.AddState(gameState);
    // Entered last, when the machine holds both states.
    stateMachine.ChangeState<StateDebugLoading>();
}

void DebugControllerVH::Describe(Engine::Fields& fields) {
    PlaytestHost::Describe(fields);
    fields("playerRecordingFile", playerRecordingFile)("opponentsRecordingFiles", opponentsRecordingFiles)(
        "opponentsSpheres", opponentsSpheres)("initSpawnpoints", initSpawnpoints)(
        "initSectionsSpawnpoints", initSectionsSpawnpoints)("levelSetup", levelSetup)("enabledMusic", enabledMusic)(
        "enabledSoundFX", enabledSoundFX);
}

void DebugControllerVH::MakeStates() {
    instance = *this;
    stateMachine.AddState(std::make_shared<StateDebugLoadingVH>(stateMachine, *shared, debugModel, customSphereView));
    // gameState has the base type, so the jetpack switches of PlaytestHost work in this host as
    // well.
    gameState = std::make_shared<StateDebugGameVH>(stateMachine, *shared, *this);
    stateMachine.AddState(gameState);
    stateMachine.ChangeState<StateDebugLoadingVH>();
}

// The races playtest's host.

DebugRacesController::DebugRacesController() : shared(std::make_unique<SharedData>()) {}

DebugRacesController::~DebugRacesController() = default;

void DebugRacesController::Describe(Engine::Fields& fields) {
    fields("currentState", currentState)("debugModel", debugModel)("environment", environment)(
        "respawnOnlyOnCheckpoints", respawnOnlyOnCheckpoints)("showAgentsDebug", showAgentsDebug)(
        "useCameraPathTester", useCameraPathTester)("GameStartDelay", GameStartDelay)(
        "learnedAgentsCount", learnedAgentsCount)("agentsDifficulty", agentsDifficulty);
}

void DebugRacesController::Start() {
    instance = *this;
    debugModel = PlayableModel(debugModel);
    stateMachine.AddState(std::make_shared<StateDebugRacesLoading>(stateMachine, *shared, debugModel, nullptr));
    stateDebugRaces = std::make_shared<StateDebugRacesGame>(stateMachine, *shared, *this);
    // These two are copied once. Update doesn't renew them, so a later change of the host's fields
    // doesn't reach the race from here.
    stateDebugRaces->showAgentsDebug = showAgentsDebug;
    stateDebugRaces->respawnOnlyOnCheckpoints = respawnOnlyOnCheckpoints;
    stateMachine.AddState(stateDebugRaces);
    stateMachine.ChangeState<StateDebugRacesLoading>();
}

void DebugRacesController::Update() {
    stateMachine.Update();
    TelvaneX::IState* const state = stateMachine.CurrentState();
    currentState = state ? Engine::TypeName(typeid(*state)) : std::string();
    // R waits for the race to be current with its level loaded: before, there is no race to start.
    if (Engine::Input::GetKeyUp(Engine::Key::R) && state == stateDebugRaces.get() && stateDebugRaces->IsLevelLoaded())
        stateDebugRaces->WaitAndStartRace(restartMilliseconds);
}

}  // namespace Vessa
