#include "devtools/training/MLEnvironmentController.h"

#include <algorithm>
#include <cfloat>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/GameConfig.h"
#include "foundation/game/VessaSphereModels.h"
#include "foundation/text/NameGenerator.h"
#include "gameplay/authoring/LevelEditorPublicEvents.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/PhysicalSphere.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/level/ends/FinishPlatformRaces.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"
#include "gameplay/opponents/PhysicalOpponent.h"
#include "gameplay/opponents/learned/ListExtensionMethods.h"
#include "gameplay/opponents/learned/MLEnvironmentModel.h"
#include "gameplay/opponents/learned/MLLevelDataProvider.h"
#include "gameplay/opponents/learned/MLSphereAgentFollowRaceV1.h"
#include "gameplay/sound/SoundController.h"

namespace Vessa::AI {
namespace {

constexpr float cameraStartOffset = 5.0f;     // m
constexpr float behindStart = 6.0f;           // m behind the start, where the camera waits
constexpr float behindLastSpawnpoint = 5.0f;  // m, where the player waits to try the end of a race
constexpr int randomSections = 34;            // the sections a random race draws from
constexpr int sectionsInARace = 5;
constexpr int middleGridPlace = 4;      // straight behind the start
constexpr float guideRayLength = 3.0f;  // m
constexpr Color guideRayColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr float triggerAhead = 2.0f;   // m, from the spawnpoint along the road
constexpr float triggerRadius = 2.0f;  // m
constexpr float triggerLength = 7.0f;  // m, across the road
constexpr int triggerAcross = 0;       // the capsule lies along the trigger's x axis
// The random draw for the opponents leaves this model out, so the player's ball stays the only one
// of its look.
constexpr int playerModel = 2;
constexpr VessaSphereModels hubModel = VessaSphereModels::Tarvik;
constexpr int skullModel = 7;
constexpr int lastModel = 38;

}  // namespace

REGISTER_COMPONENT(MLEnvironmentController);
REGISTER_COMPONENT(TestUserControls);
REGISTER_COMPONENT(CameraPathsTester);
REGISTER_COMPONENT(TrainingSceneCleanup);

void MLEnvironmentController::Describe(Engine::Fields& fields) {
    fields("UseGameCamera", UseGameCamera)("FollowUseGameCamera", FollowUseGameCamera)("useRealPlayer", useRealPlayer)(
        "realPlayerSpeedMultiplyer", realPlayerSpeedMultiplyer)("returnPlayerSpawnPoint", returnPlayerSpawnPoint)(
        "numLearnedAgents", numLearnedAgents)("followAgentUseSkull", followAgentUseSkull)("fromLevel", fromLevel)(
        "toLevel", toLevel)("randomiseLevel", randomiseLevel)("useShorterLevels", useShorterLevels)(
        "useLevelInScene", useLevelInScene)("segmentsInLevel", segmentsInLevel)(
        "spawnPlayerAtLastCheckpoint", spawnPlayerAtLastCheckpoint)("AgentVersion", AgentVersion);
}

void MLEnvironmentController::Start() {
    // Looked for before the race's own levels exist, which it would find as well.
    if (useLevelInScene) FindLevelInScene();
    model = ResourceHandler::LoadMLEnvironmentModel();
    if (!model) return Engine::Log::Error("The training scene needs its race (Prefabs/_ML/MLEnvironmentModel)");
    model->GetTransform().SetParent(&GetTransform(), false);
    // Only the exact text "old" chooses the old agent; any other text, an empty one too, gives v1.
    model->Init(AgentVersion == "old" ? MLEnvironmentModel::AgentVersion::old : MLEnvironmentModel::AgentVersion::v1);
    model->OnResetEnvironment.Add(*this, &MLEnvironmentController::ResetEnvironment);
    model->OnAgentFinished.Add(*this, &MLEnvironmentController::OnAgentFinished);
    // Without a camera to show and without a player to steer, the race runs on its own: no game hub at all.
    if (!UseGameCamera && !FollowUseGameCamera && !useRealPlayer) return OnGameplayLoaded();
    gameplay = Gameplay::Instance();
    if (!gameplay) return Engine::Log::Error("The training scene needs \"Prefabs/Game\"");
    gameplay->SetStandaloneMode(false);
    // The hub's own view becomes a plain ball of model 1; it stays hidden, each ball of the race gets a view below.
    if (const auto existing = gameplay->GetVisualSphereGameController()) {
        // Removed at once and not later, so that the hub does not hold two views when the new one
        // is made below.
        Engine::DestroyImmediate(existing->Object());
    }
    if (const auto view = SphereManager::CreateVisualSphere(hubModel, {})) {
        view->LoadVisuals();
        gameplay->SetVisualSphereGameController(SphereManager::PrepareForGame(*view));
    }
    // Bound before Init, so that a load which ends within Init is not missed.
    gameplay->OnLoaded.Add(*this, &MLEnvironmentController::OnGameplayLoaded);
    gameplay->Init();
}

void MLEnvironmentController::FindLevelInScene() {
    levelInScene = ResourceHandler::LoadExistingLevel();
    if (!levelInScene) return Engine::Log::Warning("The training scene has no level of its own to race on");
    // Kept only as a template. It is switched off here, and ResetEnvironment races on an active
    // copy of it.
    levelInScene->Object().SetActive(false);
}

// Adds the balls, binds the hub's events and then asks for the first level. The hub is absent when
// neither a camera nor a player is wanted, so gameplay may be null here. With useRealPlayer set,
// Start has made sure of it, which is why that branch does not check.
void MLEnvironmentController::OnGameplayLoaded() {
    if (gameplay) {
        if (!useRealPlayer) {
            gameplay->Deactivate();
            gameplay->GetPhysicalSphere()->Object().SetActive(false);
        }
        if (const auto view = gameplay->GetVisualSphereGameController()) view->Hide();
    }
    // Null without a hub or with UseGameCamera off; the agents are then added without a camera.
    const Engine::Ref<Engine::Camera> camera =
        gameplay && UseGameCamera ? gameplay->GetCameraOperator()->theCamera : nullptr;
    for (int i = 0; i < numLearnedAgents; ++i) {
        MLSphereAgentInterface* agent = nullptr;
        // The first argument grows by a fixed step from agent to agent: with a
        // rankingMovingAverage of 2 the agents get 0, 0.05, 0.1 and so on.
        const auto target =
            model->AddFollowAgent(static_cast<float>(i) / (10.0f * rankingMovingAverage), agent, 1.0f, camera);
        AddBallView(
            target, followAgentUseSkull ? skullModel : [] {
                // Starts at the excluded model so that the loop draws at least once, and it draws
                // again while the player's own model comes up.
                int drawn = playerModel;
                while (drawn == playerModel) drawn = Engine::Random::Range(1, lastModel + 1);
                return drawn;
            }());
    }
    if (useRealPlayer) {
        playerTarget = gameplay->GetVessaTarget();
        ApplyPlayerSpeed();
        // A fall brings the ball back to the spawnpoint it reached last, not to the start.
        gameplay->OnSphereDeath.Add(*this, [this] {
            gameplay->Respawn(cameraStartOffset);
            if (soundController) soundController->OnSphereDeath();
        });
        gameplay->OnFinishReached.Add(*this, &MLEnvironmentController::OnPlayerFinished);
        gameplay->OnSphereStart.Add(*this, &MLEnvironmentController::StartRollingSound);
        // Moves the player's respawn place forward. The place goes to the model and the hub alike,
        // so both know the same last spawnpoint. A collider that belongs to no spawnpoint of this
        // level changes nothing.
        gameplay->OnSpawnpointReached.Add(*this, [this](Engine::Collider& collider) {
            // Null until the first level has loaded.
            if (!currentLevelProvider) return;
            const OrientedPoint spawn = currentLevelProvider->GetSpawnPointByCollider(&collider, Space::World);
            if (spawn.IsNone()) return;
            model->lastPlayerSpawnPoint = spawn;
            gameplay->SetSpawnPoint(spawn);
            if (currentLevel) currentLevel->SetSpawnpointActivated(&collider, true);
            if (soundController) soundController->OnSpawnPoint();
        });
        gameplay->OnCollectableReached.Add(*this, [this](Engine::Collider& collider) {
            // Without a sound controller the collectable is not collected at all, since
            // CollectCollectable is called as part of the sound call.
            if (!soundController || !currentLevel) return;
            Engine::Log::Info("COLLECTED COLLECTABLE :) {}", collider.Object().Name());
            // Towards the ball the player sees; the hub's own view is hidden.
            const auto view = playerView ? playerView : gameplay->GetVisualSphereGameController();
            soundController->OnCollectable(currentLevel->CollectCollectable(
                &collider, gameplay->GetCameraOperator()->theCamera,
                view ? Engine::Ref<Engine::Transform>(&view->GetTransform()) : nullptr));
        });
        model->AddRealPlayer(playerTarget);
        playerView = AddBallView(playerTarget, playerModel);
    } else {
        playerTarget = model->AddMockPlayerAgent(camera);
        AddBallView(playerTarget, playerModel);
        // The stand-in's spawnpoints and finish only sound: its finish is not the end of the race.
        model->OnMockPlayerReachedSpawnpoint().Add(*this, [this](Engine::Collider&) {
            if (soundController) soundController->OnSpawnPoint();
        });
        model->OnMockPlayerReacheFinish().Add(*this, [this] {
            if (soundController) soundController->OnFinishReached();
        });
    }
    if (playerTarget) {
        // An existing controller is used again; a second one is never made here.
        soundController = SoundController::Instance ? SoundController::Instance
                                                    : Engine::Ref<SoundController>(&SoundController::Init());
        soundController->SetVessaTarget(playerTarget);
    }
    // Comes last: OnLevelLoaded places the participants added above and sets up soundController,
    // so both have to be there before a level can load.
    ResetEnvironment();
}

void MLEnvironmentController::StartRollingSound() {
    if (soundController) soundController->OnSphereStartMoving();
}

// Gives a ball its visible shape and a random name. Returns null when the target is missing or the
// view can't be made or prepared, and callers must allow for that.
Engine::Ref<VisualSphereGameController> MLEnvironmentController::AddBallView(Engine::Ref<Shared::VessaTarget> target,
                                                                             int ballModel) {
    if (!target) {
        Engine::Log::Error("VessaTarget should not be null!");
        return nullptr;
    }
    // Set before the view is made, because the view is given the same name.
    target->playerName = TelvaneX::NameGenerator::GetRandomName();
    const auto view = SphereManager::CreateVisualSphere(static_cast<VessaSphereModels>(ballModel), target->playerName);
    if (!view) return nullptr;
    view->LoadVisuals();
    const auto game = SphereManager::PrepareForGame(*view);
    if (!game) return nullptr;
    // The view gets its target before it is shown, so it does not appear without a ball to follow.
    game->SetVessaTarget(target);
    game->Show();
    view->GetTransform().SetParent(&GetTransform(), true);
    return game;
}

// Scales top speed and handling by the same factor: 0.5 gives half of TOPSPEED_MAX and half of
// HANDLING_MAX. StartGame calls it again, so a changed factor takes hold there.
void MLEnvironmentController::ApplyPlayerSpeed() {
    const float topSpeed = realPlayerSpeedMultiplyer * GameConfig::TOPSPEED_MAX;
    gameplay->SetMaxTopSpeed(topSpeed);
    gameplay->SetTopSpeed(topSpeed);
    gameplay->SetHandling(realPlayerSpeedMultiplyer * GameConfig::HANDLING_MAX);
}

// Readies the level, the hub and the player's ball for a run, and leaves the ball locked.
// StartGame follows it and decides whether the ball may move.
void MLEnvironmentController::ResetGame() {
    if (!currentLevel) return gameplay->Deactivate();
    currentLevel->SetEnablePhysics(true);
    currentLevel->ResetLevel();
    gameplay->Activate();
    // A ball caught in a finish or rewind animation of the last race would not follow its ball any more.
    if (const auto hubView = gameplay->GetVisualSphereGameController()) hubView->StopAnimations();
    if (playerView) playerView->StopAnimations();
    // After the level's reset, so that the ball is put back into a level in its starting state.
    RespawnPlayer();
    gameplay->GetCameraOperator()->SetCameraPaths(cameraPaths);
    gameplay->SetInteractable(false);
}

// Starts the level and the game camera. Right after a load racing is false, so the player stays
// locked until StartRace; during a race the control comes back at once.
void MLEnvironmentController::StartGame() {
    if (!currentLevel) return gameplay->Deactivate();
    ApplyPlayerSpeed();
    currentLevel->StartLevel();
    gameplay->SetCameraMode(CameraMode::game);
    gameplay->ActivateCamera(true);
    // The player waits with the opponents for the race's start.
    gameplay->SetInteractable(racing);
}

void MLEnvironmentController::ResetEnvironmentWithMovingAverageAndWonTournaments(int movingAverage, int wonTouraments) {
    movingAverageForTesting = movingAverage;
    numberOfWonTournamentsForTesting = wonTouraments;
    ResetEnvironment();
}

// Runs the same level again: the balls go back to their places, but unlike ResetEnvironment
// nothing is rebuilt.
void MLEnvironmentController::RestartRace(int wonTournaments) {
    numberOfWonTournamentsForTesting = wonTournaments;
    WaitAndStartRace(2.0f);
}

// Does nothing before Start has loaded the model; the same holds for the method below.
void MLEnvironmentController::ReEvaluateAgendDifficulties() {
    if (model) model->ReEvaluateAgentDifficultiesBasedOnPlayerDistance();
}

void MLEnvironmentController::ReDistributeAgentDifficulties() {
    if (model) model->ReDistributeAgentDifficulties();
}

// Takes the old race down and starts building the next. The work ends at Init, and the rest
// follows in OnLevelLoaded once the sections are loaded. Agents are stopped first, so that none
// drives on a level that is being destroyed.
void MLEnvironmentController::ResetEnvironment() {
    if (!model) return;
    model->ActivateAgents(false);
    racing = false;
    if (currentLevel) {
        // The platform is a child of the level and goes with it, so the reference is dropped
        // first.
        finishPlatform = nullptr;
        currentLevel->Destroy();
        currentLevel = nullptr;
    }
    ranking = 0;
    // Tries again when Start found no level or the setting was switched on later. By now the old
    // race has been told to go, so the search is not meant to meet it.
    if (useLevelInScene && !levelInScene) FindLevelInScene();
    // Shuffles the stored list itself, so each race starts from the order the last one left.
    if (!segmentsInLevel.empty()) ListExtensionMethods::Shuffle(segmentsInLevel);
    std::vector<int> sections;
    if (useLevelInScene && levelInScene) {
        // Only a copy of the scene's own level follows the start, below: the scene keeps its level as authored.
    } else if (!randomiseLevel) {
        // Both ends count: 3 to 5 gives sections 3, 4 and 5. When fromLevel is above toLevel, no
        // section is added after the opening one.
        for (int section = fromLevel; section <= toLevel; ++section) sections.push_back(section);
    } else if (useShorterLevels) {
        // Two independent draws, so the same section can come twice.
        for (int i = 0; i < 2; ++i) sections.push_back(Engine::Random::Range(1, randomSections + 1));
    } else {
        for (int i = 0; i < sectionsInARace; ++i) {
            // The shuffled list is used first and chance fills the rest: three entries give three
            // chosen and two random sections, while of seven entries only the first five are
            // raced.
            sections.push_back(i < static_cast<int>(segmentsInLevel.size())
                                   ? segmentsInLevel[static_cast<std::size_t>(i)]
                                   : Engine::Random::Range(1, randomSections + 1));
        }
    }
    CompositeLevel& composite = CompositeLevel::Create("CompositeLevel");
    // The race sections carry spawnpoints of their own, with their triggers, and the race takes them as the game's
    // races do, rather than one made anew at each section's start.
    composite.initSectionsSpawnpoints = true;
    // This opening section comes first in each race, before the scene's own level or the drawn
    // sections.
    composite.AddLevel(ResourceHandler::LoadLevel(1, 1, "races0").Get());
    if (useLevelInScene && levelInScene) {
        Engine::SceneObject& copy = Engine::Instantiate(levelInScene->Object());
        // The template is switched off, so its copy has to be switched on before it joins the
        // race.
        copy.SetActive(true);
        composite.AddLevel(copy.GetComponent<Level>().Get());
    }
    for (const int section : sections) composite.AddLevel(ResourceHandler::LoadLevel(section, 2, "races").Get());
    // Set before Init, because OnLevelLoaded works on currentLevel and may be called before Init
    // returns.
    currentLevel = Engine::Ref<Level>(&composite);
    // The handlers are bound before Init for the same reason: sounds and results that come during
    // loading would be lost otherwise.
    composite.OnSoundEmitterCreated.Add(*this, [this](Engine::Ref<SoundEmitter> emitter) {
        if (soundController) soundController->OnSoundEmitterCreated(std::move(emitter));
    });
    composite.OnLoaded.Add(*this, &MLEnvironmentController::OnLevelLoaded);
    composite.OnLoadFailed.Add(*this, [] { Engine::Log::Error("The training race could not be put together"); });
    composite.Init(GetTransform().Position(), Math::identity, true);
}

// Finishes the level once its sections are there. The order matters: the finish, triggers and
// bounds come first, then the provider that knows the grid, then the places of the balls, and only
// then the countdown, which puts the balls on those places. Camera and sound follow last.
void MLEnvironmentController::OnLevelLoaded() {
    // In world space, since the bounds below and the camera operator both use these points.
    cameraPaths = currentLevel->GetCameraPaths(Space::World);
    currentLevel->TryRestoreDummyPlatforms(true);
    finishPlatform = ResourceHandler::LoadLevelFinishRaces();
    if (finishPlatform) {
        const OrientedPoint end = currentLevel->GetPointFinish(Space::World);
        // As a child of the level, the platform is destroyed along with it at the next reset.
        finishPlatform->GetTransform().SetParent(&currentLevel->GetTransform(), true);
        finishPlatform->GetTransform().SetPositionAndRotation(end.position, end.rotation);
    }
    // Every spawnpoint is reached by a capsule across the whole road, a little ahead of it, so that a ball that rolls
    // by off its line still counts it.
    for (const auto& spawnpoint : currentLevel->spawnpoints) {
        if (!spawnpoint || !spawnpoint->triggerCollider) continue;
        const OrientedPoint place = currentLevel->TransformOrientedPoint(spawnpoint->spawnPoint);
        // Two metres along the road in world space. The trigger wants the offset in its collider's
        // own frame, hence the inverse transform below; without it a turned section would have its
        // trigger beside the road.
        const Vector3 ahead = place.rotation * (Math::forward * triggerAhead);
        spawnpoint->SetTrigger(spawnpoint->triggerCollider->GetTransform().InverseTransformVector(ahead), triggerRadius,
                               triggerLength, triggerAcross);
    }
    // Both begin at the far end of the range, so that the first path with points replaces them.
    // Lowest points at -12 and -30 on two paths leave -30.
    float lowest = FLT_MAX;
    float furthest = -FLT_MAX;
    for (const auto& path : cameraPaths) {
        // A path without points has no lowest or furthest index to read.
        if (!path || path->points.empty()) continue;
        lowest = std::min(lowest, path->points[static_cast<std::size_t>(path->GetLowestPointIndex())].y);
        furthest = std::max(furthest, path->points[static_cast<std::size_t>(path->GetFurthestOnZPointIndex())].z);
    }
    model->SetLowestYInLevel(lowest);
    model->SetLervelZLength(furthest);
    currentLevel->SetEnablePhysics(true);
    currentLevel->ResetLevel();
    currentLevel->StartLevel();
    currentLevelProvider = std::make_shared<MLLevelDataProvider>(currentLevel);
    // The balls stand side by side about the middle of the grid's first row: its outer places lie beside the start's
    // road, where a ball would fall and be put back there for ever. The player's own ball takes the place after the
    // opponents'; the road ends a little behind the grid.
    const auto driven = std::count_if(model->allRaceParticipants.begin(), model->allRaceParticipants.end(),
                                      [](const MLRaceParticipant& participant) { return participant.Agent; });
    const int balls = static_cast<int>(driven) + (useRealPlayer ? 1 : 0);
    // Centres the row on the middle place: five balls take places 2 to 6, four take 3 to 6. Many
    // balls would begin below 0, so the row then starts at 0.
    int index = std::max(0, middleGridPlace - (balls - 1) / 2);
    for (auto& participant : model->allRaceParticipants) {
        if (!participant.Agent) continue;
        // The index moves on only for participants with an agent, so the others leave no gap in
        // the row.
        const OrientedPoint place = currentLevelProvider->GetStartLocationForCompositeLevel(index++);
        participant.Agent->SetStartSpawnPoint(place);
        participant.Agent->SetCurrentSpawnPoint(place, false);
    }
    // The first place after the opponents. It has to be set before WaitAndStartRace, which puts
    // the player there.
    playerGridPlace = index;
    model->returnPlayerSpawnPoint = returnPlayerSpawnPoint;
    model->OnLevelLoaded(currentLevelProvider);
    // Sets racing to false and the start two seconds ahead, so StartGame below finds the player
    // still locked.
    WaitAndStartRace(2.0f);
    if (UseGameCamera && gameplay) {
        gameplay->EnableCamera(true,
                               useRealPlayer ? playerTarget : model->GetVessaTargetForCamera(FollowUseGameCamera));
        if (useRealPlayer) {
            ResetGame();
            StartGame();
        } else {
            gameplay->GetCameraOperator()->SetCameraPaths(cameraPaths);
            gameplay->SetCameraMode(CameraMode::game);
            // From behind the grid, as at a race's start.
            const OrientedPoint start = currentLevel->GetStartSpawnPoint(Space::World);
            // A start at z = 0 that faces along z puts the camera's point at z = -6, looking the
            // same way.
            gameplay->GetCameraOperator()->Reset(
                OrientedPoint(start.TransformPoint({0.0f, 0.0f, -behindStart}), start.rotation), cameraStartOffset);
            gameplay->ActivateCamera(true);
        }
    }
    if (soundController) {
        soundController->PrepareForEnvironment(0);
        soundController->PrepareForSphere(playerModel);
        // The balls roll without the music. A scene keeps a store of its own, so the player's music stays on.
        soundController->SetMusicVolume(0.0f);
        const auto& mock = model->mockPlayerRaceParticipant;
        soundController->SetTopSpeed(useRealPlayer || !mock || !mock->PhysicalOpponent
                                         ? realPlayerSpeedMultiplyer * GameConfig::TOPSPEED_MAX
                                         : mock->PhysicalOpponent->Properties().topSpeed);
        // Called directly, since the hub's OnSphereStart is bound only for a real player.
        StartRollingSound();
    }
}

// Puts the balls and the level back to the start and sets the time of the next start: at 100 s
// with a wait of 2 the race begins at 102. A second call during the wait replaces that time and so
// begins the wait anew. Without a model or a level it does nothing.
void MLEnvironmentController::WaitAndStartRace(float seconds) {
    if (!model || !currentLevel) return;
    if (useRealPlayer) gameplay->SetInteractable(false);
    model->ActivateAgents(false);
    model->ResetAgentPositions();
    currentLevel->SetEnablePhysics(true);
    currentLevel->ResetLevel();
    RespawnPlayer();
    // Keeps Update from weighing the opponents' distances to the player during the wait.
    racing = false;
    startRaceAt = Engine::Time::Now() + seconds;
}

// Needs a currentLevel, which RespawnPlayer checks. The choices in turn are a little before the
// last spawnpoint, if that is asked for and there is one, then the player's place on the grid, and
// last the level's own start.
OrientedPoint MLEnvironmentController::PlayerStartPlace() const {
    if (spawnPlayerAtLastCheckpoint && currentLevel->GetSpawnpointsCount(true) > 0) {
        const OrientedPoint last =
            currentLevel->GetSpawnpointByNumber(currentLevel->GetLastSpawnPointNumber(), Space::World);
        // Minus z is back along the road, so the ball rolls over the last spawnpoint again on its
        // way to the finish.
        if (!last.IsNone()) return {last.TransformPoint({0.0f, 0.0f, -behindLastSpawnpoint}), last.rotation};
    }
    const OrientedPoint place = currentLevelProvider
                                    ? currentLevelProvider->GetStartLocationForCompositeLevel(playerGridPlace)
                                    : OrientedPoint::none;
    return place.IsNone() ? currentLevel->GetStartSpawnPoint(Space::World) : place;
}

void MLEnvironmentController::RespawnPlayer() {
    if (!useRealPlayer || !currentLevel) return;
    // The point is set first, because Respawn puts the ball at the hub's current spawnpoint.
    gameplay->SetSpawnPoint(PlayerStartPlace());
    gameplay->Respawn(cameraStartOffset);
}

void MLEnvironmentController::StartRace() {
    // Below 0 means that no start is waiting; otherwise Update would start the race again at each
    // frame.
    startRaceAt = -1.0f;
    racing = true;
    model->ActivateAgents(true);
    if (useRealPlayer) {
        gameplay->Activate();
        gameplay->SetInteractable(true);
    }
}

void MLEnvironmentController::Update() {
    if (!model) return;
    if (startRaceAt >= 0.0f && Engine::Time::Now() >= startRaceAt) StartRace();
    // R repeats the race on the same level, L builds a new one. Both act when the key is let go,
    // so holding it does not repeat them.
    if (Engine::Input::GetKeyUp(Engine::Key::R)) WaitAndStartRace(2.0f);
    if (Engine::Input::GetKeyUp(Engine::Key::L)) ResetEnvironment();
    // Only the agents stop. The player's ball, the level and a waiting start run on.
    if (Engine::Input::GetKeyUp(Engine::Key::P)) {
        isPaused = !isPaused;
        // A pause stops the opponents, and the next press lets them go again.
        model->ActivateAgents(!isPaused);
    }
    // Only while the race is on: before its start the opponents still hold their distances to the player from the
    // race before, and a far lead of the last race would mark them to fall at the start of this one.
    if (racing) model->ReEvaluateAgentDifficultiesBasedOnPlayerDistance();
}

// Takes the opponent's ball out of the race and counts it, so that ranking holds how many finished
// before the player.
void MLEnvironmentController::OnAgentFinished(MLRaceParticipant& participant) {
    if (participant.PhysicalOpponent) {
        participant.PhysicalOpponent->SetInteractable(false);
        participant.PhysicalOpponent->SetActive(false);
    }
    ++ranking;
}

// With two opponents in before, the player's ranking becomes 3, and an average of 2 moves to (2 +
// 3) / 2 = 2.5: the newest race weighs as much as all the earlier ones together. The average has
// to be taken before ResetEnvironment, which sets ranking back to 0.
void MLEnvironmentController::OnPlayerFinished() {
    ++ranking;
    if (useRealPlayer) {
        gameplay->SetInteractable(false);
        gameplay->SetCameraMode(CameraMode::gate);
    }
    rankingMovingAverage = (rankingMovingAverage + static_cast<float>(ranking)) / 2.0f;
    ResetEnvironment();
}

// The buttons.

void TestUserControls::Describe(Engine::Fields& fields) {
    fields("environment", environment)("wonTournaments", wonTournaments)("movingAverage", movingAverage);
}

void TestUserControls::OnGui() {
    namespace Gui = Engine::Gui;
    if (!environment) return;
    const Gui::Style style{.fontSize = 50.0f};
    const float width = static_cast<float>(Engine::Screen::Width());
    // Removal has to be immediate: a marker that lasted until the end of the frame would be found
    // again and the loop would not end.
    const auto clearMarkers = [] {
        while (const auto marker = Engine::Scene::FindWithTag("DebugMarkers")) Engine::DestroyImmediate(*marker);
    };
    // "L!" builds a new race with both test numbers, while "R!" below repeats the present one with
    // the number of tournaments alone.
    if (Gui::Button({10.0f, 140.0f, 140.0f, 140.0f}, "L!", style)) {
        environment->ResetEnvironmentWithMovingAverageAndWonTournaments(movingAverage, wonTournaments);
        clearMarkers();
    }
    if (Gui::Button({10.0f, 290.0f, 140.0f, 140.0f}, "R!", style)) {
        environment->RestartRace(wonTournaments);
        clearMarkers();
    }
    if (Gui::Button({width - 220.0f, 140.0f, 210.0f, 140.0f}, fmt::format("T:{}", wonTournaments), style)) {
        // Runs through 0 to 4 and back to 0.
        wonTournaments = (wonTournaments + 1) % 5;
    }
    if (Gui::Button({width - 220.0f, 290.0f, 210.0f, 140.0f}, fmt::format("MA:{}", movingAverage), style)) {
        // Goes from 10 to 1, 5 and 10 again. A value outside these three stays as it is.
        movingAverage = movingAverage == 10 ? 1 : movingAverage == 1 ? 5 : movingAverage == 5 ? 10 : movingAverage;
    }
}

// The guide line.

void CameraPathsTester::Describe(Engine::Fields& fields) {
    fields("environmentController", environmentController)("isFollowingPlayer", isFollowingPlayer);
}

void CameraPathsTester::Update() {
    Engine::Ref<MLEnvironmentModel> race = model;
    // With a controller set, its model counts only while it has a level, so no guide is asked for
    // between races. Without a controller the component's own model is used.
    if (environmentController) race = environmentController->CurrentLevel() ? environmentController->Model() : nullptr;
    if (!race) return;
    // The indices are members, so the search has the last frame's place at hand when it is called
    // again.
    race->GetNextPointPositionAndDirection(GetTransform().Position(), nextGuidePosition, nextGuideDirection,
                                           nextGuideIsOnGround, pathIndex, guideIndex, isFollowingPlayer);
    // The direction is normalized first, so the ray is 3 m long whatever length the direction came
    // with.
    Engine::DebugLines::DrawRay(nextGuidePosition, guideRayLength * Math::Normalized(nextGuideDirection),
                                guideRayColor);
}

// Removes the whole object as it wakes, not just this component.
void TrainingSceneCleanup::Awake() {
    Engine::Destroy(Object());
}

}  // namespace Vessa::AI
