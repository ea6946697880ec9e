/*
 * Declares the prototype's states and the component that moves between them. Callers use the
 * static operations, which forward to the one instance, and listen to the static events; the Do
 * methods are the same work on the instance itself. A load and a delayed respawn run as routines
 * over several frames, so their calls return before the work is done, and callers follow it
 * through IsLevelLoading() or the state event.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"

namespace Vessa::OldBall {

// Declarations are enough for the references held below; Game.cpp includes the full types.
class BallBehaviour;
class BallVisual;
class OrbitCamera;

/// The old prototype's states; the gaps in the numbers are theirs.
enum class GameState {
    NoGame = -1,
    // Holds a respawn between its WillRespawn event and DoContinueRespawn, with time stopped.
    CanceledSpawn = 1,
    // A delayed respawn goes ahead only if this is still the state when its wait ends.
    WillSpawn = 2,
    LevelLoading = 11,
    LevelReady = 12,
    Playing = 21,
    ReadyToStart = 22,
    ReadyToContinue = 23,
    Paused = 24,
    Finished = 25,
    SpawningForStart = 26,
    SpawningForRestart = 27,
    SpawningForReset = 28,
};

/// The state's name, as the source spells it.
std::string_view ToString(GameState state);

enum class GameMode_legacy { Unknown = -1, Normal = 1, NormalWildcard = 2 };

/// The old ball prototype's game, on the object "_GAME_": it loads one level template at a time, puts the spawn point
/// at its start, and respawns the ball, its visual and the camera together. Its static operations find the one
/// instance and do nothing without it.
class Game final : public Engine::Component {
public:
    using GameEventHandler = Engine::Event<>;
    using CheckpointEventHandler = Engine::Event<std::int32_t>;

    // Empty when the scene has no "_GAME_" object, so test it before use.
    static Engine::Ref<Game> GetInstance();

    /// "LevelPrefabs/Level.NN/Level.NN".
    static std::string LevelPath(std::int32_t levelNumber);
    static void LoadLevel(std::int32_t levelNumber);
    // The path alone decides what is loaded; the number is only recorded and used in the error
    // line.
    static void LoadLevel(const std::string& path, std::int32_t levelNumber);
    static void UnloadLevel();
    static void ResetLevel();
    static bool IsLevelLoading();
    // A delay of exactly 0 respawns within the call; any other value is waited out in seconds
    // first.
    static void Respawn(bool restart, float delay);
    static void CancelRespawn();
    static void ContinueRespawn();
    static void Pause();
    static void Unpause(bool restorePreviousState);
    static void StopBall();
    // Accepts any state after any other and works without an instance; keeping a sensible order is
    // up to the caller.
    static void SetGameState(GameState state);
    static void UnloadResources();
    static void UnloadResourcesLater();

    static GameState gameState();
    static GameState gameStatePrevious();
    static std::int32_t currentLevelNumber();
    static const std::string& currentLevelName();
    static GameMode_legacy currentGameMode();

    static bool touchActive();
    static void setTouchActive(bool value);
    static bool dying();
    static void setDying(bool value);
    static bool ballActive();
    static bool ballAirborne();
    static float levelTime() { return 0.0f; }

    static GameEventHandler& GameStartEvent();
    static GameEventHandler& GameWillFinishEvent();
    static GameEventHandler& GameFinishEvent();
    static GameEventHandler& GameStateChangedEvent();
    static GameEventHandler& WillDieEvent();
    static GameEventHandler& WillRespawnEvent();
    static CheckpointEventHandler& CheckpointActivatedEvent();
    static void FireGameStartEvent() { GameStartEvent()(); }
    static void FireGameWillFinishEvent() { GameWillFinishEvent()(); }
    static void FireGameFinishEvent() { GameFinishEvent()(); }
    static void FireGameStateChangedEvent() { GameStateChangedEvent()(); }
    static void FireWillDieEvent() { WillDieEvent()(); }
    // A handler may call CancelRespawn here, as DoRespawnInstant checks the state right after this
    // returns.
    static void FireWillRespawnEvent() { WillRespawnEvent()(); }
    static void FireCheckpointActivatedEvent(std::int32_t checkPointNumber) {
        CheckpointActivatedEvent()(checkPointNumber);
    }

    void DoLoadLevel(const std::string& path, std::int32_t levelNumber);
    void DoUnloadLevel();
    void DoStartLevel();
    void DoResetLevel() { SetSpawnPointToLevelStart(); }
    void DoRespawn(bool restart, float delay);
    void DoRespawnInstant(bool restart);
    void DoContinueRespawn();
    void DoCancelRespawn() { DoPause(GameState::CanceledSpawn); }
    void DoPause(GameState pauseState);
    void DoUnpause(bool restorePreviousState);
    void SetSpawnPointToLevelStart();
    static Engine::Ref<Engine::SceneObject> GetStartObject(const Engine::Ref<Engine::SceneObject>& level);
    static Engine::Ref<Engine::SceneObject> GetFinishObject(const Engine::Ref<Engine::SceneObject>& level);
    void OnBallWillDie();
    void OnGameStart();
    /// For whatever marks the level's end.
    void OnGameFinish(bool levelEnd);
    void StartGameForDebug();
    void CreateCheckpointsList() {}

    // Empty before the first level, after an unload and after a failed load that finds no level in
    // the scene.
    [[nodiscard]] const Engine::Ref<Engine::SceneObject>& LevelCurrent() const { return levelCurrent; }

    // True from the request to the end of LoadRoutine, also when no template was found.
    bool levelLoading = false;
    // Lets the start event fire once per run at the level; a respawn at a checkpoint leaves it
    // set.
    bool gameStarted = false;
    bool gameFinished = false;

private:
    static constexpr float debugStartDelay = 0.2f;  // s
    // Counted in LateUpdate calls, so about 5 s at 60 frames a second.
    static constexpr int releaseAfterFrames = 300;

    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // Takes the path by value, because the routine outlives the caller's string across its waits.
    Engine::Routine LoadRoutine(std::string path, std::int32_t levelNumber);
    Engine::Routine RespawnDelayed(bool restart, float delay);
    Engine::Routine StartForDebugLater();
    Engine::Routine ReleaseUnused();
    /// The template at that address, else the catalogue's course of that name, else none.
    static Engine::Asset<Engine::Template> FindLevelTemplate(const std::string& path);

    // The level and its two markers are set together, by LoadRoutine or by DoStartLevel. Either
    // marker may be empty while the level is not.
    Engine::Ref<Engine::SceneObject> levelCurrent;
    Engine::Ref<Engine::SceneObject> levelCurrentStart;
    Engine::Ref<Engine::SceneObject> levelCurrentFinish;
    // Looked up once in Start. Any of the three may be missing, so test them before use.
    Engine::Ref<BallBehaviour> ball;
    Engine::Ref<BallVisual> ballVisual;
    Engine::Ref<OrbitCamera> orbitCamera;
};

}  // namespace Vessa::OldBall
