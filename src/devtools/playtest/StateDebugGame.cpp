/*
 * Runs a playtest: it finds or loads a level, starts runs on it and answers the ball's events and
 * the tester's controls. A level is prepared and then initialised; its loaded event sets up
 * sounds, opponents and extras and schedules a restart, which resets the game and starts it. Two
 * flags carry the run: runInProgress lasts from the first roll to the finish, while sphereStarted
 * drops at each fall and returns when the ball rolls again. The spawnpoint last reached is kept
 * with its time and number for rewinding, skipping ahead and switching between versions of a
 * level.
 */
#include "devtools/playtest/StateDebugGame.h"

#include <cmath>

#include "devtools/playtest/DebugController.h"
#include "devtools/playtest/DebugLevelSectionsHelper.h"
#include "devtools/playtest/MediatorPlayARace.h"
#include "devtools/playtest/PlayTestController.h"
#include "devtools/playtest/PlaytestExtras.h"
#include "devtools/playtest/PlaytestSounds.h"
#include "devtools/playtest/PlaytestTime.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/SharedData.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/device/HapticFeedback.h"
#include "foundation/game/GameCommon.h"
#include "foundation/game/GameConfig.h"
#include "foundation/time/GameTimer.h"
#include "gameplay/authoring/LevelEditorPublicEvents.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/effects/ParticlePools.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/obstacles/hazards/Blast.h"
#include "gameplay/obstacles/hazards/IExplosiveLevelPart.h"
#include "gameplay/opponents/GameRecordPlayer.h"
#include "gameplay/opponents/GameRecorder.h"
#include "gameplay/opponents/PhysicalGhost.h"
#include "gameplay/opponents/PhysicalOpponent.h"
#include "gameplay/opponents/learned/MLEnvironmentModel.h"
#include "gameplay/pickups/CoinChestTarget.h"
#include "gameplay/pickups/WorldsCardsPack.h"
#include "gameplay/portals/BonusLevelPortal.h"
#include "gameplay/portals/EnvironmentPortal.h"
#include "gameplay/sound/SoundController.h"
#include "progress/economy/EconomySettings.h"
#include "ui/UIPublicEvents.h"

