/*
 * Runs the races playtest: joins a start section and the scene's authored level into one composite
 * course, places the player and the learned opponents on its grid, and starts, times, records and
 * replays runs there. Entering the race state builds the course, and the composite's loaded event
 * then sets up sound, spawnpoint data, opponents and ball listeners before asking for the first
 * start. Each start goes through one delayed call that resets the course and then releases the
 * balls. From there the ball's events drive the run, with runInProgress and clockWaitsForSteer
 * deciding what the first steer and the finish mean. The loading state and the start point trigger
 * feed into this.
 */
#include "devtools/playtest/StateDebugRacesGame.h"

#include <algorithm>
#include <cfloat>
#include <utility>

#include "devtools/playtest/DebugController.h"
#include "devtools/playtest/DebugRacesUI.h"
#include "devtools/training/MLEnvironmentController.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/SharedData.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/GameCommon.h"
#include "foundation/game/GameConfig.h"
#include "foundation/game/Layers.h"
#include "foundation/resources/LevelNames.h"
#include "foundation/text/NameGenerator.h"
#include "foundation/time/GameTimer.h"
#include "gameplay/authoring/LevelEditorPublicEvents.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/PhysicalSphere.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/effects/ParticlePools.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/level/ends/FinishPlatformRaces.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"
#include "gameplay/obstacles/hazards/Blast.h"
#include "gameplay/opponents/GameRecordPlayer.h"
#include "gameplay/opponents/GameRecorder.h"
#include "gameplay/opponents/PhysicalOpponent.h"
#include "gameplay/opponents/learned/MLEnvironmentModel.h"
#include "gameplay/opponents/learned/MLLevelDataProvider.h"
#include "gameplay/opponents/learned/MLSphereAgentFollowRaceV1.h"
#include "gameplay/portals/EnvironmentPortal.h"
#include "gameplay/sound/SoundController.h"
#include "progress/recordings/GameRecord.h"
#include "progress/recordings/GameRecordsHandler.h"

