/*
 * Takes one game mode from entry to the way back. Enter picks, builds and prepares a level, and
 * the level's loaded event then attaches the listeners, resets the record and sets the ball going.
 * From there the ball's and the gates' events move gameState through not started, in progress,
 * suspended and finished, and most handlers check that state before they act. A quit raises the
 * transition screen, releases the level behind it, loads the saved run's levels and changes to
 * that run or to the menu. Virtual steps such as BuildLevel, FallRule and ShowFinish let a mode
 * replace one stage and keep the order around it.
 */
#include "flow/modes/StateGameMode.h"

#include "engine/animation/Ease.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "flow/ads/IdleInterstitialManager.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/run/GameStartCountdown.h"
#include "flow/run/LevelProgressDisplay.h"
#include "flow/run/LevelProgressDisplayTabs.h"
#include "flow/run/NoNetManager.h"
#include "flow/run/RunBall.h"
#include "flow/run/ScreenPause.h"
#include "flow/run/ScreenRevive.h"
#include "foundation/device/HapticFeedback.h"
#include "foundation/game/GameConfig.h"
#include "foundation/session/SessionManager.h"
#include "foundation/time/GameTimer.h"
#include "foundation/time/TimeUtils.h"
#include "gameplay/effects/ParticlePools.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSectionsProgression.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/level/gates/GatePlacement.h"
#include "gameplay/sound/SoundController.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "progress/missions/MissionsManager.h"
#include "progress/seasons/SeasonDetails.h"
#include "ui/UIPublicEvents.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/StarsDisplay.h"
#include "ui/text/Localization.h"

