#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/playtest/PlaytestOpponents.h"
#include "engine/animation/Tween.h"
#include "flow/hub/BaseState.h"
#include "foundation/game/VessaSphereModels.h"
#include "foundation/math/OrientedPoint.h"
#include "progress/recordings/GameRecord.h"

namespace Engine {
class Camera;
class Collider;
struct Collision;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace Vessa {

class CompositeLevel;
class EnvironmentPortal;
class Gameplay;
class Level;
class LevelPart;
}  // namespace Vessa
class IExplosiveLevelPart;
namespace Vessa {
class PhysicalOpponent;
class PlayTestController;
class PlaytestHost;
class SoundEmitter;
class VisualSphereGameController;
namespace Shared {
class VessaTarget;
}
namespace AI {
class MLEnvironmentModel;
struct MLRaceParticipant;
}  // namespace AI

/// The playtest's game state: it plays the scene's level, or a numbered one chosen on the playtest screen, with no
/// meta-game around it. Nothing is paid, counted or stored; there are no lives, and the finish only ends the run. The
/// tester restarts, resets, rewinds to the last spawnpoint and skips to the next; ghosts and recorded runs race along,
/// and the recording panel records the tester's run to replay it.
class StateDebugGame : public BaseState {
public:
    struct OpponentGhosts {
        Engine::Ref<Shared::VessaTarget> target;
        Engine::Ref<PhysicalOpponent> opponent;
        Engine::Ref<VisualSphereGameController> view;
    };

    StateDebugGame(TelvaneX::StateMachine& stateMachine, SharedData& shared, PlaytestHost& host);

    void Enter() override;
    void Exit() override;
    void Update() override;

    void ResetAndStartGame();
    void GameReset();
    void GameStart();

    void PlaytestUI_OnLevelSelected(int levelID, int levelVersion, const std::string& levelPrefix);
    void PlaytestUI_OnSphereModelSelected(VessaSphereModels model);
    void PlaytestUI_OnEnvironmentSelected(int index);
    void PlaytestUI_OnSoundChanged();
    void PlaytestUI_OnMusicChanged();
    void PlaytestUI_OnGameRestart() { ResetAndStartGame(); }
    void PlaytestUI_OnGameReset();
    void PlaytestUI_OnGameRewind();
    void PlaytestUI_OnGameSkipForward();

    void Recording_FinishRecording();
    void Recording_PlayGameRecord();
    void Recording_SaveGameRecord();

    /// Forgets the run under way and its recording, as a level load does.
    /// A replayed race lays a level of its own: while it loads there is none to play, and once it has loaded the run
    /// starts afresh on it, K restarting there as on any other level.
    void SetReplayLevelLoaded(bool loaded);

    /// The switch between the level as loaded and its sections and random versions.
    void DebugLevelSectionsHelper_OnLevelToggle();

    [[nodiscard]] Engine::Ref<Level> CurrentLevel() const;
    [[nodiscard]] int CurrentSpawnPointNumber() const { return currentSpawnPointNumber; }
    [[nodiscard]] bool RunInProgress() const { return runInProgress; }
    [[nodiscard]] bool SphereStarted() const { return sphereStarted; }
    [[nodiscard]] int RewindTime() const { return rewindTime; }
    [[nodiscard]] const std::vector<OpponentGhosts>& Ghosts() const { return vessaTargetOpponentGhosts; }
    [[nodiscard]] int LearnedOpponents() const { return static_cast<int>(learnedAgentsStartLocations.size()); }
    [[nodiscard]] bool IsLevelsCrawling() const { return isLevelsCrawling; }
    [[nodiscard]] int CrawlLevel() const { return crawlLevel; }
    [[nodiscard]] const std::string& CrawlLog() const { return log; }
    [[nodiscard]] Engine::Ref<PlayTestController> TestUI() const { return testUI; }
    [[nodiscard]] bool HasRunRecord() const { return runGameRecord != nullptr; }

    /// The offset of a learned opponent's place on the start grid from the grid's base point: rows of `columns` places
    /// `spacing` apart, the first row one spacing back, alternating left and right of the middle.
    [[nodiscard]] static Vector3 StartGridOffset(int pos, float spacing, int columns);