namespace Vessa {
namespace {

constexpr float cameraOffset = 5.0f;  // m
// StartLocation counts from this place, so that the row of balls spreads to both sides of it.
constexpr int middleGridPlace = 4;    // of the race's start grid
// Compared with the dot product of two normals: for unit vectors, above 0.9 means less than about
// 26 degrees apart, so a knock against a wall raises no puff.
constexpr float groundContact = 0.9f;
constexpr float cameraBehindGrid = 6.0f;  // m
// Numeric values of VessaSphereModels between which LoadOpponents draws each opponent's ball. They
// are cast straight to the enum, so renumbering it changes which balls can turn up.
constexpr int firstModel = 3;
constexpr int lastModel = 26;
// In the finish point's own frame: 1 m up and 4 m further along its forward axis, with no turn of
// its own.
const OrientedPoint finishOffset({0.0f, 1.0f, 4.0f}, Math::identity);

}  // namespace

REGISTER_COMPONENT(DebugRacesStartPoint);

// The loading.

std::vector<StateDebugLoading::Loader> StateDebugRacesLoading::Steps() const {
    // Its particles are warmed as the plain playtest's are: without them every hard knock would find no pool.
    return {&StateDebugRacesLoading::LoadGenerics,      &StateDebugRacesLoading::LoadVisualSphere,
            &StateDebugRacesLoading::LoadGameplay,      &StateDebugRacesLoading::PrewarmParticles,
            &StateDebugRacesLoading::LoadSounds,        &StateDebugRacesLoading::LoadManagers,
            &StateDebugRacesLoading::LoadGameRecording, &StateDebugRacesLoading::LoadLevelsCommon};
}

// Loading ends in the race state instead of the one the base class would go to; that state's Enter
// then builds the course.
void StateDebugRacesLoading::FinishLoading() {
    stateMachine.ChangeState<StateDebugRacesGame>();
}

// The start points.

void DebugRacesStartPoint::Describe(Engine::Fields& fields) {
    fields("label", label)("index", index);
}

void DebugRacesStartPoint::Update() {
    // Runs only outside play, so the text shown in a running race is the one left from editing.
    if (!Engine::Scene::IsPlaying() && label) label->SetText(std::to_string(index));
}

void DebugRacesStartPoint::OnTriggerEnter(Engine::Collider& other) {
    // The opponents' balls share the player's layer, to knock into it; only the player's own ball starts from here.
    if (other.Object().Layer() != Layers::VessaSphere || other.Object().GetComponentInParent<PhysicalOpponent>())
        return;
    // The handler is set in SetActiveListeners once the race's level has loaded; until then a
    // touch does nothing.
    if (OnDebugRacesStartPointReached) OnDebugRacesStartPointReached(*this);
}

// The race.

StateDebugRacesGame::StateDebugRacesGame(TelvaneX::StateMachine& stateMachine, SharedData& shared,
                                         DebugRacesController& host)
    : BaseState(stateMachine, shared), debugController(host) {}

// Dereferences without a check, so the loading step that fills shared.gameplay must have run
// before this state is entered.
Gameplay& StateDebugRacesGame::gameplay() const {
    return *shared.gameplay;
}

void StateDebugRacesGame::Enter() {
    // The recording panel restarts the race, replays the run it holds or a stored one, and stores runs under the
    // level that the scene is named after.
    DebugRacesUI& panel = DebugRacesUI::Init(shared);
    // Goes through the same delayed start as the first race, so pressing restart repeatedly only
    // pushes the start back.
    panel.OnRestart = {*this, [this] { WaitAndStartRace(DebugRacesController::restartMilliseconds); }};
    panel.OnPlayRecordingButton = {*this, [this] { PlayRecordedRun(); }};
    panel.OnLoadExistingRecord = {*this, [this](std::shared_ptr<const GameRecord> record, std::string name) {
                                      PlayRecords({{std::move(record), std::move(name)}});
                                  }};
    panel.OnStartPlayback = {
        *this, [this](std::vector<int> levels, std::vector<int> recordings) { PlayList(levels, recordings); }};
    ResourceHandler::TryParseLevelSceneName(Engine::Scene::ActiveName(), panel.raceLevel);
    gameplay().EnableCamera(true);
    gameplay().ActivateCamera(true);
    // The player's slot in the row, fixed here once. StartLocation and LoadOpponents read
    // learnedAgentsCount again, so the slots agree only while the host leaves that count alone.
    // With 4 opponents the player gets slot 2, with two opponents on either side.
    playerStartPos = debugController.learnedAgentsCount / 2;
    CompositeLevel& composite = CompositeLevel::Create("CompositeLevel");
    composite.initSpawnpointsRaces = true;
    // The sections' own spawnpoints too, which the opponents come back to after a fall.
    composite.initSectionsSpawnpoints = true;
    // Both references are set before Init below, because OnLevelLoaded returns at once when
    // currentLevel is empty, and then no opponents, listeners or start would follow.
    currentCompositeLevel = composite;
    currentLevel = Engine::Ref<Level>(&composite);
    composite.OnLoaded.Add(*this, &StateDebugRacesGame::OnLevelLoaded);
    composite.OnSoundEmitterCreated.Add(*this, [this](Engine::Ref<SoundEmitter> emitter) {
        if (shared.soundController) shared.soundController->OnSoundEmitterCreated(emitter);
    });
    const Engine::Ref<Level> raceStart = ResourceHandler::LoadLevel(1, 1, "races0");
    // The start goes in before the authored level, so that the course begins with the grid.
    composite.AddLevel(raceStart.Get());
    // The scene's first level is the authored one; with none, it is the composite or its start, which are no section.
    if (const auto authored = ResourceHandler::LoadExistingLevel();
        authored && authored.Get() != &composite && authored != raceStart) {
        composite.AddLevel(authored.Get());
    } else {
        Engine::Log::Warning("The races playtest has no authored level in its scene; it races the start alone");
    }
    composite.Init(Math::zero, Math::identity, true);
    shared.currentLevel = currentLevel;
}

// The pending start is killed first: its callback would otherwise activate the ball and start the
// level after this state has hidden them.
void StateDebugRacesGame::Exit() {
    pendingStart.Kill();
    SetActiveListeners(false);
    gameplay().Hide();
}

// Finishes the setup that needs a complete course. The order matters: the level data provider must
// exist before LoadOpponents asks for grid places, and levelLoaded must be true before
// WaitAndStartRace, which otherwise returns without doing anything.
void StateDebugRacesGame::OnLevelLoaded() {
    if (!currentLevel) return;
    Level& level = *currentLevel;
    // The grid stands on the start's platform, as a race's does.
    level.TryRestoreDummyPlatforms(true);
    finishPlatform = ResourceHandler::LoadLevelFinishRaces();
    if (finishPlatform) {
        // The platform is placed in world space after it has been made a child of the level, so it
        // stands exactly at the course's end whatever the level's own transform is.
        const OrientedPoint end = level.GetPointFinish(Space::World);
        finishPlatform->GetTransform().SetParent(&level.GetTransform(), true);
        finishPlatform->GetTransform().SetPositionAndRotation(end.position, end.rotation);
        finishPlatform->SetLevel(&level);
    }
    if (SoundController* sound = shared.soundController.Get()) {
        sound->PrepareForEnvironment(debugController.environment);
        sound->PrepareForSphere(debugController.debugModel);
        const auto sphere = gameplay().GetPhysicalSphere();
        // Without a physical ball to ask, the configured maximum stands in for its top speed.
        sound->SetTopSpeed(sphere ? sphere->TopSpeed() : GameConfig::TOPSPEED_MAX);
        sound->EnterLevel();
    }
    runInProgress = false;
    runDeaths = 0;
    if (shared.gameRecordPlayer) shared.gameRecordPlayer->UnloadGameRecords();
    // The composite has already written each section's spawnpoints in its own frame as it took them over, the
    // authored level's too, so the opponents' data read them as they stand.
    currentLevelProvider = std::make_shared<AI::MLLevelDataProvider>(currentLevel);
    levelLoaded = true;
    LoadOpponents();
    SetActiveListeners(true);
    // GameStartDelay is in seconds, WaitAndStartRace takes milliseconds.
    WaitAndStartRace(debugController.GameStartDelay * 1000);
}

OrientedPoint StateDebugRacesGame::StartLocation(int slot) const {
    // The places of the race's own start grid, about its middle, where its start platform is. A row from 6 m left of
    // the start spawnpoint, which stands in the middle of the 12 m start road, would set the first ball on the edge
    // and the row off to one side; centred on the grid, the player keeps the middle.
    if (!currentLevelProvider) return OrientedPoint::none;
    // Slot 0 goes half a row before the middle place. With 4 opponents, first is 4 - 5 / 2 = 2, so
    // slots 0 to 4 take places 2 to 6 and the player's slot 2 lands on place 4. With 10 opponents
    // it would be -1, which is raised to 0, so the row then begins at the grid's first place.
    const int first = middleGridPlace - (debugController.learnedAgentsCount + 1) / 2;
    return currentLevelProvider->GetStartLocationForCompositeLevel(std::max(0, first) + slot);
}

// Sets the scene for a start at once, with ball and agents held still, and leaves the start itself
// to a delayed call. A restart does not clear runInProgress or runDeaths, so deaths keep adding up
// until a finish ends the run.
void StateDebugRacesGame::WaitAndStartRace(int milliseconds) {
    if (!levelLoaded || !currentLevel) return;
    // A start that is still pending is dropped: only the last R starts the race.
    pendingStart.Kill();
    // The attempt so far stays recorded, ready for the panel to save or replay until the next start.
    if (shared.gameRecorder) shared.gameRecorder->PauseRecording();
    if (const auto panel = DebugRacesUI::Instance()) {
        panel->RunTimer().StopTimer();
        panel->OnRaceRestart();
    }
    gameplay().SetInteractable(false);
    // The agents stay inactive through the wait; GameStart wakes them together with the player's
    // controls.
    if (model) model->ActivateAgents(false);
    currentLevel->SetEnablePhysics(true);
    currentLevel->ResetLevel();
    SetStartPositions();
    // The delay is turned into seconds, so 3000 ms becomes 3.0. Reset must come before start:
    // GameReset calls SetStartPositions, which takes control from the player, and GameStart gives
    // it back.
    pendingStart = Engine::DelayedCall(*this, static_cast<float>(milliseconds) / 1000.0f, [this] {
        GameReset();
        GameStart();
    });
}

void StateDebugRacesGame::SetStartPositions() {
    // Set before Respawn, which is given only a camera distance and no place to go to.
    gameplay().SetSpawnPoint(StartLocation(playerStartPos));
    if (const auto view = gameplay().GetVisualSphereGameController()) view->StopAnimations();
    gameplay().Respawn(cameraOffset);
    gameplay().GetCameraOperator()->SetCameraPaths(currentLevel->GetCameraPaths(Space::World));
    gameplay().EnableCamera(true);
    // The camera looks at the grid from behind it.
    const OrientedPoint start = currentLevel->GetStartSpawnPoint(Space::World);
    // Comes after Respawn so that the view from behind the grid is the one that stays. The offset
    // is turned by the start's rotation, so it lies behind the grid whichever way the course
    // faces.
    gameplay().GetCameraOperator()->Reset(
        OrientedPoint(start.TransformPoint({0.0f, 0.0f, -cameraBehindGrid}), start.rotation), cameraOffset);
    gameplay().SetInteractable(false);
    ShowOpponentsAtStart();
}

void StateDebugRacesGame::ShowOpponentsAtStart() {
    // The namespace is spelled out because this member has the same name as the free function and
    // would hide it.
    if (model) Vessa::ShowOpponentsAtStart(*model, learnedAgentsStartLocations);
}

// Counts the flags that OnAgentFinished raises. An entry whose ball or target is gone counts as
// not finished.
int StateDebugRacesGame::OpponentsFinished() const {
    return static_cast<int>(std::ranges::count_if(learnedAgentsStartLocations, [](const auto& opponent) {
        const auto target = opponent.first ? opponent.first->GetVessaTarget() : nullptr;
        return target && target->inRaceFinished;
    }));
}

// Zero when there are no opponents or when each one stands exactly on its place.
float StateDebugRacesGame::OpponentsOffGrid() const {
    float furthest = 0.0f;
    for (const auto& [controller, place] : learnedAgentsStartLocations)
        if (controller)
            furthest = std::max(furthest, glm::distance(controller->GetTransform().Position(), place.position));
    return furthest;
}

// Puts the level and the balls back a second time, at the end of the wait, because physics has
// been left on since WaitAndStartRace did it first. Without a level the ball is just switched off.
void StateDebugRacesGame::GameReset() {
    if (!currentLevel) return gameplay().Deactivate();
    sphereStarted = false;
    currentSpawnPointNumber = 0;
    currentLevel->SetEnablePhysics(true);
    currentLevel->ResetLevel();
    gameplay().Activate();
    SetStartPositions();
}

// Releases the player and the agents and begins a new recording. The speed limits and handling are
// set to their maximums on each start, before the level is checked.
void StateDebugRacesGame::GameStart() {
    gameplay().SetMaxTopSpeed(GameConfig::TOPSPEED_MAX);
    gameplay().SetTopSpeed(GameConfig::TOPSPEED_MAX);
    gameplay().SetHandling(GameConfig::HANDLING_MAX);
    if (!currentLevel) return gameplay().Deactivate();
    currentLevel->StartLevel();
    gameplay().ActivateCamera(true);
    gameplay().SetCameraMode(CameraMode::game);
    gameplay().SetInteractable(true);
    if (model) model->ActivateAgents(true);
    // Each start is recorded, for the panel to save or replay; its clock runs from the first steer.
    if (shared.gameRecorder) {
        // Discards the previous attempt, which until this moment could still be saved or replayed
        // from the panel.
        shared.gameRecorder->ResetRecording();
        shared.gameRecorder->StartRecording();
    }
    if (const auto panel = DebugRacesUI::Instance()) panel->RunTimer().ResetTimer();
    // The timer is only reset here; the next OnSphereStart sees this flag, clears it and starts
    // the clock. Time spent standing on the grid is thus not counted.
    clockWaitsForSteer = true;
    ++starts;
}

void StateDebugRacesGame::PlayRecordedRun() {
    if (!shared.gameRecorder || !shared.gameRecorder->HasRecording()) return;
    // The player gets a GameRecord object built from the recorder's, not the recorder's own, under
    // a shared pointer of its own.
    PlayRecords({{std::make_shared<GameRecord>(shared.gameRecorder->GetGameRecord()), "recorded run"}});
}

void StateDebugRacesGame::PlayRecords(
    const std::vector<std::pair<std::shared_ptr<const GameRecord>, std::string>>& records) {
    if (!shared.gameRecordPlayer) return;
    GameRecordPlayer& player = *shared.gameRecordPlayer;
    player.UnloadGameRecords();
    for (const auto& [record, name] : records)
        player.LoadGameRecord(record, true, VessaSphereModels::Tarvik, true, name, false);
    // An empty list still unloads what was there, but starts no playback.
    if (!records.empty()) player.StartPlaying();
}

void StateDebugRacesGame::PlayList(const std::vector<int>& levels, const std::vector<int>& recordings) {
    const auto panel = DebugRacesUI::Instance();
    if (!panel) return;
    const LevelMetadata raced = panel->RecordsLevel();
    if (!raced.isValid) return Engine::Log::Warning("The playback list plays nothing: the race is no numbered level");
    std::vector<std::pair<std::shared_ptr<const GameRecord>, std::string>> records;
    // Rows are paired by index up to the shorter list, so a level without a run number, or the
    // reverse, is dropped without a message.
    for (std::size_t i = 0; i < std::min(levels.size(), recordings.size()); ++i) {
        std::vector<GameRecord> stored =
            GameRecordsHandler::LoadGameRecordsFromLocal(levels[i], raced.levelVersion, raced.levelPrefix);
        const int run = recordings[i];
        // Runs are numbered from 1, so run 3 is stored[2] below, and 0 or anything past the stored
        // count is skipped. The check has to come before the subtraction and the cast to an
        // unsigned index.
        if (run < 1 || run > static_cast<int>(stored.size())) {
            Engine::Log::Warning("The playback list's level {} has no stored run {}", levels[i], run);
            continue;
        }
        // Moving the record out is harmless to later rows, since each row loads its own list; the
        // same run may be named twice.
        records.emplace_back(std::make_shared<const GameRecord>(std::move(stored[static_cast<std::size_t>(run - 1)])),
                             fmt::format("level {} run {}", levels[i], run));
    }
    if (records.empty()) return Engine::Log::Warning("The playback list names no stored run: nothing plays");
    PlayRecords(records);
}

// Builds the opponents from nothing, dropping earlier ones first. Needs currentLevel, and
// currentLevelProvider for the grid places. The camera path tester needs the model as well, so the
// model is made for it even with no opponents.
void StateDebugRacesGame::LoadOpponents() {
    UnloadOpponents();
    if (debugController.learnedAgentsCount <= 0 && !debugController.useCameraPathTester) return;
    model = ResourceHandler::LoadMLEnvironmentModel();
    if (!model) return;
    model->Init(AI::MLEnvironmentModel::AgentVersion::v1);
    float lowest = FLT_MAX;
    float furthest = -FLT_MAX;
    for (const auto& path : currentLevel->GetCameraPaths(Space::World)) {
        // A path without points is passed over, since its lowest and furthest indexes would have
        // nothing to refer to.
        if (!path || path->points.empty()) continue;
        lowest = std::min(lowest, path->points[static_cast<std::size_t>(path->GetLowestPointIndex())].y);
        furthest = std::max(furthest, path->points[static_cast<std::size_t>(path->GetFurthestOnZPointIndex())].z);
    }
    model->SetLowestYInLevel(lowest);
    model->SetLervelZLength(furthest);
    model->returnPlayerSpawnPoint = true;
    model->AddRealPlayer(gameplay().GetVessaTarget());
    if (debugController.useCameraPathTester) {
        cameraPathTester = Engine::SceneObject::Create("CAMERA PATH TESTER").AddComponent<AI::CameraPathsTester>();
        cameraPathTester->model = model;
    }
    const auto camera = gameplay().GetCameraOperator()->theCamera;
    for (int i = 0; i < debugController.learnedAgentsCount; ++i) {
        const auto ballModel = static_cast<VessaSphereModels>(Engine::Random::Range(firstModel, lastModel + 1));
        AI::MLRaceParticipant participant = model->AddRaceParticipant(0.0f, 0.0f, camera);
        // Steps over the player's slot. With 4 opponents and the player in slot 2, opponents 0 to
        // 3 take slots 0, 1, 3 and 4.
        const int slot = i < playerStartPos ? i : i + 1;
        const OrientedPoint place = StartLocation(slot);
        if (participant.Agent) {
            participant.Agent->SetStartSpawnPoint(place);
            participant.Agent->SetCurrentSpawnPoint(place, false);
            // The debug and respawn switches exist on this kind of agent; an agent of another
            // class is left as it is.
            if (auto* follow = dynamic_cast<AI::MLSphereAgentFollowRaceV1*>(participant.Agent)) {
                follow->showDebug = debugController.showAgentsDebug;
                follow->debugRespawnPositions = debugController.showAgentsDebug;
                follow->ignorePlayerCameraOnRespawn = !debugController.respawnOnlyOnCheckpoints;
            }
        }
        const auto target = participant.VessaTarget();
        // From here on an opponent that lacks a target or a visible ball is skipped but remains a
        // participant in the model. Opponents() counts only those that reach the end of the loop.
        if (!target) continue;
        target->playerName = TelvaneX::NameGenerator::GetRandomName();
        const auto view = SphereManager::CreateVisualSphere(ballModel, target->playerName);
        if (!view) continue;
        view->LoadVisuals();
        const auto game = SphereManager::PrepareForGame(*view);
        if (!game) continue;
        game->SetVessaTarget(target);
        game->Show();
        // This link is how UnloadOpponents later finds the ball to destroy and how OnAgentFinished
        // finds the one to animate.
        if (participant.PhysicalOpponent) participant.PhysicalOpponent->visualSphere = game;
        learnedAgentsStartLocations.emplace_back(game, place);
    }
    model->OnLevelLoaded(currentLevelProvider);
    model->OnAgentFinished.Add(*this, &StateDebugRacesGame::OnAgentFinished);
    if (debugController.showAgentsDebug) model->SpreadAgentDifficulties(debugController.agentsDifficulty);
}

// Takes down the visible balls first, because they are found through the model's participants, and
// only then the model. Calling it with nothing loaded does no harm, which LoadOpponents relies on
// the first time.
void StateDebugRacesGame::UnloadOpponents() {
    if (model) {
        for (const auto& participant : model->allRaceParticipants) {
            if (!participant.PhysicalOpponent || !participant.PhysicalOpponent->visualSphere) continue;
            VisualSphereGameController& game = *participant.PhysicalOpponent->visualSphere;
            if (const auto view = game.Object().GetComponent<VisualSphereView>()) view->ReleaseVisual();
            Engine::Destroy(game.Object());
        }
        model->ReleaseReferences();
        model->OnAgentFinished.RemoveAll(*this);
        Engine::Destroy(model->Object());
        model = nullptr;
    }
    // The entries refer to the balls destroyed above, so they go too, and Opponents() falls to
    // zero.
    learnedAgentsStartLocations.clear();
    if (cameraPathTester) Engine::Destroy(cameraPathTester->Object());
    cameraPathTester = nullptr;
}

// Removes this state's handlers before adding any, so that a second call with true leaves one
// handler per event rather than two. With false it stops after the removal.
void StateDebugRacesGame::SetActiveListeners(bool state) {
    Gameplay& ball = gameplay();
    for (auto* event : {&ball.OnSphereStart, &ball.OnSphereDeath, &ball.OnFinishReached}) event->RemoveAll(*this);
    for (auto* event : {&ball.OnSpawnpointReached, &ball.OnKeyReached, &ball.OnCollectableReached})
        event->RemoveAll(*this);
    ball.OnSphereCollision.RemoveAll(*this);
    ball.OnPushObjectExplosion.RemoveAll(*this);
    EnvironmentPortal::OnEnvironmentChanged.RemoveAll(*this);
    if (!state) return;
    ball.OnSphereStart.Add(*this, [this] {
        if (shared.soundController) shared.soundController->OnSphereStartMoving();
        sphereStarted = true;
        // A run begins with the first steer after loading or after a finish, and only then are the
        // deaths set back to zero. A steer after a restart or a death leaves the count alone.
        if (!runInProgress) {
            runInProgress = true;
            runDeaths = 0;
        }
        // The run goes on over a restart, but each start's recording has a clock of its own, from its first steer.
        if (std::exchange(clockWaitsForSteer, false))
            if (const auto panel = DebugRacesUI::Instance()) panel->RunTimer().StartTimer();
    });
    ball.OnSphereDeath.Add(*this, [this] {
        sphereStarted = false;
        if (shared.soundController) shared.soundController->OnSphereDeath();
        // Returns the ball to the last spawn point set, be it a grid place, a spawnpoint passed or
        // a start point.
        gameplay().Respawn(cameraOffset);
        ++runDeaths;
    });
    ball.OnSpawnpointReached.Add(*this, [this](Engine::Collider& collider) {
        // The race's spawnpoints are those of its seams; a section's own are not the race's.
        if (!currentLevel || !currentLevelProvider || !currentLevel->HaveSpawnpoint(&collider)) return;
        const OrientedPoint spawn = currentLevelProvider->GetSpawnPointByCollider(&collider, Space::World);
        // With no pose known for this collider, the earlier spawn point stays in force and nothing
        // is marked as reached.
        if (spawn.IsNone()) return;
        if (model) {
            model->lastPlayerSpawnPoint = spawn;
            model->OnSphereAgentSpawnpointReached(*gameplay().GetVessaTarget(), collider, true, nullptr);
        }
        // Deaths from now on bring the ball back here, until the next start sets the grid place
        // again.
        gameplay().SetSpawnPoint(spawn);
        currentLevel->SetSpawnpointActivated(&collider, true);
        if (shared.soundController) shared.soundController->OnSpawnPoint();
        currentSpawnPointNumber = currentLevel->GetSpawnpointNumber(&collider);
    });
    ball.OnKeyReached.Add(*this, [this](Engine::Collider& collider) {
        if (currentLevel) currentLevel->CollectKey(&collider);
        if (shared.soundController) shared.soundController->OnKey();
    });
    ball.OnCollectableReached.Add(*this, [this](Engine::Collider& collider) {
        if (!currentLevel) return;
        Engine::Log::Info("COLLECTED COLLECTABLE :) {}", collider.Object().Name());
        const auto view = gameplay().GetVisualSphereGameController();
        const CollectableTypes type =
            currentLevel->CollectCollectable(&collider, gameplay().GetCameraOperator()->theCamera,
                                             view ? Engine::Ref<Engine::Transform>(&view->GetTransform()) : nullptr);
        if (shared.soundController) shared.soundController->OnCollectable(type);
    });
    ball.OnSphereCollision.Add(*this, &StateDebugRacesGame::OnSphereCollision);
    ball.OnPushObjectExplosion.Add(*this,
                                   [](const Vector3& position, float radius) { ShowExplosion(position, radius); });
    ball.OnFinishReached.Add(*this, [this] {
        // A finish counts once per run: runInProgress is cleared below, so touching the finish
        // again before another steer ends here.
        if (!runInProgress) {
            Engine::Log::Info("Some checkpoints have not been activated!");
            return;
        }
        if (shared.soundController) shared.soundController->OnFinishReached();
        gameplay().StopSphere(false, OrientedPoint::none);
        gameplay().SetInteractable(false);
        gameplay().SetCameraMode(CameraMode::gameFinishRaces);
        runInProgress = false;
        // Paused, not reset, so the finished run can still be replayed or saved.
        if (shared.gameRecorder) shared.gameRecorder->PauseRecording();
        if (const auto panel = DebugRacesUI::Instance()) panel->RunTimer().StopTimer();
    });
    // A portal into another world sounds; coming back through it says nothing.
    EnvironmentPortal::OnEnvironmentChanged.Add(*this, [this](EnvironmentPortal&) {
        if (shared.soundController) shared.soundController->OnEnvironmentPortal();
    });
    // Assigned rather than added: the action is static and shared by the start points, and this
    // handler takes the place of the one set before.
    DebugRacesStartPoint::OnDebugRacesStartPointReached = {
        *this, [this](DebugRacesStartPoint& point) { OnStartPointReached(point); }};
}

// Moves the run to the touched start point and keeps its index in a static member, which outlives
// this state. The spawn point is set before the respawn, and later deaths come back to the same
// place.
void StateDebugRacesGame::OnStartPointReached(DebugRacesStartPoint& point) {
    recodingCustomVersion = point.index;
    if (currentLevel) {
        currentLevel->SetSpawnpointActivated(1, true);
        // The run goes on from here: the course's first spawnpoint, now behind the ball, is out of the way.
        for (const auto& spawnpoint : currentLevel->spawnpoints)
            if (spawnpoint && spawnpoint->spawnpointNumber == 1) spawnpoint->Object().SetActive(false);
    }
    gameplay().SetSpawnPoint(OrientedPoint(point.GetTransform()));
    gameplay().Respawn(0.0f);
}

// Turns a knock into sound, camera shake and particles, all growing with how far its intensity
// exceeds the threshold. Knocks at or below the threshold, or without contact points, have no
// effect.
void StateDebugRacesGame::OnSphereCollision(const Engine::Collision& collision, Engine::Rigidbody& body) {
    if (collision.Contacts().empty()) return;
    const float intensity = GameCommon::CalculateSphereCollisionIntensity(collision, body);
    if (intensity <= collisionIntensityThreshold) return;
    if (shared.soundController) shared.soundController->OnSphereCollision(collision, intensity);
    // The shake grows half as fast as the particles. With the default settings an intensity of
    // 1.02 gives k = 0.5, so a shake of 0.1 s at magnitude 0.075, while the particle scale is
    // already at its full 0.75; the shake peaks only from 2.02.
    const float k = std::clamp((intensity - collisionIntensityThreshold) * 0.5f, 0.0f, 1.0f);
    if (const auto rig = gameplay().GetCameraOperator())
        rig->Shake(shkDurationMin + (shkDurationMax - shkDurationMin) * k,
                   shkMagnitudeMin + (shkMagnitudeMax - shkMagnitudeMin) * k);
    const Engine::ContactPoint& contact = collision.Contacts().front();
    const float scale =
        partScaleMin + (partScaleMax - partScaleMin) * std::clamp(intensity - collisionIntensityThreshold, 0.0f, 1.0f);
    if (const auto hit = ResourceHandler::GetParticleHit()) {
        hit->GetTransform().SetPosition(contact.point);
        hit->SetScale(scale);
    }
    // The puff is added to the hit effect only when the contact faces the same way as the ground
    // under the ball.
    if (glm::dot(contact.normal, gameplay().GetVessaTarget()->groundNormal) > groundContact) {
        if (const auto puff = ResourceHandler::GetParticlePuff()) {
            puff->GetTransform().SetPosition(contact.point);
            puff->SetScale(scale);
        }
    }
}

void StateDebugRacesGame::OnAgentFinished(AI::MLRaceParticipant& participant) {
    const auto target = participant.VessaTarget();
    if (!target) return;
    // Set before the ball is looked for, so the finish is noted even when there is nothing to
    // animate.
    target->inRaceFinished = true;
    if (participant.PhysicalOpponent && participant.PhysicalOpponent->visualSphere && currentLevel)
        participant.PhysicalOpponent->visualSphere->StartFinishAnimation(
            currentLevel->GetFinishPoint().TransformOrientedPoint(finishOffset));
}

}  // namespace Vessa