namespace Vessa {

class StateGame;
class StateMenu;

namespace {

// The last ID that is loaded as one piece: 20 still is, 21 is joined from sections.
constexpr int lastWholeLevel = 20;
constexpr float finishHeight = 100.0f;       // m above the origin, where a mode's level ends
constexpr float spawnAheadOfStart = 2.0f;    // m
constexpr float cameraBackOnRespawn = 5.0f;  // m
constexpr float startPush = 250.0f;          // m/s² for one step
constexpr float quitFade = 0.3f;             // s
constexpr float hudFade = 0.5f;              // s
// Written over the checkpoint number when a run in progress enters the finish gate, so the record
// tells a finished run from one that stopped at a checkpoint.
constexpr int spawnpointAtFinish = 100;
// The comparison is strict, so a volume of exactly 0.5 counts as off.
constexpr float audible = 0.5f;  // a volume above it counts as on
constexpr float coinToss = 0.5f;
constexpr float coinSparkleScale = 1.25f;
const Color goColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

}  // namespace

StateGameMode::StateGameMode(TelvaneX::StateMachine& stateMachine, SharedData& shared, GameType gameType)
    : StateGameBase(stateMachine, shared), hud(shared), rules(RulesOf(gameType)) {}

// Only prepares the mode: no run starts here. Play begins in CurrentLevel_OnLoaded, when the level
// reports that it has loaded.
void StateGameMode::Enter() {
    StateGameBase::Enter();
    Telvane::SessionManager::Instance()->SetSessionStatus(Telvane::GameSessionStatus::LevelPlay);
    // The ball is made once and kept for later entries, so whatever is attached to it has to be
    // taken off at the exit.
    if (!ball) ball = MakeRunBall(shared);
    SharedGameplayData& record = Record();
    waitingForRevive = false;
    playtimeAdded = false;
    record.gameType = rules.gameType;
    gameState = GameState::runNotStarted;
    runStartSource = RunStartSource::Menu;
    // -1 stands for a run that has not begun. StartRunContinue makes it 0, and a checkpoint puts
    // its own number there.
    record.currentSpawnpointNumber = -1;
    record.currentSpawnpointDeaths = 0;
    ClearRunCounters();
    // Every mode drives the ball at the top of its ranges, whatever the ball.
    if (ball) {
        ball->SetSpeedAndHandling(GameConfig::TOPSPEED_MAX, GameConfig::HANDLING_MAX);
        if (rules.startCameraAtEntry) ball->SetCameraMode(CameraMode::gameStart);
    }
    shared.ui->levelCoinsDisplay->Hide(true);
    shared.ui->buttonGamePause->Show(false);
    // The two cameras that draw balls over the HUD are not switched off here, nor at the exit: each flight holds the
    // one it needs and the last to let go switches it off, so they are off unless a flight is still under way, and
    // switching them off by force would take a camera from a flight that still holds it.

    Levels().UnloadAllLevels();
    currentLevelID = ChooseLevelID();
    record.levelID = currentLevelID;
    currentLevel = BuildLevel();
    if (!currentLevel) {
        Engine::Log::Error("{}: the level {} cannot be built", Engine::EnumName(rules.gameType), currentLevelID);
        return ReturnToSavedRun();
    }
    // Attached before PrepareLevel, which calls Init, so that a load reported from then on finds
    // its handler.
    currentLevel->OnLoaded.Add(*this, &StateGameMode::CurrentLevel_OnLoaded);
    currentLevel->OnSoundEmitterCreated.Add(*this, &StateGameMode::Level_OnSoundEmitterCreated);
    // A course joined from parts fails as it is put together when one of them is missing; it would never load.
    bool partMissing = false;
    // The handler holds a reference to a local variable, so it must be removed before Enter
    // returns. It therefore catches only a failure reported while PrepareLevel runs.
    currentLevel->OnLoadFailed.Add(*this, [&partMissing] { partMissing = true; });
    PrepareLevel(*currentLevel);
    currentLevel->OnLoadFailed.RemoveAll(*this);
    if (partMissing) {
        Engine::Log::Error("{}: the level {} cannot be built", Engine::EnumName(rules.gameType), currentLevelID);
        return ReturnToSavedRun();
    }
    PlaceGates();
    SetUpEnvironment();
    // StartRunContinue reports the start for the modes without this rule, so the two conditions
    // must stay opposite or a start is reported twice or not at all.
    if (rules.reportsStartAtEntry && shared.eventAnalytics)
        shared.eventAnalytics->LogLevelStart(rules.gameType, currentLevelID);
}

void StateGameMode::ClearRunCounters() {
    SharedGameplayData& record = Record();
    record.attempt = 1;
    record.runCollectedPhysicalCoins = 0;
    record.physicalCoinsCollectedOnLevel = 0;
}

// The table must hold at least one ID: a mode that does not draw at random reads entry 0, and a
// pro mission indexes the table whatever the mode's rule.
int StateGameMode::ChooseLevelID() {
    const int tableSize = static_cast<int>(rules.levelIDs.size());
    // The unseeded draw comes first, so that the game's random sequence goes on the same with a pro mission or not.
    const int drawn = rules.drawsAtRandom ? Engine::Random::Range(0, tableSize) : 0;
    // A pro mission plays the same level for as long as the count of pro sets stays the same.
    if (shared.currentProMission && shared.missionsManager) {
        const Engine::Random::ScopedSeed seed(shared.missionsManager->GetTotalCompletedMissionsPro());
        return rules.levelIDs[Engine::Random::Range(0, tableSize)];
    }
    return rules.levelIDs[drawn];
}

// A mode that does not draw hands on the setup from its rules, and an empty one makes PrepareLevel
// leave the level's setup as it is. Otherwise a value above 0.5 picks Setup_1, and 0.5 or less
// Setup_2.
std::optional<LevelSetup> StateGameMode::ChooseLevelSetup() {
    if (!rules.drawsAtRandom) return rules.levelSetup;
    return Engine::Random::Value() > coinToss ? LevelSetup::Setup_1 : LevelSetup::Setup_2;
}

Engine::Ref<Level> StateGameMode::BuildLevel() {
    if (currentLevelID <= lastWholeLevel) return ResourceHandler::LoadLevel(currentLevelID, 1, {});
    CompositeLevel& composite = CompositeLevel::Create(fmt::format("Composite Level {}", currentLevelID));
    composite.initSectionsSpawnpoints = true;
    // A second handle on the same object that is returned and becomes currentLevel, so
    // ReleaseLevel destroys it once and clears both.
    currentCompositeLevel = &composite;
    const auto sections = LevelSectionsProgression::GetLevelSections(currentLevelID, 0);
    // Sections join in the order of the list. A missing one is not checked for here; Enter learns
    // of it from the load failure event during PrepareLevel.
    for (const LevelMetadata& section : sections) composite.AddLevel(ResourceHandler::LoadLevel(section));
    return &composite;
}

void StateGameMode::PrepareLevel(Level& level) {
    if (const std::optional<LevelSetup> setup = ChooseLevelSetup()) level.SetActiveLevelSetup(*setup);
    level.id = -1;
    level.version = 1;
    level.Object().SetName(fmt::format("Single Level {}", currentLevelID));
    level.DestroyDummyPlatforms();
    // The start is put where the finish lands 100 m above the origin, unturned.
    const OrientedPoint start = level.pointFinish.InverseTransformOrientedPoint(level.pointStart);
    // The start is now measured from the finish, so raising it raises the whole course. With a
    // start 200 m behind an unturned finish, start.position is (0, 0, -200), the level begins at
    // (0, 100, -200) and its finish lands at (0, 100, 0).
    level.Init(start.position + Math::up * finishHeight, start.rotation, true);
}

void StateGameMode::PlaceGates() {
    currentFinishGate = PlaceFinishGate(*currentLevel);
    currentStartGate = PlaceStartGate(*currentLevel);
}

void StateGameMode::SetUpEnvironment() {
    shared.SetUpEnvironment();
    const Engine::Asset<LevelTheme> theme = currentLevel->levelTheme;
    // Either gate may be empty, since a mode can override PlaceGates to place none.
    for (const auto& gate : {currentFinishGate, currentStartGate}) {
        if (gate) gate->SetTerrainLook(false, false, theme);
    }
}

// The order matters: listeners go on before the ball is activated, Reset puts the ball at the
// start, StartStep activates it, and only then is it pushed. The transition screen is lifted near
// the end, when the course and the HUD are already set.
void StateGameMode::CurrentLevel_OnLoaded() {
    SetActiveListeners(true);
    if (ball) ball->FollowCameraPaths(*currentLevel);
    Record().physicalCoinsAvailableOnLevel = currentLevel->GetCollectablesCount(CollectableTypes::coin);
    Reset();
    StartStep();
    if (ball) ball->PushForward(startPush);
    ShowModeHud(true);
    hud.Notify("GO!", goColor);
    if (shared.soundController) shared.soundController->OnSphereStartMoving();
    shared.ui->HideTransitionScreen(hudFade);
    NoNetManager::SetCurrentLevel(currentLevel.Get());
}

OrientedPoint StateGameMode::StartSpawnPoint() const {
    // Two metres ahead along the start's own heading. The start already holds its turn, so the step ahead must not
    // carry it a second time.
    const OrientedPoint start = currentLevel->GetStartSpawnPoint(Space::Self);
    const OrientedPoint ahead = start.TransformOrientedPoint({Math::forward * spawnAheadOfStart, Math::identity});
    // The point was worked out in the level's own space, so the level's placement in the world is
    // applied once, here.
    return currentLevel->TransformOrientedPoint(ahead);
}

// Makes the level and the record ready for a new run. The attempt number is left alone;
// ClearRunCounters sets that at entry.
void StateGameMode::Reset() {
    SharedGameplayData& record = Record();
    gameState = GameState::runNotStarted;
    shared.currentLevel = currentLevel;
    record.currentSpawnpointNumber = -1;
    record.currentSpawnpointDeaths = 0;
    record.runCollectedPhysicalCoins = 0;
    record.physicalCoinsCollectedOnLevel = 0;
    Wallet().ResetRun();
    currentLevel->SetActiveCollectables(true);
    currentLevel->SetActiveCollectableKeys(false);
    RestartLevel();
}

// Puts the course and the ball back to the start. It zeroes only the coin sum on the HUD; the
// counters in the record are cleared by Reset, so calling this alone would let the two differ.
void StateGameMode::RestartLevel() {
    currentLevel->SetEnablePhysics(true);
    currentLevel->ResetLevel();
    currentLevel->StartLevel();
    if (ball) ball->WaitAt(StartSpawnPoint(), cameraBackOnRespawn);
    hud.SetLevelCoins(0, false);
}

// Hands the ball to the player. With startsTimerAtStart the run begins here; without it the run
// waits for the first steering, in Gameplay_OnSphereStart.
void StateGameMode::StartStep() {
    sphereStarted = false;
    if (ball) {
        ball->Activate();
        ball->SetInteractable(true);
    }
    if (rules.startsTimerAtStart) {
        if (shared.soundController) shared.soundController->OnSphereStartMoving();
        // A restart goes straight to the game camera; from the menu the camera keeps the mode it
        // already has.
        if (runStartSource == RunStartSource::RestartPause || runStartSource == RunStartSource::RestartFinish) {
            if (ball) ball->SetCameraMode(CameraMode::game);
        }
        // Keeps a run that is already in progress from being started a second time in the wallet.
        if (gameState != GameState::runInProgress) StartRun();
    }
    GameEvents::Fire_OnLevelStart(rules.gameType);
}

void StateGameMode::Gameplay_OnSphereStart() {
    sphereStarted = true;
    if (shared.soundController) shared.soundController->OnSphereStartMoving();
    if (ball) ball->SetCameraMode(CameraMode::game);
    // The first steering after a revive takes the suspended run up again. This must come before
    // the check below, which would otherwise see a run not in progress and start a new one.
    if (gameState == GameState::runSuspended) {
        gameState = GameState::runInProgress;
        Wallet().PauseRun(false);
    }
    if (!rules.startsTimerAtStart && gameState != GameState::runInProgress) StartRun();
}

// The run is not in progress when this returns from a wallet that answers later: gameState changes
// only in StartRunContinue, which the wallet calls back.
void StateGameMode::StartRun() {
    Wallet().StartRun({*this, [this] { StartRunContinue(); }});
}

void StateGameMode::StartRunContinue() {
    if (shared.soundController) shared.soundController->OnSphereStartMoving();
    gameState = GameState::runInProgress;
    Record().currentSpawnpointNumber = 0;
    if (!rules.reportsStartAtEntry && shared.eventAnalytics)
        shared.eventAnalytics->LogLevelStart(rules.gameType, currentLevelID);
}

// RunRule is called only with both a level and a ball, so the rule and its overrides may use them
// unchecked.
void StateGameMode::Update() {
    StateGameBase::Update();
    if (currentLevel && ball) RunRule();
}

void StateGameMode::RunRule() {
    if (gameState == GameState::runFinished) return;
    // A ball behind the start reads as 0 and one past the finish as 1. After the finish the last
    // value stays.
    currentLevelProgress01 = std::clamp(currentLevel->GetStartToFinishProgress(ball->Position()), 0.0f, 1.0f);
    hud.SetProgress(currentLevelProgress01);
}

void StateGameMode::ShowLevelProgressBar(bool state) {
    LevelProgressDisplay& progress = *shared.ui->levelProgressDisplay;
    if (!state) return progress.Hide(false);
    shared.ui->levelProgressDisplayTabs->Hide(true);
    progress.Show(false);
    progress.ResetProgress();
    progress.SetLabel("", Color::white);
}

// The same measure as RunRule's, sent to the interface's bar instead of the HUD, so
// ShowLevelProgressBar should have shown and reset that bar first.
void StateGameMode::FollowOnLevelProgressBar() {
    if (gameState == GameState::runFinished) return;
    currentLevelProgress01 = std::clamp(currentLevel->GetStartToFinishProgress(ball->Position()), 0.0f, 1.0f);
    shared.ui->levelProgressDisplay->SetProgress(currentLevelProgress01);
}

// The level decides from the collider what was collected. Every type goes to the sound controller,
// but only a coin reaches the counters and the coin event.
void StateGameMode::Gameplay_OnCollectableReached(Engine::Collider& collider) {
    if (!currentLevel) return;
    const CollectableTypes type =
        currentLevel->CollectCollectable(&collider, ball ? ball->GameCamera() : nullptr, ball ? ball->View() : nullptr);
    if (shared.soundController) shared.soundController->OnCollectable(type);
    if (type != CollectableTypes::coin) return;
    OnCoin(collider.GetTransform().Position());
    GameEvents::Fire_OnCoinReached(rules.gameType);
}

void StateGameMode::Gameplay_OnSpawnpointReached(Engine::Collider& collider) {
    // Without a connection no checkpoint counts, whichever level it belongs to.
    if (!NoNetManager::SpawnpointsActive()) return NoNetManager::ShowSpawnpointWarning(shared);
    if (!currentLevel || !currentLevel->HaveSpawnpoint(&collider)) return;
    SharedGameplayData& record = Record();
    currentLevel->SetSpawnpointActivated(&collider, true);
    if (shared.soundController) shared.soundController->OnSpawnPoint();
    record.currentSpawnpointNumber = currentLevel->GetSpawnpointNumber(&collider);
    hud.Notify(Localization::Get(&Localization::txtCheckpoint, "CHECKPOINT"));
    const OrientedPoint respawn = currentLevel->GetSpawnpoint(&collider, Space::World);
    if (ball) ball->SetSpawnPoint(respawn);
    // Deaths are counted per checkpoint, so a newly reached one starts again from zero.
    record.currentSpawnpointDeaths = 0;
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium);
    GameEvents::Fire_OnSpawnpointReached(rules.gameType, record.currentSpawnpointNumber, collider);
    // At Halloween a cloud of bats marks the place the ball will come back to.
    if (SeasonDetails::IsHalloween())
        if (const Engine::Ref<Engine::SceneObject> bats = ResourceHandler::LoadParticleBatsCloud())
            bats->GetTransform().SetPosition(respawn.position);
}

