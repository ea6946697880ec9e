/*
 * Runs the filmed playtest: it starts the level, plays recordings loaded from the host's files,
 * and handles knocks, pickups and drone flights while the attempt goes on. Loading the recordings
 * decides who the player is. With a readable player recording, the camera, the sounds and the
 * shake follow that recording and the live ball is switched off; otherwise the live ball keeps
 * that role and opponents run beside it. The two flags havePlayerRecord and haveRecords carry this
 * choice from Enter to the start of each attempt and into every collision. Listeners added in
 * Enter are taken off again in Exit.
 */
#include "devtools/playtest/StateDebugGameVH.h"

#include "devtools/playtest/DebugController.h"
#include "devtools/playtest/PlayTestController.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/StoredMarks.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/GameCommon.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/drone/SkipDrone.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/hazards/Blast.h"
#include "gameplay/obstacles/hazards/ExplosiveTrigger.h"
#include "gameplay/obstacles/hazards/IExplosiveLevelPart.h"
#include "gameplay/opponents/GameRecordPlayer.h"
#include "gameplay/opponents/GameRecorder.h"
#include "gameplay/opponents/PhysicalGhost.h"
#include "gameplay/sound/SoundController.h"
#include "progress/recordings/GameRecordsHandler.h"

namespace Vessa {
namespace {
constexpr float aboveFinish = 0.5f;   // m: where the drone sets the ball down before the finish
constexpr float beforeFinish = 6.0f;  // m
}  // namespace

// The loading.

void StateDebugLoadingVH::AfterGameplayLoaded() {
    // The ball shows at the start of the first attempt.
    if (const auto view = shared.gameplay->GetVisualSphereGameController()) view->Hide();
}

// Replaces the plain version without calling it, so the EnvironmentSetter calls made there don't
// run for this host.
void StateDebugLoadingVH::FinishLoading() {
    stateMachine.ChangeState<StateDebugGameVH>();
}

// The game.

StateDebugGameVH::StateDebugGameVH(TelvaneX::StateMachine& stateMachine, SharedData& shared, DebugControllerVH& host)
    : StateDebugGame(stateMachine, shared, host), host(host) {
    video = true;
}

// Doesn't call the base Enter, so set-up this state needs on entry has to be done here. The
// recordings are loaded before the ghost listeners go on, and both flags are settled by then.
void StateDebugGameVH::Enter() {
    if (SoundController* sound = shared.soundController.Get()) {
        sound->SetMusicVolume(host.enabledMusic ? 1.0f : 0.0f);
        sound->SetSoundVolume(host.enabledSoundFX ? 1.0f : 0.0f);
    }
    gameplay().EnableCamera(true);
    gameplay().ActivateCamera(true);
    FindLevel();
    // May find nothing, which is why each later use of testUI, the one in Exit included, checks it
    // first.
    testUI = Engine::Scene::FindComponent<PlayTestController>();
    if (testUI) testUI->showSettingsButton = false;
    if (host.hideUIOnPlay) {
        if (const auto respawner = goDebugRespawner()) respawner->SetActive(false);
        if (testUI) testUI->Object().SetActive(false);
    }
    LoadFileRecordings();
    SetActiveListeners(true);
    // Ghost knocks arrive through an event shared by all ghosts. The lambda adds isGhost = true,
    // while the live ball's override passes false, so both end in the same handler.
    PhysicalGhost::OnSphereCollision.Add(*this, [this](const Engine::Collision& collision, Engine::Rigidbody& body) {
        HandleCollision(collision, body, true);
    });
    PhysicalGhost::OnExplosiveTriggerEnter.Add(*this, &StateDebugGameVH::PhysicalGhost_OnExplosiveTriggerEnter);
    if (testUI) testUI->OnGameDroneForward.Add(*this, &StateDebugGameVH::PlaytestUI_OnGameDroneForward);
}

void StateDebugGameVH::LoadFileRecordings() {
    // Cleared before the early return below, so without a record player both flags stay false and
    // the live ball is followed.
    haveRecords = havePlayerRecord = false;
    playerRecordVessaTaget = nullptr;
    GameRecordPlayer* const player = shared.gameRecordPlayer.Get();
    if (!player) return;
    // Gives back an empty target when the file can't be read, so one bad file costs only its own
    // ghost and the callers just test the result.
    const auto load = [&](const std::string& file, VessaSphereModels model) {
        auto record = GameRecordsHandler::LoadGameRecordFromFile(file);
        if (!record) {
            Engine::Log::Warning("The recording {} is missing or can't be read; it is left out", file);
            return Engine::Ref<Shared::VessaTarget>();
        }
        return player->LoadGameRecord(std::make_shared<GameRecord>(std::move(*record)), false, model, true, {}, false);
    };
    if (!host.playerRecordingFile.empty()) {
        playerRecordVessaTaget = load(host.playerRecordingFile, host.debugModel);
        // A player recording that can't be read leaves the live ball playing, rather than a camera on nothing.
        havePlayerRecord = haveRecords = static_cast<bool>(playerRecordVessaTaget);
    }
    // The sphere list may be shorter than the file list: with three files and one sphere, the
    // second and third ghosts get Tarvik.
    for (std::size_t i = 0; i < host.opponentsRecordingFiles.size(); ++i) {
        const VessaSphereModels model =
            i < host.opponentsSpheres.size() ? host.opponentsSpheres[i] : VessaSphereModels::Tarvik;
        // Only ever raises haveRecords, so a failed opponent doesn't undo a player recording or an
        // opponent that did load.
        if (load(host.opponentsRecordingFiles[i], model)) haveRecords = true;
    }
}

// The ghost events are static and outlast this state. Left in place, their handlers would still
// point at it after it is gone.
void StateDebugGameVH::Exit() {
    PhysicalGhost::OnSphereCollision.RemoveAll(*this);
    PhysicalGhost::OnExplosiveTriggerEnter.RemoveAll(*this);
    if (testUI) testUI->OnGameDroneForward.RemoveAll(*this);
    StateDebugGame::Exit();
}

void StateDebugGameVH::Update() {
    StateDebugGame::Update();
    // The key skips the last-spawn-point check the button makes, so from the last available spawn
    // point it can still fly the ball to the finish.
    if (Engine::Input::GetKeyDown(Engine::Key::P)) DroneToNextCheckpoint();
}

Engine::Ref<Shared::VessaTarget> StateDebugGameVH::FollowedTarget() const {
    return havePlayerRecord ? playerRecordVessaTaget : gameplay().GetVessaTarget();
}

void StateDebugGameVH::AfterVideoGameStart() {
    // Reset comes before start, so the recording holds this attempt alone.
    if (shared.gameRecorder) {
        shared.gameRecorder->ResetRecording();
        shared.gameRecorder->StartRecording();
    }
    // The live ball stays in the scene but is deactivated, takes no input and is hidden, and the
    // camera is handed to the recording's target in its place.
    if (havePlayerRecord) {
        gameplay().Deactivate();
        gameplay().SetInteractable(false);
        if (const auto view = gameplay().GetVisualSphereGameController()) {
            view->Object().SetName(view->Object().Name() + "_real player");
            view->Hide();
        }
        gameplay().GetCameraOperator()->SetVessaTarget(playerRecordVessaTaget);
        gameplay().SetCameraMode(CameraMode::game);
        if (shared.soundController) shared.soundController->OnSphereStartMoving();
    }
    // Tests haveRecords rather than havePlayerRecord, so opponents also start when the live ball
    // is the one playing.
    if (haveRecords && shared.gameRecordPlayer) shared.gameRecordPlayer->StartPlaying();
}

// The drone.

void StateDebugGameVH::PlaytestUI_OnGameDroneForward() {
    if (!shared.currentLevel || currentSpawnPointNumber >= shared.currentLevel->GetLastSpawnPointNumber()) {
        Engine::Log::Info("no next spawn point to drone to");
        return;
    }
    DroneToNextCheckpoint();
}

// Camera and target are set again on each call, so a flight uses those current when it begins.
Engine::Ref<SkipDrone> StateDebugGameVH::InitDrone() {
    skipDrone = GetSkipDrone();
    skipDrone->gameCamera = gameplay().GetCameraOperator()->theCamera;
    skipDrone->vessaTarget = gameplay().GetVessaTarget();
    return skipDrone;
}

// Picks a destination, then starts the flight. Every early return comes before any state is
// changed, so a refused request leaves the attempt as it was.
void StateDebugGameVH::DroneToNextCheckpoint() {
    if (!shared.currentLevel || !levelLoaded) return;
    Level& level = *shared.currentLevel;
    // A number below 1 means there is no next spawn point; the finish is then tried, but only from
    // the last available one.
    const int next = level.GetNextSpawnpointNumber(currentSpawnPointNumber);
    OrientedPoint destination = OrientedPoint::none;
    if (next >= 1) {
        destination = level.GetSpawnpointByNumber(next, Space::World);
    } else if (currentSpawnPointNumber == level.GetLastAvailableSpawnPointNumber()) {
        // The offset is in the finish's own frame. For an unrotated finish at (0, 0, 100), the
        // ball is set down at (0, 0.5, 94).
        const OrientedPoint finish = level.GetPointFinish(Space::World);
        if (!finish.IsNone())
            destination =
                finish.TransformOrientedPoint(OrientedPoint({0.0f, aboveFinish, -beforeFinish}, Math::identity));
    }
    if (destination.IsNone()) {
        Engine::Log::Info("Drone to next checkpoint no checkpoint is none");
        return;
    }
    const auto view = gameplay().GetVisualSphereGameController();
    if (!view) return;
    sphereStarted = false;
    view->StopAnimations();
    // The first callback respawns the ball without delay, and the second gives back the game
    // camera and activates play, undoing the droneFly mode and the Deactivate set below.
    view->StartSkipDroneAnimator(destination, InitDrone(), {*this, [this] { gameplay().Respawn(0.0f); }},
                                 {*this, [this] {
                                      gameplay().SetCameraMode(CameraMode::game);
                                      gameplay().Activate();
                                  }});
    gameplay().SetCameraMode(CameraMode::droneFly);
    // Respawn in the callback is given no position, so it relies on the spawn point having been
    // moved here.
    gameplay().SetSpawnPoint(destination);
    gameplay().Deactivate();
    StoredMarks::userSkipDroneUsesCount.Increase();
}

// The knocks of the live ball and of the ghosts.

void StateDebugGameVH::Gameplay_OnSphereCollision(const Engine::Collision& collision, Engine::Rigidbody& body) {
    HandleCollision(collision, body, false);
}

// Live ball and ghosts both come through here. Every knock above the threshold gets particles, but
// only the player's own also gets sound and camera shake.
void StateDebugGameVH::HandleCollision(const Engine::Collision& collision, Engine::Rigidbody& body, bool isGhost) {
    if (collision.Contacts().empty()) return;
    const float intensity = GameCommon::CalculateSphereCollisionIntensity(collision, body);
    // An intensity exactly at the threshold is still ignored.
    if (intensity <= collisionIntensityThreshold) return;
    // Without a player recording, any knock not from a ghost is the player's. With one, it counts
    // only if the body belongs to that recording's physical ghost, so opponents and the live ball
    // don't shake the camera.
    bool isPlayers = !havePlayerRecord && !isGhost;
    if (haveRecords && havePlayerRecord && shared.gameRecordPlayer) {
        for (const auto& record : shared.gameRecordPlayer->Records())
            if (record.vessaTarget == playerRecordVessaTaget && record.physicalGhost &&
                record.physicalGhost->Equals(body))
                isPlayers = true;
    }
    if (isPlayers) {
        if (shared.soundController && shared.gameRecordPlayer && shared.gameRecordPlayer->IsPlaying())
            shared.soundController->OnSphereCollision(collision, intensity);
        // Reaches full strength 2 above the threshold: 1 above gives t = 0.5, a shake halfway
        // between the minimum and maximum duration and magnitude, and anything past 2 is held at
        // 1.
        const float t = std::clamp((intensity - collisionIntensityThreshold) * 0.5f, 0.0f, 1.0f);
        if (const auto rig = gameplay().GetCameraOperator())
            rig->Shake(shkDurationMin + (shkDurationMax - shkDurationMin) * t,
                       shkMagnitudeMin + (shkMagnitudeMax - shkMagnitudeMin) * t);
    }
    PlaceImpactParticles(collision, intensity);
}

// Matches the ghost by address, not by value, and returns null when no record has that target
// together with a visible ball.
Engine::Ref<Engine::Transform> StateDebugGameVH::GhostBall(const Shared::VessaTarget& ghost) const {
    if (!shared.gameRecordPlayer) return nullptr;
    for (const auto& record : shared.gameRecordPlayer->Records())
        if (record.vessaTarget.Get() == &ghost && record.visualSphere) return &record.visualSphere->GetTransform();
    return nullptr;
}

void StateDebugGameVH::PhysicalGhost_OnCollectableReached(Shared::VessaTarget& ghost, Engine::Collider& collider) {
    if (!shared.currentLevel) return;
    // Any ghost collects the item from the level, but the sound below is kept for the player's
    // recording.
    const CollectableTypes type =
        shared.currentLevel->CollectCollectable(&collider, gameplay().GetCameraOperator()->theCamera, GhostBall(ghost));
    if (&ghost == playerRecordVessaTaget.Get() && shared.soundController) shared.soundController->OnCollectable(type);
}

// The collider may carry no trigger, or a trigger with no level part; both are ignored. Otherwise
// the part goes to the same kind of handler the gameplay uses.
void StateDebugGameVH::PhysicalGhost_OnExplosiveTriggerEnter(Engine::Collider& collider) {
    const auto trigger = collider.Object().GetComponent<ExplosiveTrigger>();
    if (trigger && trigger->explosiveLevelPart) Gameplay_OnExplosiveTriggered(*trigger->explosiveLevelPart);
}

}  // namespace Vessa