namespace Vessa {
namespace {

constexpr float restartDelay = 0.1f;        // s of unscaled time after a level has loaded
constexpr float videoRestartDelay = 2.0f;   // s: the video helper's chain settles first
constexpr float cameraOffset = 5.0f;        // m
constexpr float rewindCameraOffset = 2.0f;  // m
constexpr float groundContact = 0.9f;       // the least cosine between a contact's normal and the ground's for dust
// This offset is in the finish point's own frame, 1 along its y axis and 4 along its z axis, and
// is turned into a world point once a level has loaded.
const OrientedPoint finishOffset({0.0f, 1.0f, 4.0f}, Math::identity);

}  // namespace

StateDebugGame::StateDebugGame(TelvaneX::StateMachine& stateMachine, SharedData& shared, PlaytestHost& host)
    : BaseState(stateMachine, shared), debugController(host) {}

// The reference is taken without a test, so shared.gameplay must be set before the state is
// entered.
Gameplay& StateDebugGame::gameplay() const {
    return *shared.gameplay;
}

Engine::Ref<Shared::VessaTarget> StateDebugGame::FollowedTarget() const {
    return gameplay().GetVessaTarget();
}

Engine::Ref<Level> StateDebugGame::CurrentLevel() const {
    return shared.currentLevel;
}

void StateDebugGame::Enter() {
    Engine::Log::Info("Recordings are read from {}/Resources/Recordings", Engine::Application::Current().dataPath);
    // Listening starts before the level is looked for, so the ball's events are heard from the
    // first run on.
    SetActiveListeners(true);
    gameplay().EnableCamera(true);
    gameplay().ActivateCamera(true);
    FindLevel();

    testUI = Engine::Scene::FindComponent<PlayTestController>();
    if (testUI && testUI->playRecordPanel.active) {
        if (const auto view = gameplay().GetVisualSphereGameController()) view->Hide();
        MediatorPlayARace::Create(shared, testUI, debugController, *this);
    }
    // The screen is only switched off, not let go: testUI still refers to it, so its timer stays
    // in use and the U key can bring it back.
    if (debugController.hideUIOnPlay) {
        if (const auto respawner = goDebugRespawner()) respawner->SetActive(false);
        if (testUI) testUI->Object().SetActive(false);
    }
    if (const auto* host = dynamic_cast<DebugController*>(&debugController); host && host->debugStartLevelsCrawler) {
        crawlLevel = 0;
        isLevelsCrawling = true;
        log = "Level\tCoins\n";
        // Without a level of the scene to restart first, the crawl starts at once.
        if (!shared.currentLevel) DoLevelsCrawlNext();
    }
}

// Custom segments are used only while no level is set; otherwise the level that the scene already
// holds is taken. Collectables are prepared before Init, and a scene without a level ends the
// search with the current level empty.
void StateDebugGame::FindLevel() {
    if (!shared.currentLevel && !debugController.customLevelSegments.empty()) return LoadCustomSegmentsLevel();
    shared.currentLevel = ResourceHandler::LoadExistingLevel();
    if (!shared.currentLevel) return;
    Level& level = *shared.currentLevel;
    PrepareLevel(level);
    if (debugController.showCoins)
        level.PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    if (debugController.showExtraItems) {
        level.PrepareActiveCollectableKey(0, 0);
        level.PrepareCurrentCollectableStars(0);
    }
    // A level without a start point is initialised where its own transform stands, so a level
    // placed by hand in the scene does not jump.
    const OrientedPoint start = level.GetPointStart(Space::World);
    level.Init(start.IsNone() ? level.GetTransform().Position() : start.position,
               start.IsNone() ? level.GetTransform().Rotation() : start.rotation, true);
    if (debugController.tryLoadSectionsLevel) {
        DebugLevelSectionsHelper& helper = DebugLevelSectionsHelper::Instance();
        helper.shared = shared;
        helper.OnLevelToggle = {*this, [this] { DebugLevelSectionsHelper_OnLevelToggle(); }};
        helper.originalLevel = shared.currentLevel;
        helper.TryCreateSectionsLevels();
    }
}

// Unloading also cancels the pending restart, which would otherwise run with no level ready.
// Loading clears the old run's state but schedules no restart, so whoever calls this has to start
// the game.
void StateDebugGame::SetReplayLevelLoaded(bool loaded) {
    levelLoaded = loaded;
    if (!loaded) {
        pendingRestart.Kill();
        return;
    }
    runInProgress = false;
    runGameRecord = nullptr;
}

// Call this before Init: the listeners must be in place when the level reports that it has loaded,
// and the skin flag is there for Init to read. Until that report levelLoaded stays false, and
// GameReset and GameStart then only deactivate the ball.
void StateDebugGame::PrepareLevel(Level& level) {
    levelLoaded = false;
    level.OnSoundEmitterCreated.Add(*this, &StateDebugGame::Level_OnSoundEmitterCreated);
    level.OnLoaded.Add(*this, &StateDebugGame::Level_OnLoaded);
    level.skipSkinablesSetupAtInit = true;
}

void StateDebugGame::LoadCustomSegmentsLevel() {
    CompositeLevel& composite = CompositeLevel::Create("Custom Level");
    // Spawnpoints are on by default; a host of the derived kind overrides this with its own two
    // settings.
    composite.initSpawnpoints = true;
    if (auto* host = dynamic_cast<DebugControllerVH*>(&debugController)) {
        composite.initSpawnpoints = host->initSpawnpoints;
        composite.initSectionsSpawnpoints = host->initSectionsSpawnpoints;
    }
    // The composite is prepared while still empty. Segments, collectables and the setup all have
    // to be in place before Init below, and empty segment slots are skipped.
    PrepareLevel(composite);
    for (const auto& segment : debugController.customLevelSegments)
        if (segment) composite.AddLevel(segment.Get());
    if (debugController.showCoins)
        composite.PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    if (debugController.showExtraItems) {
        composite.PrepareActiveCollectableKey(0, 0);
        composite.PrepareCurrentCollectableStars(0);
    }
    if (auto* host = dynamic_cast<DebugControllerVH*>(&debugController))
        composite.SetActiveLevelSetup(host->levelSetup);
    composite.Init(Math::zero, Math::identity, true);
    shared.currentLevel = Engine::Ref<Level>(&composite);
}

void StateDebugGame::Exit() {
    // The listeners go first, so an event that hiding the ball might raise no longer reaches this
    // state.
    SetActiveListeners(false);
    gameplay().Hide();
}

// Adds or removes this state's listeners in one place. An event added in the lower half needs its
// removal in the upper half, or it would go on calling the state after Exit.
void StateDebugGame::SetActiveListeners(bool state) {
    Gameplay& ball = gameplay();
    if (!state) {
        // The events are grouped by their type, because the pointers in one braced list must all
        // have the same type.
        for (auto* event : {&ball.OnSphereStart, &ball.OnSphereDeath, &ball.OnFinishReached, &ball.OnBonusLevelReached})
            event->RemoveAll(*this);
        for (auto* event :
             {&ball.OnSpawnpointReached, &ball.OnKeyReached, &ball.OnStarReached, &ball.OnCollectableReached,
              &ball.OnRVTicketReached, &ball.OnCoinChestTargetReached, &ball.OnWorldsCardPackReached})
            event->RemoveAll(*this);
        ball.OnExplosiveTriggered.RemoveAll(*this);
        ball.OnSphereCollision.RemoveAll(*this);
        ball.OnPushObjectExplosion.RemoveAll(*this);
        // These three events belong to their classes and not to this ball, so they outlive it and
        // have to be released by name.
        PhysicalGhost::OnCollectableTriggerEnter.RemoveAll(*this);
        EnvironmentPortal::OnEnvironmentChanged.RemoveAll(*this);
        PhysicalOpponent::OnSphereDeath.RemoveAll(*this);
        if (testUI) {
            PlayTestController& ui = *testUI;
            ui.OnLevelSelected.RemoveAll(*this);
            ui.OnSphereModelSelected.RemoveAll(*this);
            ui.OnEnvironmentSelected.RemoveAll(*this);
            for (auto* event : {&ui.OnSoundChanged, &ui.OnMusicChanged, &ui.OnGameRestart, &ui.OnGameReset,
                                &ui.OnGameRewind, &ui.OnGameSkipForward})
                event->RemoveAll(*this);
        }
        return;
    }
    ball.OnSphereStart.Add(*this, &StateDebugGame::Gameplay_OnSphereStart);
    ball.OnSphereDeath.Add(*this, &StateDebugGame::GameMechanics_OnSphereDeath);
    ball.OnSpawnpointReached.Add(*this, &StateDebugGame::Gameplay_OnSpawnpointReached);
    ball.OnKeyReached.Add(*this, &StateDebugGame::Gameplay_OnKeyReached);
    ball.OnStarReached.Add(*this, &StateDebugGame::Gameplay_OnStarReached);
    ball.OnCollectableReached.Add(*this, &StateDebugGame::Gameplay_OnCollectableReached);
    ball.OnFinishReached.Add(*this, &StateDebugGame::Gameplay_OnFinishReached);
    ball.OnBonusLevelReached.Add(*this, &StateDebugGame::Gameplay_OnBonusLevelReached);
    ball.OnRVTicketReached.Add(*this, &StateDebugGame::Gameplay_OnRVTicketReached);
    ball.OnCoinChestTargetReached.Add(*this, &StateDebugGame::Gameplay_OnCoinChestTargetReached);
    ball.OnExplosiveTriggered.Add(*this, &StateDebugGame::Gameplay_OnExplosiveTriggered);
    ball.OnWorldsCardPackReached.Add(*this, &StateDebugGame::Gameplay_OnWorldsCardPackReached);
    ball.OnSphereCollision.Add(*this, [this](const Engine::Collision& collision, Engine::Rigidbody& body) {
        Gameplay_OnSphereCollision(collision, body);
    });
    ball.OnPushObjectExplosion.Add(*this, &StateDebugGame::Gameplay_OnPushObjectExplosion);
    PhysicalGhost::OnCollectableTriggerEnter.Add(*this, [this](Shared::VessaTarget& ghost, Engine::Collider& collider) {
        PhysicalGhost_OnCollectableReached(ghost, collider);
    });
    // The screen is optional. When there is one it is kept in testUI, because the removal above
    // goes through that reference.
    if (const auto ui = Engine::Scene::FindComponent<PlayTestController>()) {
        testUI = ui;
        ui->OnLevelSelected.Add(*this, &StateDebugGame::PlaytestUI_OnLevelSelected);
        ui->OnSphereModelSelected.Add(*this, &StateDebugGame::PlaytestUI_OnSphereModelSelected);
        ui->OnEnvironmentSelected.Add(*this, &StateDebugGame::PlaytestUI_OnEnvironmentSelected);
        ui->OnSoundChanged.Add(*this, &StateDebugGame::PlaytestUI_OnSoundChanged);
        ui->OnMusicChanged.Add(*this, &StateDebugGame::PlaytestUI_OnMusicChanged);
        ui->OnGameRestart.Add(*this, &StateDebugGame::PlaytestUI_OnGameRestart);
        ui->OnGameReset.Add(*this, &StateDebugGame::PlaytestUI_OnGameReset);
        ui->OnGameRewind.Add(*this, &StateDebugGame::PlaytestUI_OnGameRewind);
        ui->OnGameSkipForward.Add(*this, &StateDebugGame::PlaytestUI_OnGameSkipForward);
    }
    EnvironmentPortal::OnEnvironmentChanged.Add(*this, &StateDebugGame::EnvironmentPortal_OnEnvironmentChanged);
    PhysicalOpponent::OnSphereDeath.Add(*this, &StateDebugGame::PhysicalOpponent_OnSphereDeath);
}

// Runs when a level reports that it is ready. It sets levelLoaded first, then clears what the
// previous run left, and schedules the restart last, when sounds, records and opponents have been
// set up.
void StateDebugGame::Level_OnLoaded() {
    if (!shared.currentLevel) return;
    Level& level = *shared.currentLevel;
    levelLoaded = true;
    // The video helper films the level as authored, with its own start and finish.
    if (!video) {
        level.DestroyDummyPlatforms();
        level.TryRestoreDummyPlatforms(false);
    }
    if (SoundController* sound = shared.soundController.Get()) {
        // The sounds get the ball to follow before they enter the level.
        if (video) sound->SetVessaTarget(FollowedTarget());
        PrepareSoundsForLevel(*sound, gameplay(), debugController.debugModel);
    }
    runInProgress = false;
    runGameRecord = nullptr;
    builtInOpponentsLoaded = false;
    if (shared.gameRecordPlayer) {
        // The replay's finish lies beyond the level's finish point by finishOffset, turned into
        // that point's frame, so it follows the way the finish faces.
        shared.gameRecordPlayer->SetFinishPoint(level.GetFinishPoint().TransformOrientedPoint(finishOffset));
        // Records of the previous level are dropped here, except while filming, when they are kept
        // for the video.
        if (!video) shared.gameRecordPlayer->UnloadGameRecords();
    }
    if (testUI) testUI->saveRecordPanel.Hide();
    if (debugController.debugIsGhost) CreateGhosts();
    LoadLearnedAgents();
    if (debugController.showExtraItems) ShowOptionalItems(level);
    // An earlier restart is cancelled first, so two loads in quick succession lead to one restart
    // and not two.
    pendingRestart.Kill();
    pendingRestart =
        Engine::DelayedCall(*this, video ? videoRestartDelay : restartDelay, [this] { ResetAndStartGame(); });
}

void StateDebugGame::ShowOptionalItems(Level& level) {
    PlaytestExtras::Show(level, GameCameraTransform(), true);
}

Engine::Ref<Engine::Camera> StateDebugGame::GameCamera() {
    const auto camera = gameplay().GetCameraOperator();
    return camera ? camera->theCamera : nullptr;
}

Engine::Ref<Engine::Transform> StateDebugGame::GameCameraTransform() {
    const auto camera = GameCamera();
    return camera ? &camera->GetTransform() : nullptr;
}

void StateDebugGame::Level_OnSoundEmitterCreated(Engine::Ref<SoundEmitter> emitter) {
    if (shared.soundController) shared.soundController->OnSoundEmitterCreated(emitter);
}

// The order matters: GameReset puts the ball at the start and locks it, and GameStart then starts
// the level and unlocks it. Outside filming, each restart also gives the crawl through the levels
// its next step.
void StateDebugGame::ResetAndStartGame() {
    GameReset();
    GameStart();
    if (!video) DoLevelsCrawlNext();
}

// Puts level, ball, opponents, recorder and timer back to the state before a run. Without a loaded
// level the ball is deactivated instead, but the recorder and the timer are still reset.
void StateDebugGame::GameReset() {
    if (!shared.currentLevel || !levelLoaded) {
        gameplay().Deactivate();
    } else {
        Level& level = *shared.currentLevel;
        sphereStarted = false;
        // With no rewind point, a rewind does nothing until the ball reaches its first spawnpoint
        // in the new attempt.
        rewindSpawnPoint = OrientedPoint::none;
        rewindTime = 0;
        currentSpawnPointNumber = 0;
        if (debugController.tryLoadSectionsLevel) DebugLevelSectionsHelper::Instance().ResetLevel();
        level.SetEnablePhysics(true);
        // The level goes back to its start before the ball is activated and placed in it.
        level.ResetLevel();
        gameplay().Activate();
        if (const auto view = gameplay().GetVisualSphereGameController()) view->StopAnimations();
        // The start spawn point is kept in the level's frame; the ball is placed in the world, which differs on a
        // version of the level laid beside it.
        gameplay().SetSpawnPoint(level.GetStartSpawnPoint(Space::World));
        // Respawn uses the spawn point set just above, so the two calls have to keep this order.
        gameplay().Respawn(cameraOffset);
        gameplay().GetCameraOperator()->SetCameraPaths(level.GetCameraPaths(Space::World));
        gameplay().EnableCamera(true);
        // The ball takes no input from here until GameStart gives it back.
        gameplay().SetInteractable(false);
        ShowOpponentsAtStart();
    }
    if (shared.gameRecorder) shared.gameRecorder->ResetRecording();
    if (testUI) testUI->RunTimer().ResetTimer();
}

// Every start gives the ball the game's highest speed and handling. Then the level starts, the
// camera goes into its game mode, and the ball is unlocked last, so the tester cannot steer before
// the level runs.
void StateDebugGame::GameStart() {
    gameplay().SetMaxTopSpeed(GameConfig::TOPSPEED_MAX);
    gameplay().SetTopSpeed(GameConfig::TOPSPEED_MAX);
    gameplay().SetHandling(GameConfig::HANDLING_MAX);
    if (!shared.currentLevel || !levelLoaded) {
        gameplay().Deactivate();
    } else {
        if (debugController.tryLoadSectionsLevel) DebugLevelSectionsHelper::Instance().StartLevel();
        shared.currentLevel->StartLevel();
        gameplay().ActivateCamera(true);
        gameplay().SetCameraMode(CameraMode::game);
        if (video) {
            if (const auto view = gameplay().GetVisualSphereGameController()) view->Show();
        }
        gameplay().SetInteractable(true);
        if (video) AfterVideoGameStart();
    }
    // The portals are searched for anew at each start, since another level brings its own.
    environmentPortals = Engine::Scene::FindComponents<EnvironmentPortal>();
    // A lone portal is opened whatever its number. Of several, only those numbered 0 open now, and
    // each portal passed later opens the next number.
    if (environmentPortals.size() == 1) {
        EnvironmentPortal& portal = *environmentPortals.front();
        portal.Activate(portal.EnvironmentID(0), portal.EnvironmentID(1));
    } else {
        for (const auto& portal : environmentPortals) {
            if (portal->DebugPortalNumber() == 0) {
                portal->Activate(portal->EnvironmentID(0), portal->EnvironmentID(1));
            } else {
                portal->Deactivate();
            }
        }
    }
    if (debugController.debugIsGhost) {
        for (const auto& ghost : vessaTargetOpponentGhosts) {
            // An entry without an opponent is skipped; the others can move only from here on,
            // along with the ball.
            if (!ghost.opponent) continue;
            ghost.opponent->SetInteractable(true);
            ghost.opponent->SetActive(true);
        }
    }
}

// Replaces the level by the chosen one. The old level gives up its theme and is destroyed, the new
// one is loaded, prepared and initialised, and the run starts later from Level_OnLoaded. An id
// that loads nothing leaves the playtest without a level.
void StateDebugGame::PlaytestUI_OnLevelSelected(int levelID, int /*levelVersion*/, const std::string& /*prefix*/) {
    // The theme is taken before the old level is destroyed, so the new level can keep the look
    // that was on show.
    Engine::Asset<LevelTheme> theme =
        shared.currentLevel ? shared.currentLevel->levelTheme : Engine::Asset<LevelTheme>();
    // The default theme is the first of the numbered ones, whose recipe the others build on.
    if (!theme) theme = ResourceHandler::LoadLevelTheme(0);
    // With section versions in use, the helper clears away the levels it made; otherwise the
    // single current level is destroyed here.
    if (debugController.tryLoadSectionsLevel) {
        DebugLevelSectionsHelper::Instance().TryDestroyLevels();
    } else if (shared.currentLevel) {
        shared.currentLevel->Destroy();
    }
    shared.currentLevel = nullptr;
    levelLoaded = false;
    // A restart still waiting belongs to the level just destroyed and must not fire while the new
    // one loads.
    pendingRestart.Kill();
    const int actualID = EconomySettings::GetActualLevelID(levelID);
    shared.currentLevel = LevelManager::Debug_LoadLevel(
        levelID, actualID,
        {*this, [this](Engine::Ref<SoundEmitter> emitter) { Level_OnSoundEmitterCreated(emitter); }});
    if (!shared.currentLevel) {
        Engine::Log::Warning("Level {} loads nothing", levelID);
        return;
    }
    gameplay().Deactivate();
    Level& level = *shared.currentLevel;
    // A level whose actual id divides by 4 keeps the setup it was loaded with. For the rest the
    // repeats decide: actual id 9 with 1 repeat gets Setup_2, and with 2 repeats Setup_1.
    if (actualID % 4 != 0)
        level.SetActiveLevelSetup(EconomySettings::GetActualLevelIDRepeats(levelID) % 2 == 1 ? LevelSetup::Setup_2
                                                                                             : LevelSetup::Setup_1);
    PrepareLevel(level);
    level.PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    level.PrepareActiveCollectableKey(0, 0);
    // A host of the derived kind does not get the old level's theme; its levels keep their own.
    if (!dynamic_cast<DebugControllerVH*>(&debugController)) level.SetTheme(theme);
    // A level without a start point goes to the world's origin, unlike in FindLevel, because a
    // freshly loaded level has no place of its own in the scene.
    const OrientedPoint start = level.GetPointStart(Space::World);
    level.Init(start.IsNone() ? Math::zero : start.position, start.IsNone() ? Math::identity : start.rotation, true);
    if (debugController.tryLoadSectionsLevel) {
        DebugLevelSectionsHelper& helper = DebugLevelSectionsHelper::Instance();
        helper.shared = shared;
        helper.OnLevelToggle = {*this, [this] { DebugLevelSectionsHelper_OnLevelToggle(); }};
        helper.originalLevel = shared.currentLevel;
        helper.TryCreateSectionsLevels(levelID);
    }
}

Engine::Ref<Engine::SceneObject> StateDebugGame::goDebugRespawner() {
    // The object is kept once found, so switching it later needs no search by name. While the
    // reference is empty, each call searches again.
    if (!_goDebugRespawner) _goDebugRespawner = Engine::Scene::Find("DEBUG Respawner");
    return _goDebugRespawner;
}

// Gives 0 without a level or a ball to follow. In the default rounding mode a half goes to the
// even number, so a progress of 0.125 reads 12 and one of 0.375 reads 38.
int StateDebugGame::ProgressPercent() const {
    if (!shared.currentLevel) return 0;
    const auto followed = FollowedTarget();
    if (!followed) return 0;
    const float progress = shared.currentLevel->GetStartToFinishProgress(followed->position);
    return static_cast<int>(std::nearbyint(progress * 100.0f));
}

// Handles the keys first, then refreshes the screen's texts and passes a changed physics switch on
// to the level.
void StateDebugGame::Update() {
    if (Engine::Input::GetKeyDown(Engine::Key::U)) {
        if (const auto respawner = goDebugRespawner()) respawner->SetActive(!respawner->IsActiveSelf());
        if (testUI) testUI->Object().SetActive(!testUI->Object().IsActiveSelf());
    }
    if (Engine::Input::GetKeyDown(Engine::Key::I)) PlaytestUI_OnGameSkipForward();
    if (Engine::Input::GetKeyDown(Engine::Key::O)) PlaytestUI_OnGameRewind();
    if (Engine::Input::GetKeyDown(Engine::Key::K)) ResetAndStartGame();
    // A fall can be forced only while a run is on and the ball is rolling, the same condition as
    // for the screen's reset button.
    if (Engine::Input::GetKeyDown(Engine::Key::L) && runInProgress && sphereStarted) GameMechanics_OnSphereDeath();

    if (recordingInProgress && testUI && debugController.showRecordingUI) {
        testUI->saveRecordPanel.textDescription = PlaytestTimeText(testUI->RunTimer().GetTime(), false);
    }
    if (testUI && shared.currentLevel) testUI->levelProgressLabel = fmt::format("{}%", ProgressPercent());
    // The host's switch is compared with the value last applied, so the level is told once for
    // each change and not in each frame.
    if (shared.currentLevel && levelLoaded && debugController.levelPhysicsEnabled != levelPhysicsEnabled) {
        levelPhysicsEnabled = debugController.levelPhysicsEnabled;
        shared.currentLevel->SetEnablePhysics(levelPhysicsEnabled);
    }
}

// The ball's events.

void StateDebugGame::Gameplay_OnSphereStart() {
    if (shared.soundController) shared.soundController->OnSphereStartMoving();
    sphereStarted = true;
    Engine::Action<> step;
    if (!runInProgress) {
        runInProgress = true;
        runGameRecord = nullptr;
        step = {*this, [this] { Gameplay_OnSphereStart_RunStart(); }};
    }
    if (testUI) testUI->RunTimer().StartTimer(step);
}

void StateDebugGame::GameMechanics_OnSphereDeath() {
    // The progress is logged before Respawn moves the ball away from where it fell.
    Engine::Log::Info("Sphere fall: level percent = {}%", ProgressPercent());
    // Only the rolling flag drops. The run stays in progress and the timer is left alone, so a
    // fall costs the tester time but does not end the attempt.
    sphereStarted = false;
    if (shared.soundController) shared.soundController->OnSphereDeath();
    gameplay().Respawn(cameraOffset);
}

void StateDebugGame::Gameplay_OnFinishReached() {
    // The flag is cleared further down, so a second finish event in the same run ends here.
    if (!runInProgress) {
        Engine::Log::Info("Some checkpoints have not been activated!");
        return;
    }
    if (shared.soundController) shared.soundController->OnFinishReached();
    gameplay().StopSphere(false, OrientedPoint::none);
    gameplay().SetInteractable(false);
    gameplay().SetCameraMode(CameraMode::gate);
    // From here on a forced fall is refused too, as it asks for a run in progress.
    runInProgress = false;
    // What follows the finish is handed to the timer as an action and not called here.
    if (testUI) testUI->RunTimer().StopTimer({*this, [this] { Gameplay_OnFinishReached_Continue(); }});
}

void StateDebugGame::Gameplay_OnSpawnpointReached(Engine::Collider& collider) {
    if (!shared.currentLevel) return;
    Level& level = *shared.currentLevel;
    const OrientedPoint spawn = level.GetSpawnpoint(&collider, Space::World);
    // A collider that the level does not know as a spawnpoint changes nothing.
    if (spawn.IsNone()) return;
    // Point and time are kept as a pair for the rewind: a spawnpoint reached at 12000 ms brings
    // both the ball and the timer back there, even if the rewind comes at 15000 ms. Without the
    // screen the time is 0.
    rewindSpawnPoint = spawn;
    rewindTime = testUI ? testUI->RunTimer().GetTime() : 0;
    // From now on a fall brings the ball back to this point and no longer to the start.
    gameplay().SetSpawnPoint(spawn);
    level.SetSpawnpointActivated(&collider, true);
    if (shared.soundController) shared.soundController->OnSpawnPoint();
    // Skipping ahead and switching versions both count from this number; 0 stands for none reached
    // since the reset.
    currentSpawnPointNumber = level.GetSpawnpointNumber(&collider);
    if (model) model->OnSphereAgentSpawnpointReached(*gameplay().GetVessaTarget(), collider, true, nullptr);
}

void StateDebugGame::Gameplay_OnKeyReached(Engine::Collider& collider) {
    if (!shared.currentLevel) return;
    shared.currentLevel->CollectKey(&collider);
    if (shared.soundController) shared.soundController->OnKey();
}

void StateDebugGame::Gameplay_OnStarReached(Engine::Collider& collider) {
    if (!shared.currentLevel) return;
    shared.currentLevel->CollectStar(&collider);
    if (shared.soundController) shared.soundController->OnKey();
}

// The collected thing gets the game's camera and the visible ball's transform, or none when there
// is no ball view. The level returns the type, which picks the sound.
void StateDebugGame::Gameplay_OnCollectableReached(Engine::Collider& collider) {
    if (!shared.currentLevel) return;
    Engine::Log::Info("COLLECTED COLLECTABLE :) {}", collider.Object().Name());
    const auto view = gameplay().GetVisualSphereGameController();
    const CollectableTypes type =
        shared.currentLevel->CollectCollectable(&collider, gameplay().GetCameraOperator()->theCamera,
                                                view ? Engine::Ref<Engine::Transform>(&view->GetTransform()) : nullptr);
    if (shared.soundController) shared.soundController->OnCollectable(type);
}

void StateDebugGame::PhysicalGhost_OnCollectableReached(Shared::VessaTarget& ghost, Engine::Collider& collider) {
    if (!shared.currentLevel) return;
    Engine::Log::Info("GHOST COLLECTED COLLECTABLE :) {}", collider.Object().Name());
    // The ghost is looked up by the address of its target. When no entry matches, or the match has
    // no view, the transform stays empty. No sound is played for a ghost's pickup.
    Engine::Ref<Engine::Transform> flyTo;
    for (const auto& entry : vessaTargetOpponentGhosts)
        if (entry.target.Get() == &ghost && entry.view) flyTo = &entry.view->GetTransform();
    shared.currentLevel->CollectCollectable(&collider, gameplay().GetCameraOperator()->theCamera, flyTo);
}

void StateDebugGame::Gameplay_OnWorldsCardPackReached(Engine::Collider& collider) {
    if (!shared.currentLevel) return;
    const auto pack = shared.currentLevel->GetWorldsCardsPack(&collider);
    // The pickup event is raised only for a pack that the level recognises by this collider.
    if (!pack) return;
    UIPublicEvents::FireOnWorldsPackPickup();
    // A playtest has no collection to count it in: the pack only flies to the camera.
    pack->Collect(GameCamera(), nullptr);
}

void StateDebugGame::Gameplay_OnRVTicketReached(Engine::Collider& collider) {
    if (shared.currentLevel) shared.currentLevel->CollectRVTicket(&collider);
}

void StateDebugGame::Gameplay_OnCoinChestTargetReached(Engine::Collider& collider) {
    // The collider sits on a child of the chest, so the component is looked for on the parent, and
    // a collider without a parent is ignored.
    if (!collider.GetTransform().Parent()) return;
    if (const auto chest = collider.GetTransform().Parent()->Object().GetComponent<CoinChestTarget>())
        chest->SetCollected(true);
}

void StateDebugGame::Gameplay_OnBonusLevelReached() {
    // Only the portal is switched off; the run and its timer go on in the same level.
    if (shared.currentLevel && shared.currentLevel->bonusLevelPortal)
        shared.currentLevel->bonusLevelPortal->Object().SetActive(false);
}

void StateDebugGame::Gameplay_OnExplosiveTriggered(IExplosiveLevelPart& part) {
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactHeavy);
    PlaytestExtras::SetOff(part);
}