// The counters hold coins by their worth, and only the HUD turns them into a reward. If a coin is
// worth 2 and perCoinReward were 5, the first coin would raise both counters to 2 and show 10.
void StateGameMode::OnCoin(const Vector3& position) {
    SharedGameplayData& record = Record();
    record.runCollectedPhysicalCoins += CoinWorth();
    record.physicalCoinsCollectedOnLevel += CoinWorth();
    hud.SetLevelCoins(record.runCollectedPhysicalCoins * EconomySettings::perCoinReward, true);
    ShowCoinTaken(position);
}

// Gives only the feedback for a coin and changes no counter; those belong to OnCoin.
void StateGameMode::ShowCoinTaken(const Vector3& position) {
    hud.Notify(fmt::format("+{}", CoinWorth() * EconomySettings::perCoinReward));
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium);
    const Engine::Ref<Engine::Camera> camera = ball ? ball->GameCamera() : nullptr;
    // A coin that counts twice sparkles as the clover does.
    ResourceHandler::ShowPickupSparkle(camera ? &camera->GetTransform() : nullptr, position, coinSparkleScale,
                                       CoinWorth() > 1);
}

void StateGameMode::Gameplay_OnSphereDeath() {
    // A ball that was revived, or respawned into a suspended run, waits for its first steering; a fall before it is
    // still a fall of the run, and the mode's own rule takes it.
    const bool suspended = gameState == GameState::runSuspended && !waitingForRevive;
    // While the revive screen is up, or once the run has finished or the mode is being left, a
    // fall only switches the ball off. This keeps a second fall from offering a second revive.
    if (gameState != GameState::runNotStarted && gameState != GameState::runInProgress && !suspended) {
        if (ball) ball->Deactivate();
        return;
    }
    FallRule();
}

