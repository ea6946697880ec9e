#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/game/VessaSphereModels.h"
#include "foundation/states/StateMachine.h"
#include "gameplay/level/LevelSetup.h"

namespace Vessa {

class Level;
class SharedData;
class StateDebugGame;
class VisualSphereView;

/// What the two playtest hosts share: the settings of the playtest, which the scene sets and the debug states read,
/// and the reduced game that they run, with no economy, missions or screens, on a state machine and hub of its own.
class PlaytestHost : public Engine::Component {
public:
    PlaytestHost();
    ~PlaytestHost() override;

    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] SharedData& GetShared() const { return *shared; }
    [[nodiscard]] StateDebugGame* GameState() const { return gameState.get(); }

    TelvaneX::StateMachine stateMachine;
    std::string currentState;
    VessaSphereModels debugModel = VessaSphereModels::OldBall;
    bool debugIsGhost = false;
    Engine::Ref<VisualSphereView> customSphereView;
    bool hideUIOnPlay = false;
    bool showRecordingUI = false;
    bool loadAllAvailableOpponents = false;
    bool physicalOpponents = false;
    bool randomOpponentsName = false;
    std::vector<std::string> opponentsToLoad;
    int learnedAgentsCount = 0;
    float learnedAgentsHandicap = 0.0f;
    float learnedAgentsAtStartSpacing = 1.5f;  // m
    int learnedAgentsAtStartColumns = 4;
    std::unique_ptr<SharedData> shared;
    bool _isJetpackActive = false;
    bool _isJetpackAsButtonActive = false;
    bool isJetpackActive = false;
    bool isJetpackAsButtonActive = false;
    bool tryLoadSectionsLevel = false;
    bool levelPhysicsEnabled = true;
    std::vector<Engine::Ref<Level>> customLevelSegments;
    bool showCoins = true;
    bool showExtraItems = true;

protected:
    /// Registers the loading and the game state, and enters the loading.
    virtual void MakeStates() = 0;

    std::shared_ptr<StateDebugGame> gameState;

private:
    void Start() override;
    void Update() override;
    void ApplyJetpackSwitches();
};

/// The plain playtest host: the scene's level, or any numbered one, with ghosts, recordings and the level crawler.
class DebugController final : public PlaytestHost {
public:
    static inline Engine::Ref<DebugController> instance;

    void Describe(Engine::Fields& fields) override;

    bool debugStartLevelsCrawler = false;
    /// The last level that the crawler counts; it loads the one after before it ends.
    int crawlToLevel = 500;

private:
    void MakeStates() override;
};

/// The host of the video helper's scenes: it plays the helper's chain of levels and replays recordings from files.
class DebugControllerVH final : public PlaytestHost {
public:
    static inline Engine::Ref<DebugControllerVH> instance;

    void Describe(Engine::Fields& fields) override;

    std::string playerRecordingFile;
    std::vector<std::string> opponentsRecordingFiles;
    std::vector<VessaSphereModels> opponentsSpheres;
    bool initSpawnpoints = true;
    bool initSectionsSpawnpoints = true;
    LevelSetup levelSetup = LevelSetup::Setup_1;
    bool enabledMusic = false;
    bool enabledSoundFX = true;

private:
    void MakeStates() override;
};

class StateDebugRacesGame;

/// The host of the races playtest: the level authored in the scene raced from the race start against learned
/// opponents. R, released, puts everyone back on the grid and starts again 3 s later.
class DebugRacesController final : public Engine::Component {
public:
    static inline Engine::Ref<DebugRacesController> instance;
    static constexpr int restartMilliseconds = 3000;

    DebugRacesController();
    ~DebugRacesController() override;

    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] SharedData& GetShared() const { return *shared; }
    [[nodiscard]] StateDebugRacesGame* GameState() const { return stateDebugRaces.get(); }

    TelvaneX::StateMachine stateMachine;
    std::string currentState;
    VessaSphereModels debugModel = VessaSphereModels::OldBall;
    int environment = 1;
    bool respawnOnlyOnCheckpoints = false;
    bool showAgentsDebug = true;
    bool useCameraPathTester = false;
    int GameStartDelay = 0;  // s
    std::unique_ptr<SharedData> shared;
    int learnedAgentsCount = 0;
    float agentsDifficulty = 1.0f;

private:
    void Start() override;
    void Update() override;

    std::shared_ptr<StateDebugRacesGame> stateDebugRaces;
};

/// A ball model that the enumeration does not hold, or none, plays as the old ball: a view of none can't be made.
VessaSphereModels PlayableModel(VessaSphereModels model);

}  // namespace Vessa