// This shows the effect only; unlike SetOff, it throws no bodies from here.
void StateDebugGame::Gameplay_OnPushObjectExplosion(const Vector3& position, float radius) {
    ShowExplosion(position, radius);
}

// The collision must have at least one contact, as the first is read without a test; the caller
// sees to that. The scale grows with the intensity above the threshold and reaches its largest
// value at 1 above it.
void StateDebugGame::PlaceImpactParticles(const Engine::Collision& collision, float intensity) {
    const Engine::ContactPoint& contact = collision.Contacts().front();
    const float scale =
        partScaleMin + (partScaleMax - partScaleMin) * std::clamp(intensity - collisionIntensityThreshold, 0.0f, 1.0f);
    if (const Engine::Ref<ParticleHit> hit = ResourceHandler::GetParticleHit()) {
        hit->GetTransform().SetPosition(contact.point);
        hit->SetScale(scale);
    }
    // For unit normals, 0.9 allows an angle of about 26 degrees between contact and ground.
    // Steeper hits, such as against a wall, show the hit effect without the dust.
    if (glm::dot(contact.normal, gameplay().GetVessaTarget()->groundNormal) > groundContact) {
        if (const Engine::Ref<ParticlePuff> puff = ResourceHandler::GetParticlePuff()) {
            puff->GetTransform().SetPosition(contact.point);
            puff->SetScale(scale);
        }
    }
}

