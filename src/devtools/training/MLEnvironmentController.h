#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/math/OrientedPoint.h"
#include "gameplay/level/PointsPath.h"

namespace Vessa {
class FinishPlatformRaces;
class Gameplay;
class Level;
class SoundController;
class VisualSphereGameController;
namespace Shared {
class VessaTarget;
}
}  // namespace Vessa

namespace Vessa::AI {

class MLEnvironmentModel;
class MLLevelDataProvider;
struct MLRaceParticipant;

/// The training scene: learned opponents race on a race made of the start and race sections, beside a stand-in for
/// the player that drives by the same weights, or beside the player's own ball. R restarts the race, L lays a new one,
/// P pauses the opponents.
class MLEnvironmentController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ResetEnvironment();
    void ResetEnvironmentWithMovingAverageAndWonTournaments(int movingAverage, int wonTouraments);
    void RestartRace(int wonTournaments);
    void ReEvaluateAgendDifficulties();
    void ReDistributeAgentDifficulties();

    [[nodiscard]] const Engine::Ref<MLEnvironmentModel>& Model() const { return model; }
    [[nodiscard]] const Engine::Ref<Level>& CurrentLevel() const { return currentLevel; }
    [[nodiscard]] int Ranking() const { return ranking; }
    [[nodiscard]] bool IsRacing() const { return racing; }

    bool UseGameCamera = true;
    bool FollowUseGameCamera = false;
    bool useRealPlayer = false;
    float realPlayerSpeedMultiplyer = 1.0f;
    bool returnPlayerSpawnPoint = true;
    int numLearnedAgents = 1;
    bool followAgentUseSkull = false;
    int fromLevel = 1;
    int toLevel = 14;
    bool randomiseLevel = true;
    bool useShorterLevels = false;
    /// Races on a copy of the level authored in the scene, followed by the race sections.
    bool useLevelInScene = false;
    std::vector<int> segmentsInLevel;
    bool spawnPlayerAtLastCheckpoint = false;
    std::string AgentVersion = "v1";

    int ranking = 0;
    float rankingMovingAverage = 10.0f;
    int numberOfWonTournamentsForTesting = 0;
    int movingAverageForTesting = 10;

private:
    void Start() override;
    void Update() override;
    void OnGameplayLoaded();
    Engine::Ref<VisualSphereGameController> AddBallView(Engine::Ref<Shared::VessaTarget> target, int model);
    void ApplyPlayerSpeed();
    /// The player's ball back behind the start, held, with the camera on the new race's paths.
    void ResetGame();
    /// The player's speed, the level and the game camera on; the ball is let go with the opponents.
    void StartGame();
    void OnLevelLoaded();
    void WaitAndStartRace(float seconds);
    void StartRace();
    void OnAgentFinished(MLRaceParticipant& participant);
    void OnPlayerFinished();
    void RespawnPlayer();
    [[nodiscard]] OrientedPoint PlayerStartPlace() const;
    void StartRollingSound();
    void FindLevelInScene();

    Engine::Ref<MLEnvironmentModel> model;
    Engine::Ref<Gameplay> gameplay;
    Engine::Ref<Level> currentLevel;
    Engine::Ref<Level> levelInScene;
    Engine::Ref<FinishPlatformRaces> finishPlatform;
    std::shared_ptr<MLLevelDataProvider> currentLevelProvider;
    PointsPaths cameraPaths;
    Engine::Ref<Shared::VessaTarget> playerTarget;
    Engine::Ref<VisualSphereGameController> playerView;
    Engine::Ref<SoundController> soundController;
    bool isPaused = false;
    bool racing = false;
    int playerGridPlace = 0;
    float startRaceAt = -1.0f;
};

/// The training scene's buttons: lay a new race, restart it, and the rings and average that the next race uses.
/// They do not switch the screen to exclusive full-screen: on the desktop the scene keeps the window that it was
/// opened in, and the engine's window has no such switch.
class TestUserControls final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<MLEnvironmentController> environment;
    int wonTournaments = 0;
    int movingAverage = 10;

private:
    void OnGui() override;
};

/// Asks the race for the next guide point from where it stands, for a look at the course's line.
class CameraPathsTester final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<MLEnvironmentController> environmentController;
    /// Asked directly where no training controller stands, as in the races playtest.
    Engine::Ref<MLEnvironmentModel> model;
    Vector3 nextGuidePosition;
    Vector3 nextGuideDirection;
    bool nextGuideIsOnGround = false;
    bool isFollowingPlayer = true;
    int pathIndex = 0;
    int guideIndex = 0;

private:
    void Update() override;
};

/// Takes itself out of the scene as soon as it is made.
class TrainingSceneCleanup final : public Engine::Component {
private:
    void Awake() override;
};

}  // namespace Vessa::AI
