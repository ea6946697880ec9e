/*
 * Runs the prototype's loop of loading a level, spawning the ball, playing and respawning, as a
 * state machine whose changes are announced by events. The current and previous state, the level's
 * number and name and the event lists sit in one per-run record, while the component holds the
 * scene references and the routines. Static calls go through WithGame to the instance's Do
 * methods. A load ends in LevelReady when there is a level; a respawn goes through WillSpawn and
 * one of the Spawning states to ReadyToStart or ReadyToContinue, and the ball's first move then
 * leads to Playing.
 */
#include "devtools/prototypes/oldball/Game.h"

#include "devtools/prototypes/oldball/BallBehaviour.h"
#include "devtools/prototypes/oldball/BallVisual.h"
#include "devtools/prototypes/oldball/OrbitCamera.h"
#include "devtools/prototypes/oldball/SpawnPointOld.h"
#include "engine/assets/AssetRequest.h"
#include "engine/core/Format.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Scene.h"
#include "foundation/time/TimeUtils.h"
#include "gameplay/authoring/courses/CourseCatalogue.h"

namespace Vessa::OldBall {
namespace {

// Kept apart from the component, so that the state can be read and handlers added even when the
// scene has no game.
struct TheGame {
    Engine::Ref<Game> instance;
    Engine::Ref<Engine::SceneObject> parentObject;
    Game::GameEventHandler gameStart, gameWillFinish, gameFinish, gameStateChanged, willDie, willRespawn;
    Game::CheckpointEventHandler checkpointActivated;
    GameState gameState = GameState::NoGame;
    GameState gameStatePrevious = GameState::NoGame;
    std::int32_t currentLevelNumber = -1;
    std::string currentLevelName;
    GameMode_legacy currentGameMode = GameMode_legacy::Unknown;
    bool unloadResources = false;
    bool unloadResourcesLater = false;
    std::int32_t unloadResourcesFrameCounter = 0;
};

TheGame& The() {
    return Engine::PerRun<TheGame>();
}

constexpr std::string_view levelPrefabs = "LevelPrefabs";
// Offsets in the start marker's own space: they go through its TransformPoint, so they turn with
// the marker.
constexpr Vector3 aboveLevelStart{0.0f, 0.5415f, 0.0f};
constexpr Vector3 aboveOldLevelStart{0.0f, 0.75f, 0.0f};

/// Runs `action` on the instance, when there is one.
template <class Action>
void WithGame(Action action) {
    if (const auto game = Game::GetInstance()) action(*game);
}

// An empty level or an unknown name gives an empty reference, so lookups can be chained without
// checks between them.
Engine::Ref<Engine::SceneObject> ChildNamed(const Engine::Ref<Engine::SceneObject>& level, std::string_view name) {
    if (!level) return {};
    const auto found = level->GetTransform().FindDescendant(name);
    return found ? Engine::Ref<Engine::SceneObject>(found->Object()) : Engine::Ref<Engine::SceneObject>();
}

std::string_view LastPart(std::string_view path) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path comes
    // back. "LevelPrefabs/Level.03/Level.03" gives "Level.03". The result points into the path and
    // must be copied to outlive it.
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

std::string_view ToString(GameState state) {
    switch (state) {
        case GameState::NoGame: return "NoGame";
        case GameState::CanceledSpawn: return "CanceledSpawn";
        case GameState::WillSpawn: return "WillSpawn";
        case GameState::LevelLoading: return "LevelLoading";
        case GameState::LevelReady: return "LevelReady";
        case GameState::Playing: return "Playing";
        case GameState::ReadyToStart: return "ReadyToStart";
        case GameState::ReadyToContinue: return "ReadyToContinue";
        case GameState::Paused: return "Paused";
        case GameState::Finished: return "Finished";
        case GameState::SpawningForStart: return "SpawningForStart";
        case GameState::SpawningForRestart: return "SpawningForRestart";
        case GameState::SpawningForReset: return "SpawningForReset";
    }
    // Reached only by a value outside the enumerators. With no default above, a compiler can warn
    // when a new state lacks its case.
    return "?";
}

REGISTER_COMPONENT(Game);

Engine::Ref<Game> Game::GetInstance() {
    TheGame& the = The();
    if (the.instance) return the.instance;
    the.parentObject = Engine::Scene::Find("_GAME_");
    if (the.parentObject) the.instance = the.parentObject->GetComponent<Game>();
    return the.instance;
}

// clang-format off
GameState Game::gameState() { return The().gameState; }
// One step of history only: setting the same state twice makes both equal.
GameState Game::gameStatePrevious() { return The().gameStatePrevious; }
std::int32_t Game::currentLevelNumber() { return The().currentLevelNumber; }
// Refers to the shared string, which a load or unload rewrites; copy it to keep the name.
const std::string& Game::currentLevelName() { return The().currentLevelName; }
GameMode_legacy Game::currentGameMode() { return The().currentGameMode; }
Game::GameEventHandler& Game::GameStartEvent() { return The().gameStart; }
Game::GameEventHandler& Game::GameWillFinishEvent() { return The().gameWillFinish; }
Game::GameEventHandler& Game::GameFinishEvent() { return The().gameFinish; }
Game::GameEventHandler& Game::GameStateChangedEvent() { return The().gameStateChanged; }
Game::GameEventHandler& Game::WillDieEvent() { return The().willDie; }
Game::GameEventHandler& Game::WillRespawnEvent() { return The().willRespawn; }
Game::CheckpointEventHandler& Game::CheckpointActivatedEvent() { return The().checkpointActivated; }
// clang-format on

std::string Game::LevelPath(std::int32_t levelNumber) {
    // Pads to two digits at least: 3 gives "Level.03" and 123 gives "Level.123".
    const std::string name = fmt::format("Level.{:02}", levelNumber);
    return fmt::format("{}/{}/{}", levelPrefabs, name, name);
}

void Game::LoadLevel(std::int32_t levelNumber) {
    LoadLevel(LevelPath(levelNumber), levelNumber);
}

void Game::LoadLevel(const std::string& path, std::int32_t levelNumber) {
    WithGame([&](Game& game) { game.DoLoadLevel(path, levelNumber); });
}

void Game::UnloadLevel() {
    WithGame([](Game& game) { game.DoUnloadLevel(); });
}

// Moves only the spawn point; the ball stays where it is until a respawn.
void Game::ResetLevel() {
    WithGame([](Game& game) { game.SetSpawnPointToLevelStart(); });
}

bool Game::IsLevelLoading() {
    const auto game = GetInstance();
    return game && game->levelLoading;
}

void Game::Respawn(bool restart, float delay) {
    WithGame([&](Game& game) { game.DoRespawn(restart, delay); });
}

// Besides setting the state this stops time, until ContinueRespawn or Unpause starts it again.
void Game::CancelRespawn() {
    WithGame([](Game& game) { game.DoPause(GameState::CanceledSpawn); });
}

void Game::ContinueRespawn() {
    WithGame([](Game& game) { game.DoContinueRespawn(); });
}

void Game::Pause() {
    WithGame([](Game& game) { game.DoPause(GameState::Paused); });
}

void Game::Unpause(bool restorePreviousState) {
    WithGame([&](Game& game) { game.DoUnpause(restorePreviousState); });
}

void Game::StopBall() {
    WithGame([](Game& game) {
        if (game.ball) game.ball->StopMovement();
    });
}

void Game::SetGameState(GameState state) {
    TheGame& the = The();
    // Both states are stored before the event fires, so a handler can compare them. The event
    // fires even when the state stays the same.
    the.gameStatePrevious = the.gameState;
    the.gameState = state;
    FireGameStateChangedEvent();
}

void Game::UnloadResources() {
    // Only a request: LateUpdate carries it out, so several calls before it lead to one release.
    The().unloadResources = true;
}

void Game::UnloadResourcesLater() {
    TheGame& the = The();
    // A countdown under way is not restarted, so repeated calls cannot put the release off for
    // ever.
    if (the.unloadResourcesLater) return;
    the.unloadResourcesFrameCounter = 0;
    the.unloadResourcesLater = true;
}

namespace {

Engine::Ref<BallBehaviour> TheGamesBall() {
    const auto game = Game::GetInstance();
    return game ? BallBehaviour::GetInstance() : Engine::Ref<BallBehaviour>();
}

}  // namespace

// Without a game or a ball these read false and write nothing.
bool Game::touchActive() {
    const auto ball = TheGamesBall();
    return ball && ball->processTouch;
}
void Game::setTouchActive(bool value) {
    if (const auto ball = TheGamesBall()) ball->processTouch = value;
}
bool Game::dying() {
    const auto ball = TheGamesBall();
    return ball && ball->dying;
}
void Game::setDying(bool value) {
    if (const auto ball = TheGamesBall()) ball->dying = value;
}
bool Game::ballActive() {
    const auto ball = TheGamesBall();
    return ball && ball->isActive;
}
bool Game::ballAirborne() {
    const auto ball = TheGamesBall();
    return ball && ball->isAirborne;
}

// --- The component.

void Game::Start() {
    // The engine keeps frames on a grid of 1/60 s already, which is the rate the prototype asked for.
    ball = BallBehaviour::GetInstance();
    ballVisual = BallVisual::GetInstance();
    orbitCamera = OrbitCamera::GetInstance();
    // These two handlers are bound to this instance, and OnDestroy must take them off again, or
    // the events would go on calling a destroyed game.
    BallBehaviour::BallWillDieEvent().Add(*this, &Game::OnBallWillDie);
    BallBehaviour::BallFirstMoveEvent().Add(*this, &Game::OnGameStart);
    StartRoutine(StartForDebugLater());
}

void Game::OnDestroy() {
    BallBehaviour::BallWillDieEvent().RemoveAll(*this);
    BallBehaviour::BallFirstMoveEvent().RemoveAll(*this);
}

Engine::Routine Game::StartForDebugLater() {
    co_await Engine::Seconds(debugStartDelay);
    StartGameForDebug();
}

void Game::StartGameForDebug() {
    Engine::Log::Info("Starting game for debug ... ");
    // With a level present the state goes to LevelReady, and with none it stays as it was. From
    // LevelReady or NoGame the respawn below counts as a first start.
    DoStartLevel();
    DoRespawn(false, 0.0f);
}

void Game::LateUpdate() {
    TheGame& the = The();
    bool release = false;
    // The count is raised before the test, so the release comes on the 301st LateUpdate after the
    // request. It also clears a pending immediate request, which the same release serves.
    if (the.unloadResourcesLater && ++the.unloadResourcesFrameCounter > releaseAfterFrames) {
        release = true;
        the.unloadResourcesLater = false;
        the.unloadResources = false;
    }
    if (the.unloadResources) {
        release = true;
        the.unloadResources = false;
    }
    if (release) StartRoutine(ReleaseUnused());
}

Engine::Routine Game::ReleaseUnused() {
    co_await Engine::EndOfFrame();
    Engine::Assets::UnloadUnused();
}

// --- Levels.

void Game::DoLoadLevel(const std::string& path, std::int32_t levelNumber) {
    // Set before the routine first waits, so IsLevelLoading() is true as soon as LoadLevel
    // returns. The state cannot stand in for this flag, since unloading an old level sets NoGame
    // halfway through the load.
    levelLoading = true;
    SetGameState(GameState::LevelLoading);
    StartRoutine(LoadRoutine(path, levelNumber));
}

Engine::Asset<Engine::Template> Game::FindLevelTemplate(const std::string& path) {
    // A template written for the address wins over a course of that name.
    if (Engine::Assets::FindJson(path)) return Engine::Template::FromPath(path);
    // Looks no further than the path; LoadRoutine turns to the catalogue when this is empty.
    return nullptr;
}

Engine::Routine Game::LoadRoutine(std::string path, std::int32_t levelNumber) {
    co_await Engine::NextFrame();
    DoUnloadLevel();
    Engine::Asset<Engine::Template> level = FindLevelTemplate(path);
    if (level) {
        co_await Engine::NextFrame();
    } else if (Courses::CourseCatalogue::Shipped().FindCourse(LastPart(path))) {
        // Requested only for a name the catalogue knows; for others level stays empty and the
        // error below is logged.
        const auto request = Engine::Assets::LoadAsync<Engine::Template>(path);
        level = co_await request;
    }
    if (level) {
        TheGame& the = The();
        the.currentLevelNumber = levelNumber;
        the.currentLevelName = std::string(LastPart(path));
        Engine::SceneObject& made = level->Instantiate();
        made.SetName("LEVEL " + the.currentLevelName);
        levelCurrent = made;
        levelCurrentStart = GetStartObject(levelCurrent);
        levelCurrentFinish = GetFinishObject(levelCurrent);
        if (levelCurrentStart && levelCurrentFinish) {
            const Vector3 start = levelCurrentStart->GetTransform().Position();
            const Vector3 finish = levelCurrentFinish->GetTransform().Position();
            // Shifts the level by half the way from finish to start. With the level's root and its
            // start at the origin and the finish at (0, 0, 40), the root goes to (0, 0, -20), so
            // the start lies at -20 and the finish at 20.
            made.GetTransform().SetPosition((start - finish) * 0.5f);
        }
        // Must follow the shift, because it reads the marker's position in the world.
        SetSpawnPointToLevelStart();
    } else {
        Engine::Log::Error("ERROR : level {} prefab not found at path: {}", levelNumber, path);
    }
    co_await Engine::NextFrame();
    // Runs after a failed load too; it then looks for a level already in the scene and leaves the
    // state alone if there is none.
    DoStartLevel();
    if (orbitCamera) orbitCamera->Enable(true);
    levelLoading = false;
}

Engine::Ref<Engine::SceneObject> Game::GetStartObject(const Engine::Ref<Engine::SceneObject>& level) {
    // The old marker counts only when the newer one is absent. SetSpawnPointToLevelStart later
    // tells the two apart by name.
    if (const auto start = ChildNamed(level, "Level Start")) return start;
    return ChildNamed(level, "Level Start Old");
}

Engine::Ref<Engine::SceneObject> Game::GetFinishObject(const Engine::Ref<Engine::SceneObject>& level) {
    return ChildNamed(level, "Level Finish");
}

void Game::DoStartLevel() {
    if (!levelCurrent) {
        Engine::Log::Info("Game -> DoStartLevel : levelCurrent = null, looking for current level ...");
        levelCurrent = Engine::Scene::Find("LEVEL");
        levelCurrentStart = GetStartObject(levelCurrent);
        levelCurrentFinish = GetFinishObject(levelCurrent);
    }
    if (levelCurrent) SetGameState(GameState::LevelReady);
}

void Game::DoUnloadLevel() {
    if (!levelCurrent) return;
    // The ball is stopped and moved away before the level beneath it is destroyed.
    if (ball) {
        ball->StopMovement();
        ball->SetToNeutralPosition();
    }
    if (ballVisual) ballVisual->Hide();
    if (orbitCamera) orbitCamera->Enable(false);
    Engine::Destroy(*levelCurrent);
    // Handlers of this change can still read the old level's number and name, which are cleared
    // below.
    SetGameState(GameState::NoGame);
    levelCurrent = {};
    TheGame& the = The();
    the.currentLevelNumber = -1;
    the.currentLevelName.clear();
    the.currentGameMode = GameMode_legacy::Unknown;
    gameStarted = gameFinished = false;
}

void Game::SetSpawnPointToLevelStart() {
    if (!levelCurrentStart) {
        SpawnPointOld::SetPosition(Math::zero, true);
        SpawnPointOld::SetRotation(Math::identity);
        return;
    }
    const Engine::Transform& marker = levelCurrentStart->GetTransform();
    const bool isOld = levelCurrentStart->Name() == "Level Start Old";
    // An unturned, unscaled marker at (2, 0, 5) puts the spawn point at (2, 0.5415, 5), or at (2,
    // 0.75, 5) for an old one.
    SpawnPointOld::SetPosition(marker.TransformPoint(isOld ? aboveOldLevelStart : aboveLevelStart), true);
    SpawnPointOld::SetRotation(marker.Rotation());
}

// --- Respawns.

void Game::DoRespawn(bool restart, float delay) {
    // Setting WillSpawn first moves the state before the respawn into gameStatePrevious, where
    // DoRespawnInstant looks for it.
    SetGameState(GameState::WillSpawn);
    if (delay != 0.0f) {
        StartRoutine(RespawnDelayed(restart, delay));
    } else {
        DoRespawnInstant(restart);
    }
}

Engine::Routine Game::RespawnDelayed(bool restart, float delay) {
    co_await Engine::Seconds(delay);
    // Any other state set during the wait, such as a load or an unload, drops this respawn.
    if (gameState() == GameState::WillSpawn) DoRespawnInstant(restart);
}

void Game::DoRespawnInstant(bool restart) {
    GameState next = GameState::SpawningForReset;
    // A spawn point still at the level's start makes even a plain respawn a full restart, with
    // both flags cleared so that the start and finish events can fire again.
    if (restart || SpawnPointOld::IsLevelStart()) {
        gameStarted = gameFinished = false;
        SetSpawnPointToLevelStart();
        next = GameState::SpawningForRestart;
    }
    // Read before SetGameState(next), which would overwrite it with WillSpawn. From LevelReady the
    // result is SpawningForStart, whatever was chosen above; from Playing the choice stands.
    const GameState before = gameStatePrevious();
    if (before == GameState::LevelReady || before == GameState::NoGame) next = GameState::SpawningForStart;
    SetGameState(next);
    if (orbitCamera) orbitCamera->CustomBehaviourWatchSpawnPoint();
    if (ballVisual) ballVisual->Hide();
    FireWillRespawnEvent();
    // A handler of the event just fired may cancel the spawn. The visual then stays hidden until
    // ContinueRespawn takes up the rest.
    if (gameState() != GameState::CanceledSpawn) DoContinueRespawn();
}

void Game::DoContinueRespawn() {
    // Restores the Spawning state that the cancel replaced, since the choice at the end depends on
    // it: SpawningForReset, CanceledSpawn, SpawningForReset, then ReadyToContinue.
    if (gameState() == GameState::CanceledSpawn) DoUnpause(true);
    // The ball gets the time the visual takes to appear as its resume delay, or 0 without a
    // visual.
    const float resumeDelay = ballVisual ? ballVisual->Appear() : 0.0f;
    if (ball) ball->Reset(resumeDelay);
    if (orbitCamera) {
        orbitCamera->ResetCustomValues();
        orbitCamera->acceleration = 1.0f;
    }
    const GameState state = gameState();
    SetGameState(state == GameState::SpawningForStart || state == GameState::SpawningForRestart
                     ? GameState::ReadyToStart
                     : GameState::ReadyToContinue);
}

// --- Pausing.

void Game::DoPause(GameState pauseState) {
    TelvaneX::TimeUtils::SetTimeScale(0.0f);
    SetGameState(pauseState);
}

void Game::DoUnpause(bool restorePreviousState) {
    TelvaneX::TimeUtils::SetTimeScale(1.0f);
    // Playing, then Paused, gives Playing again. Only the last change can be undone, so a state
    // set during the pause alters what comes back. Without restoring, the state stays Paused until
    // the caller sets another.
    if (restorePreviousState) SetGameState(gameStatePrevious());
}

// --- The ball's events.

void Game::OnBallWillDie() {
    // Fired before the respawn changes the state, so handlers still see the one the ball died in.
    FireWillDieEvent();
    DoRespawn(false, 0.0f);
}

void Game::OnGameStart() {
    // Only the first move after a level start or restart fires the event; a move after a
    // checkpoint respawn just returns the state to Playing.
    if (!std::exchange(gameStarted, true)) FireGameStartEvent();
    SetGameState(GameState::Playing);
}

void Game::OnGameFinish(bool /*levelEnd*/) {
    // Fires once until a restart or an unload clears the flag, while the state is set on every
    // call.
    if (!std::exchange(gameFinished, true)) FireGameWillFinishEvent();
    SetGameState(GameState::Finished);
}

}  // namespace Vessa::OldBall