void StateDebugGame::Gameplay_OnSphereCollision(const Engine::Collision& collision, Engine::Rigidbody& body) {
    if (collision.Contacts().empty()) return;
    const float intensity = GameCommon::CalculateSphereCollisionIntensity(collision, body);
    // A hit of exactly the threshold still counts as too weak, so ordinary rolling contact below
    // it makes no sound, shake or particles.
    if (intensity <= collisionIntensityThreshold) return;
    if (shared.soundController) shared.soundController->OnSphereCollision(collision, intensity);
    // The shake grows half as fast as the particles: at 1 above the threshold it is halfway
    // between its least and greatest values, and at 2 above it is at full strength.
    const float t = std::clamp((intensity - collisionIntensityThreshold) * 0.5f, 0.0f, 1.0f);
    if (const auto rig = gameplay().GetCameraOperator())
        rig->Shake(shkDurationMin + (shkDurationMax - shkDurationMin) * t,
                   shkMagnitudeMin + (shkMagnitudeMax - shkMagnitudeMin) * t);
    PlaceImpactParticles(collision, intensity);
}

// Opens the portals one after another. With portals 0, 1 and 2, passing 0 opens 1 and closes the
// other two; passing 2 closes them all, as no portal has number 3.
void StateDebugGame::EnvironmentPortal_OnEnvironmentChanged(EnvironmentPortal& portal) {
    if (shared.soundController) shared.soundController->OnEnvironmentPortal();
    // A lone portal has no successor, so it is left as it is.
    if (environmentPortals.size() < 2) return;
    const int next = portal.DebugPortalNumber() + 1;
    for (const auto& other : environmentPortals) {
        if (!other) continue;
        if (other->DebugPortalNumber() == next) {
            other->Activate(other->EnvironmentID(0), other->EnvironmentID(1));
        } else {
            other->Deactivate();
        }
    }
}