void StateGameMode::FallRule() {
    if (rules.revives) return OfferRevive();
    // Counted here because RespawnAfterFall does not touch respawns; on the revive path
    // OnRewardedSuccess_Revive counts it.
    Record().respawns += 1;
    RespawnAfterFall(0);
}

// Puts the ball back without touching gameState, so a run in progress simply goes on. The death is
// added before the report, which therefore includes this fall; with countsDeath false the report
// carries the old number.
void StateGameMode::RespawnAfterFall(int levelPercent, bool countsDeath) {
    SharedGameplayData& record = Record();
    if (shared.soundController) shared.soundController->OnSphereDeath();
    if (countsDeath) record.currentSpawnpointDeaths += 1;
    sphereStarted = false;
    if (ball) ball->Respawn(cameraBackOnRespawn);
    GameEvents::Fire_OnFall(rules.gameType);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogLevelFall(rules.gameType, currentLevelID, levelPercent,
                                            EventAnalyticsController::SpawnpointNumber(record.currentSpawnpointNumber),
                                            record.currentSpawnpointDeaths);
    }
}

// The run is marked as suspended and waiting before anything else happens, so a further fall is
// ignored by Gameplay_OnSphereDeath. Unlike RespawnAfterFall, this reports the fall without
// raising the checkpoint's death count.
void StateGameMode::OfferRevive() {
    gameState = GameState::runSuspended;
    waitingForRevive = true;
    Pause(true);
    IdleInterstitialManager::SetActive(false, IdleInterstitialManager::Source::unknown);
    OnReviveOffered();
    ShowReviveScreen(true);
    GameEvents::Fire_OnFall(rules.gameType);
    const SharedGameplayData& record = Record();
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogLevelFall(rules.gameType, currentLevelID, record.levelProgressPercent,
                                            EventAnalyticsController::SpawnpointNumber(record.currentSpawnpointNumber),
                                            record.currentSpawnpointDeaths);
    }
}

