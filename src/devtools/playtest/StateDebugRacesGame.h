#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devtools/playtest/PlaytestOpponents.h"
#include "devtools/playtest/StateDebugLoading.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "flow/hub/BaseState.h"
#include "foundation/math/OrientedPoint.h"

namespace Engine {
class Collider;
class Text;
struct Collision;
class Rigidbody;
}  // namespace Engine

namespace Vessa {

class CompositeLevel;
class DebugRacesController;
class FinishPlatformRaces;
class GameRecord;
class Gameplay;
class Level;
class SoundEmitter;
namespace Shared {
class VessaTarget;
}
namespace AI {
class CameraPathsTester;
class MLEnvironmentModel;
class MLLevelDataProvider;
struct MLRaceParticipant;
}  // namespace AI

/// The races playtest's loading: the plain playtest's, with neither playtest screen nor debug respawner.
class StateDebugRacesLoading final : public StateDebugLoading {
public:
    using StateDebugLoading::StateDebugLoading;

private:
    std::vector<Loader> Steps() const override;
    void FinishLoading() override;
};

/// A start point in an authored race: reached, the run goes on from it, and a recorded run is filed under its index.
class DebugRacesStartPoint final : public Engine::Component {
public:
    static inline Engine::Action<DebugRacesStartPoint&> OnDebugRacesStartPointReached;

    void Describe(Engine::Fields& fields) override;

    /// Shows the index over the road; while the scene is edited it follows the index.
    Engine::Ref<Engine::Text> label;
    int index = 0;

private:
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
};

/// The races playtest: the race start and the level authored in the scene, joined into one race, with learned
/// opponents on a grid about the player. The race starts after the host's delay, and again 3 s after R.
class StateDebugRacesGame final : public BaseState {
public:
    static inline int recodingCustomVersion = -1;

    StateDebugRacesGame(TelvaneX::StateMachine& stateMachine, SharedData& shared, DebugRacesController& host);

    void Enter() override;
    void Exit() override;

    /// Puts everyone back on the grid and starts the race after the delay; a start still pending is dropped. Nothing
    /// before the race's level has loaded.
    void WaitAndStartRace(int milliseconds);

    [[nodiscard]] bool IsLevelLoaded() const { return levelLoaded; }
    [[nodiscard]] bool IsStartPending() const { return pendingStart.IsActive(); }
    [[nodiscard]] bool RunInProgress() const { return runInProgress; }
    [[nodiscard]] int RunDeaths() const { return runDeaths; }
    [[nodiscard]] int Starts() const { return starts; }
    [[nodiscard]] int Opponents() const { return static_cast<int>(learnedAgentsStartLocations.size()); }
    [[nodiscard]] int PlayerStartPos() const { return playerStartPos; }
    [[nodiscard]] OrientedPoint StartLocation(int slot) const;
    /// How many opponents have finished the race since the last start.
    [[nodiscard]] int OpponentsFinished() const;
    /// How far the visible ball of the opponent furthest from its place on the grid stands from it (m).
    [[nodiscard]] float OpponentsOffGrid() const;

    bool showAgentsDebug = true;
    bool respawnOnlyOnCheckpoints = false;
    float collisionIntensityThreshold = 0.02f;
    float shkDurationMin = 0.0f, shkDurationMax = 0.2f;
    float shkMagnitudeMin = 0.0f, shkMagnitudeMax = 0.15f;
    float partScaleMin = 0.0f, partScaleMax = 0.75f;

private:
    Gameplay& gameplay() const;
    void SetActiveListeners(bool state);
    void OnLevelLoaded();
    void SetStartPositions();
    void ShowOpponentsAtStart();
    void GameReset();
    void GameStart();
    void LoadOpponents();
    void UnloadOpponents();
    void OnSphereCollision(const Engine::Collision& collision, Engine::Rigidbody& body);
    void OnAgentFinished(AI::MLRaceParticipant& participant);
    void OnStartPointReached(DebugRacesStartPoint& point);
    void PlayRecordedRun();
    /// Replays these runs together and nothing else, each as a ghost under its name.
    void PlayRecords(const std::vector<std::pair<std::shared_ptr<const GameRecord>, std::string>>& records);
    /// The panel's playback list: each row's run, numbered as the panel lists the stored runs, of that level of the
    /// kind and version raced, all replayed together. A row naming no stored run is told in the log and left out.
    void PlayList(const std::vector<int>& levels, const std::vector<int>& recordings);

    DebugRacesController& debugController;
    int currentSpawnPointNumber = -1;
    bool sphereStarted = false;
    bool runInProgress = false;
    int runDeaths = 0;
    Engine::Ref<Level> currentLevel;
    Engine::Ref<CompositeLevel> currentCompositeLevel;
    Engine::Ref<FinishPlatformRaces> finishPlatform;
    std::shared_ptr<AI::MLLevelDataProvider> currentLevelProvider;
    int playerStartPos = 0;
    OpponentStartLocations learnedAgentsStartLocations;
    Engine::Ref<AI::MLEnvironmentModel> model;
    /// Made with the opponents when the host asks for it, and gone with them.
    Engine::Ref<AI::CameraPathsTester> cameraPathTester;
    Engine::Tween pendingStart;
    bool levelLoaded = false;
    bool clockWaitsForSteer = false;
    int starts = 0;
};

}  // namespace Vessa