// The tester's controls.

void StateDebugGame::PlaytestUI_OnGameRewind() {
    // The point is empty after a reset until a spawnpoint is reached. It is not used up by a
    // rewind, so the tester can go back to the same point again and again.
    if (rewindSpawnPoint.IsNone()) return;
    sphereStarted = false;
    if (testUI) testUI->RunTimer().SetTime(rewindTime);
    if (const auto view = gameplay().GetVisualSphereGameController()) {
        view->StopAnimations();
        view->StartRewindAnimation(rewindSpawnPoint);
    }
    // The spawn point is set again because a skip ahead may have moved it since the rewind point
    // was stored.
    gameplay().SetSpawnPoint(rewindSpawnPoint);
    gameplay().Respawn(rewindCameraOffset);
}

void StateDebugGame::PlaytestUI_OnGameSkipForward() {
    // Without a level there is no spawnpoint to go to.
    if (!shared.currentLevel || !levelLoaded) return;
    Level& level = *shared.currentLevel;
    // At or past the last spawnpoint there is nothing ahead. With the last at 5, a ball at 2 goes
    // to 3, and one at 5 stays where it is.
    if (currentSpawnPointNumber >= level.GetLastSpawnPointNumber()) return;
    const OrientedPoint next = level.GetSpawnpointByNumber(currentSpawnPointNumber + 1, Space::World);
    if (next.IsNone()) return;
    sphereStarted = false;
    if (const auto view = gameplay().GetVisualSphereGameController()) {
        view->StopAnimations();
        view->StartSkipAnimation(next);
    }
    // The current number and the rewind point are not changed here; Gameplay_OnSpawnpointReached
    // sets them when the ball touches the spawnpoint. The run's time is not changed either.
    gameplay().SetSpawnPoint(next);
    gameplay().Respawn(cameraOffset);
}