void StateGameMode::ShowReviveScreen(bool state) {
    ScreenRevive& screen = *shared.ui->screenRevive;
    if (!state) {
        // The actions are cleared even when the screen is not up, so Exit can call this in any
        // state and no button keeps a call into this mode.
        screen.SetActions({}, {});
        if (screen.isVisible) screen.Hide(false);
        return;
    }
    screen.SetActions({*this, [this] { ScreenRevive_OnRevive(); }}, {*this, [this] { ScreenRevive_OnContinue(); }});
    screen.Show(false);
}

// The shared ticket call comes before the count is read for the interface. The ball comes back
// only when the interface calls OnRewardedSuccess_Revive.
void StateGameMode::ScreenRevive_OnRevive() {
    currentAdPlacement = Telvane::AdPlacement::Revive;
    shared.ConsumeRVTicket(Telvane::AdPlacement::Revive);
    Record().adsSkippedRV.push_back(Telvane::AdPlacement::Revive);
    shared.ui->ConsumeRVTicket(Wallet().GetRVTickets(), {*this, [this] { OnRewardedSuccess_Revive(); }});
}

// gameState stays runSuspended: the wallet's run is taken up again by the first steering. Clearing
// waitingForRevive lets a fall before that steering count as a fall.
void StateGameMode::OnRewardedSuccess_Revive() {
    Record().respawns += 1;
    ShowReviveScreen(false);
    waitingForRevive = false;
    Pause(false);
    sphereStarted = false;
    if (ball) ball->Respawn(cameraBackOnRespawn);
}