    float collisionIntensityThreshold = 0.02f;
    float shkDurationMin = 0.0f, shkDurationMax = 0.2f;  // s
    float shkMagnitudeMin = 0.0f, shkMagnitudeMax = 0.15f;
    float partScaleMin = 0.0f, partScaleMax = 0.75f;

protected:
    Gameplay& gameplay() const;
    void SetActiveListeners(bool state);
    void FindLevel();
    void PrepareLevel(Level& level);
    void LoadCustomSegmentsLevel();
    void Level_OnLoaded();
    void Level_OnSoundEmitterCreated(Engine::Ref<SoundEmitter> emitter);
    void ShowOptionalItems(Level& level);
    [[nodiscard]] Engine::Ref<Engine::Camera> GameCamera();
    [[nodiscard]] Engine::Ref<Engine::Transform> GameCameraTransform();
    void RespawnAtSpawnPointNumber();

    void Gameplay_OnSphereStart();
    void GameMechanics_OnSphereDeath();
    void Gameplay_OnSpawnpointReached(Engine::Collider& collider);
    void Gameplay_OnKeyReached(Engine::Collider& collider);
    void Gameplay_OnStarReached(Engine::Collider& collider);
    void Gameplay_OnCollectableReached(Engine::Collider& collider);
    void Gameplay_OnFinishReached();
    void Gameplay_OnBonusLevelReached();
    void Gameplay_OnRVTicketReached(Engine::Collider& collider);
    void Gameplay_OnCoinChestTargetReached(Engine::Collider& collider);
    void Gameplay_OnExplosiveTriggered(IExplosiveLevelPart& part);
    void Gameplay_OnWorldsCardPackReached(Engine::Collider& collider);
    void Gameplay_OnPushObjectExplosion(const Vector3& position, float radius);
    virtual void Gameplay_OnSphereCollision(const Engine::Collision& collision, Engine::Rigidbody& body);
    virtual void PhysicalGhost_OnCollectableReached(Shared::VessaTarget& ghost, Engine::Collider& collider);
    void EnvironmentPortal_OnEnvironmentChanged(EnvironmentPortal& portal);
    void PhysicalOpponent_OnSphereDeath(PhysicalOpponent& opponent);

    // The opponents, the recording and the crawler.
    virtual void Gameplay_OnSphereStart_RunStart();
    void Gameplay_OnFinishReached_Continue();
    void LoadOpponents();
    void InitOpponentGhost(VessaSphereModels model);
    void CreateGhosts();
    void DoLevelsCrawlNext();
    void ReleaseGhosts();
    /// The particles of a knock, when the loading warmed their pools.
    void PlaceImpactParticles(const Engine::Collision& collision, float intensity);

    void LoadLearnedAgents();
    void UnloadLearnedAgents();
    void ShowOpponentsAtStart();
    void Model_OnAgentFinished(AI::MLRaceParticipant& participant);

    /// The start spawn point in the world, moved `ahead` metres along its own forward axis.
    [[nodiscard]] OrientedPoint StartSpawnAhead(float ahead) const;
    /// The level id, version and prefix that the scene's name gives, as the built-in runs are filed.
    void SceneLevelIdentity(int& id, int& version, std::string& prefix) const;
    [[nodiscard]] int ProgressPercent() const;
    /// The debug respawner's object, found by name on first use and kept, so that a hidden one can be shown again.
    [[nodiscard]] Engine::Ref<Engine::SceneObject> goDebugRespawner();

    /// The video helper's state: it keeps the authored ends, starts 2 s after a load, records every attempt and replays
    /// its file recordings.
    virtual void AfterVideoGameStart() {}
    /// The ball that the camera, the sounds and the progress follow.
    [[nodiscard]] virtual Engine::Ref<Shared::VessaTarget> FollowedTarget() const;

    bool video = false;
    bool builtInOpponentsLoaded = false;
    PlaytestHost& debugController;
    Engine::Ref<PlayTestController> testUI;
    Engine::Ref<Engine::SceneObject> _goDebugRespawner;
    int currentSpawnPointNumber = -1;
    bool sphereStarted = false;
    bool runInProgress = false;
    bool recordingInProgress = false;
    std::shared_ptr<GameRecord> runGameRecord;
    OrientedPoint rewindSpawnPoint = OrientedPoint::none;
    int rewindTime = 0;
    std::vector<Engine::Ref<EnvironmentPortal>> environmentPortals;
    bool levelPhysicsEnabled = true;
    bool isLevelsCrawling = false;
    int crawlLevel = 0;
    std::string log;
    int respawnAtSpawnPointNumber = 0;
    std::vector<OpponentGhosts> vessaTargetOpponentGhosts;
    OpponentStartLocations learnedAgentsStartLocations;
    Engine::Ref<AI::MLEnvironmentModel> model;
    Engine::Tween pendingRestart;
    bool levelLoaded = false;
};

}  // namespace Vessa