void StateDebugGame::PlaytestUI_OnGameReset() {
    if (runInProgress && sphereStarted) GameMechanics_OnSphereDeath();
}

// Swaps the visible ball for another model. Without a view for that model nothing changes.
void StateDebugGame::PlaytestUI_OnSphereModelSelected(VessaSphereModels model) {
    // A model of none keeps the ball that is on show: there is no view of none to take.
    if (model == VessaSphereModels::none || !shared.sphereManager) return;
    const Engine::Ref<VisualSphereView> view = shared.sphereManager->GetSphereView(model);
    if (!view) return;
    // The choice is stored with the host, so the sounds of the next level loaded are prepared for
    // this model too.
    debugController.debugModel = model;
    if (const auto current = gameplay().GetVisualSphereGameController()) {
        // Choosing the model already on show stops here, before its object would be destroyed.
        if (current->view.Get() == view.Get()) return;
        Engine::Destroy(current->Object());
    }
    gameplay().SetVisualSphereGameController(SphereManager::PrepareForGame(*view));
    if (shared.soundController) shared.soundController->PrepareForSphere(model);
}

// The buttons count from 0 and the environments from 1, so button 0 asks for environment 1. Id 0
// is what PrepareSoundsForLevel uses when no environment is on show.
void StateDebugGame::PlaytestUI_OnEnvironmentSelected(int index) {
    if (shared.soundController) shared.soundController->PrepareForEnvironment(index + 1);
    if (EnvironmentSetter::Exists()) EnvironmentSetter::instance().SetUpEnvironment(index + 1);
}