void StateGameMode::ScreenRevive_OnContinue() {
    ShowReviveScreen(false);
    waitingForRevive = false;
    // The course stays as still behind the finish as it stood behind the revive: the finish's screens run on real
    // time, and going on from them lets the game's time run again.
    FinishGame(false);
}

void StateGameMode::FinishGate_OnGateEnter(FinishGate& gate) {
    // The event is shared by all finish gates, so entries into any other gate are dropped.
    if (currentFinishGate.Get() != &gate) return;
    gate.PlayFinishParticles();
    const OrientedPoint finish = currentLevel->GetPointFinish(Space::Self);
    // The resting place is half a metre up and 6 m along the finish's own z axis, worked out in
    // the level's space and turned into the world's below.
    const OrientedPoint rest = finish.TransformOrientedPoint({{0.0f, 0.5f, 6.0f}, Math::identity});
    if (ball) {
        ball->Stop(true, currentLevel->TransformOrientedPoint(rest));
        ball->SetCameraMode(CameraMode::gateFinish);
    }
    // The ball is stopped and the particles play in any state, but only a run in progress can
    // finish. FinishGame leaves that state, so entering the gate again does not finish twice.
    if (gameState != GameState::runInProgress) return;
    Record().currentSpawnpointNumber = spawnpointAtFinish;
    FinishAtGate();
}

// A declined revive calls FinishGame directly, so the level finish event is fired only for runs
// that reach the gate.
void StateGameMode::FinishAtGate() {
    FinishGame(true);
    GameEvents::Fire_OnLevelFinish(rules.gameType);
}

// The state changes first, which ends progress updates and falls. The playtime is added before
// ShowFinish, since the finish may quit at once.
void StateGameMode::FinishGame(bool completed) {
    gameState = GameState::runFinished;
    ShowModeHud(false);
    AddPlaytime();
    ShowFinish(completed);
}

void StateGameMode::AddPlaytime() {
    // Adds the time once per entry: the flag is set here and cleared in Enter. The timer is read
    // before it is stopped.
    if (std::exchange(playtimeAdded, true)) return;
    Record().playtimeNet += Math::RoundToInt(PlaytimeTimer().GetTime(0));
    PlaytimeTimer().StopTimer();
}

// Appends the countdown to the caller's sequence. At 0.5 s a word the long form shows 3, 2, 1 and
// GO! in 2 s and calls go after 1.5 s; the short form shows 1 and GO! in 1 s and calls go after
// 0.5 s.
void StateGameMode::LayCountdownWords(Engine::Tween& steps, bool longCountdown, float wordSeconds,
                                      std::function<void()> go) {
    // Only the pointer to the text is kept until the step runs, so the text must outlive the
    // sequence, as string literals do.
    const auto word = [this](const char* text) {
        return [this, text] {
            shared.ui->gameStartCountdown->SetText(text);
            UIPublicEvents::FireUIStarCountNo();
        };
    };
    const auto transition = [this](float value) { shared.ui->gameStartCountdown->SetTransition(value); };
    if (longCountdown) {
        steps.Call(word("3")).Progress(wordSeconds, Engine::Ease::InSine, transition);
        steps.Call(word("2")).Progress(wordSeconds, Engine::Ease::InSine, transition);
    }
    steps.Call(word("1")).Progress(wordSeconds, Engine::Ease::InSine, transition);
    // go runs as the last word appears, not after it has faded, so play is already under way while
    // GO! is on screen.
    steps
        .Call([this, go = std::move(go)] {
            go();
            shared.ui->gameStartCountdown->SetText(Localization::Get(&Localization::txtGo, "GO!"));
            UIPublicEvents::FireUIStarCountGo();
        })
        .Progress(wordSeconds, Engine::Ease::InSine, transition)
        .OnComplete([this] {
            shared.ui->gameStartCountdown->SetTransition(0.0f);
            shared.ui->gameStartCountdown->Object().SetActive(false);
        });
}

// Both tweens are killed, so a resume still waiting cannot start the countdown again. The widget
// is put away by hand, because a sequence stopped halfway has not reached the step that hides it.
void StateGameMode::StopCountdown() {
    countdownSequence.Kill();
    countdownResumeCall.Kill();
    GameStartCountdown& widget = *shared.ui->gameStartCountdown;
    widget.SetTransition(0.0f);
    widget.Object().SetActive(false);
}

void StateGameMode::PlayCountdown() {
    countdownSequence.Play();
}

// Rounds to a whole percent, so a progress of 0.426 gives 43. Without a level or a ball it is 0.
int StateGameMode::ProgressPercent() const {
    return currentLevel && ball ? Math::RoundToInt(currentLevel->GetStartToFinishProgress(ball->Position()) * 100.0f)
                                : 0;
}

void StateGameMode::ShowFinish(bool /*completed*/) {
    // No mode of the game comes here: each shows a finish of its own, or ends its run on a way of its own (the goal
    // match, the ghost race's gate, the roulette, the tournament's platform, practice's gate). A mode without a
    // finish screen would go back at once.
    OnFinishContinue();
}

void StateGameMode::OnFinishContinue() {
    // Time may still stand still here, as it does after a declined revive, so it is set running
    // before the way back begins.
    TelvaneX::TimeUtils::SetTimeScale(1.0f);
    Quit();
}

void StateGameMode::ShowModeHud(bool state) {
    UI& ui = *shared.ui;
    if (state) {
        ui.buttonGamePause->Show(false);
        ui.levelProgressDisplayTabs->Show(false);
    } else {
        // Hides more than the other branch shows: a mode may have put up the coins or the exit
        // button itself, and both must be gone after the finish and the exit.
        ui.buttonGamePause->Hide(false);
        ui.levelProgressDisplayTabs->Hide(false);
        ui.levelCoinsDisplay->Hide(false);
        ui.buttonGameExit->Hide(false);
    }
}

void StateGameMode::Quit() {
    StateGameBase::Quit();
    gameState = GameState::preparing;
    ReturnToSavedRun();
}

// mustResume does not change where the way back leads. It only decides whether finding no run to
// resume is logged as an error before the menu opens.
void StateGameMode::ReturnToSavedRun(bool mustResume) {
    gameState = GameState::preparing;
    resumeRequired = mustResume;
    shared.ui->ShowTransitionScreen(quitFade, {*this, [this] { OnQuitTransitionShown(); }}, false);
}

// Runs once the transition screen covers the view, so the player does not see the level vanish.
// The state changes only after the levels of the saved run have answered.
void StateGameMode::OnQuitTransitionShown() {
    ReleaseLevel();
    Levels().LoadLevels({*this, [this](bool loaded) { OnQuitLevelsLoaded(loaded); }});
}

void StateGameMode::ReleaseLevel() {
    // The loop goes over pointers to the members, so that clearing a gate empties the member and
    // not a copy.
    for (auto* gate : {&currentStartGate, &currentFinishGate}) {
        ResourceHandler::ReleaseFinishGate(gate->Get());
        *gate = nullptr;
    }
    if (currentLevel) currentLevel->Destroy();
    currentLevel = nullptr;
    currentCompositeLevel = nullptr;
}

void StateGameMode::OnQuitLevelsLoaded(bool /*loaded*/) {
    // Whether the levels loaded is not looked at; TryResumeGame alone decides between the run and
    // the menu.
    if (shared.TryResumeGame()) {
        // The finish left the balance and the keys up for home; the run that goes on shows its own.
        shared.ui->displayCoins->Hide(true);
        shared.ui->displayKeys->Hide(true);
        shared.ui->HideTransitionScreen(quitFade);
        stateMachine.ChangeState<StateGame>();
        return;
    }
    // Without the run it came from there is nowhere else to go but home.
    if (resumeRequired) Engine::Log::Error("Cannot resume game!");
    stateMachine.ChangeState<StateMenu>();
}

void StateGameMode::Level_OnSoundEmitterCreated(Engine::Ref<SoundEmitter> emitter) {
    if (shared.soundController) shared.soundController->OnSoundEmitterCreated(emitter);
}

// Takes the mode off the shared interface and the ball, which both live on. The level is not
// released here; on the way back ReleaseLevel has already done that.
void StateGameMode::Exit() {
    SetActiveListeners(false);
    Wallet().Save(false);
    ShowModeHud(false);
    ShowReviveScreen(false);
    if (ball) ball->Deactivate();
    NoNetManager::SetCurrentLevel(nullptr);
    StateGameBase::Exit();
}