// Works as an on and off switch and does not remember the volume: 0.3 goes to 0, and the next
// press gives 1. The music below behaves alike.
void StateDebugGame::PlaytestUI_OnSoundChanged() {
    if (SoundController* sound = shared.soundController.Get())
        sound->SetSoundVolume(sound->SoundVolume() > 0 ? 0.0f : 1.0f);
}

void StateDebugGame::PlaytestUI_OnMusicChanged() {
    if (SoundController* sound = shared.soundController.Get())
        sound->SetMusicVolume(sound->MusicVolume() > 0 ? 0.0f : 1.0f);
}

// The versions of the level.

void StateDebugGame::DebugLevelSectionsHelper_OnLevelToggle() {
    DebugLevelSectionsHelper& helper = DebugLevelSectionsHelper::Instance();
    // With no other version to go to, the run is left undisturbed.
    const Engine::Ref<Level> next = helper.NextLevel(shared.currentLevel);
    if (!next || next.Get() == shared.currentLevel.Get()) return;
    shared.currentLevel = next;
    // The number is saved before the restart, because GameReset sets currentSpawnPointNumber back
    // to 0.
    respawnAtSpawnPointNumber = currentSpawnPointNumber;
    ResetAndStartGame();
    constexpr float settle = 0.06f;  // s of unscaled time
    // The restart puts the ball at the new version's start; the move to the saved spawnpoint
    // follows after this short wait.
    Engine::DelayedCall(*this, settle, [this] { RespawnAtSpawnPointNumber(); });
}

void StateDebugGame::RespawnAtSpawnPointNumber() {
    // Below 1 no spawnpoint had been reached, so the ball stays at the start of the new version.
    // The same happens when this version has no spawnpoint of that number.
    if (respawnAtSpawnPointNumber < 1 || !shared.currentLevel) return;
    const OrientedPoint spawn = shared.currentLevel->GetSpawnpointByNumber(respawnAtSpawnPointNumber, Space::World);
    if (spawn.IsNone()) return;
    gameplay().SetSpawnPoint(spawn);
    gameplay().Respawn(cameraOffset);
    // The reset cleared this number, so it is restored by hand and the next skip goes on from
    // here.
    currentSpawnPointNumber = respawnAtSpawnPointNumber;
}

}  // namespace Vessa