void StateGameMode::PauseContinue(bool state) {
    StateGameBase::PauseContinue(state);
    // The level may already have been released or never built, hence the check.
    if (currentLevel) currentLevel->Pause(state);
}

void StateGameMode::GameUI_OnPause() {
    if (shared.soundController) shared.soundController->OnPause();
    shared.ui->buttonGamePause->Hide(true);
    // Brought up to date before the screen is shown, so the toggles match the current volumes.
    RefreshPauseToggles();
    shared.ui->screenPause->Show(false);
    Pause(true);
}

void StateGameMode::GameUI_OnExit() {
    TelvaneX::TimeUtils::SetTimeScale(1.0f);
    Quit();
}

void StateGameMode::ScreenPause_OnResume() {
    shared.ui->buttonGamePause->Show(false);
    shared.ui->screenPause->Hide(false);
    if (shared.soundController) shared.soundController->OnResume();
    Pause(false);
}

void StateGameMode::ScreenPause_OnMusic() {
    if (SoundController* sound = shared.soundController.Get())
        sound->SetMusicVolume(sound->MusicVolume() > audible ? 0.0f : 1.0f);
    RefreshPauseToggles();
}

void StateGameMode::ScreenPause_OnSound() {
    if (SoundController* sound = shared.soundController.Get())
        sound->SetSoundVolume(sound->SoundVolume() > audible ? 0.0f : 1.0f);
    RefreshPauseToggles();
}

void StateGameMode::RefreshPauseToggles() {
    const SoundController* sound = shared.soundController.Get();
    // Without a sound controller both toggles show as on.
    shared.ui->screenPause->SetToggles(!sound || sound->MusicVolume() > audible,
                                       !sound || sound->SoundVolume() > audible);
}

// Changes only what is on screen; unlike GameUI_OnPause it does not pause the game.
void StateGameMode::ShowPauseScreen(bool state) {
    if (state) RefreshPauseToggles();
    state ? shared.ui->buttonGamePause->Hide(true) : shared.ui->buttonGamePause->Show(true);
    shared.ui->screenPause->Show(state, true);
}

bool StateGameMode::IsPauseScreenVisible() const {
    return shared.ui->screenPause->isVisible;
}

// Must be called in pairs: the ball is kept between entries, so handlers left on it would still be
// there when the next entry adds them again.
void StateGameMode::SetActiveListeners(bool active) {
    StateGameBase::SetActiveListeners(active);
    UI& ui = *shared.ui;
    if (active) {
        FinishGate::OnGateEnter.Add(*this, &StateGameMode::FinishGate_OnGateEnter);
        ui.buttonGamePause->SetAction({*this, [this] { GameUI_OnPause(); }});
        if (rules.exitButtonQuits) ui.buttonGameExit->SetAction({*this, [this] { GameUI_OnExit(); }});
        Engine::Action<> quit;
        // Without this rule the quit slot stays empty, and a mode that wants another way out has
        // to set its own action.
        if (rules.pauseQuits) quit = {*this, [this] { Quit(); }};
        ui.screenPause->SetActions({*this, [this] { ScreenPause_OnResume(); }}, std::move(quit),
                                   {*this, [this] { ScreenPause_OnMusic(); }},
                                   {*this, [this] { ScreenPause_OnSound(); }}, {});
    } else {
        FinishGate::OnGateEnter.Remove(*this, &StateGameMode::FinishGate_OnGateEnter);
        ui.buttonGamePause->SetAction({});
        ui.buttonGameExit->SetAction({});
        ui.screenPause->SetActions({}, {}, {}, {}, {});
    }
    // The interface is wired above this check, so pause and exit work even without a ball.
    if (!ball) return;
    if (active) {
        ball->OnSphereStart.Add(*this, &StateGameMode::Gameplay_OnSphereStart);
        ball->OnSphereDeath.Add(*this, &StateGameMode::Gameplay_OnSphereDeath);
        ball->OnCollectableReached.Add(*this, &StateGameMode::Gameplay_OnCollectableReached);
        ball->OnSpawnpointReached.Add(*this, &StateGameMode::Gameplay_OnSpawnpointReached);
    } else {
        for (auto* event : {&ball->OnSphereStart, &ball->OnSphereDeath}) event->RemoveAll(*this);
        ball->OnCollectableReached.RemoveAll(*this);
        ball->OnSpawnpointReached.RemoveAll(*this);
    }
}

}  // namespace Vessa
