/*
 * Runs the practice mode: it loads a window of levels through the practice level manager, plays
 * the current one and rolls the ball on into the next. Loading is asynchronous, so control passes
 * from Enter to Levels_OnLoaded, then from a crossed gate to ContinueFinish, AdvanceLevel,
 * OnFinishLevelsLoaded and StartNextLevel, which closes the loop. Each level after the first gets
 * a new gameplay record in the shared data, and currentLevelID keeps naming the finished level
 * until StartNextLevel replaces it. Leaving goes through Quit, which reports the record before the
 * base class takes over.
 */
#include "flow/modes/StateGamePractice.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/finish/ScreenFinish.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/run/InGameDisplayPractice.h"
#include "flow/run/LevelProgressDisplayTabs.h"
#include "flow/run/RunBall.h"
#include "flow/run/RunIds.h"
#include "flow/run/ScreenPause.h"
#include "foundation/game/GameConfig.h"
#include "foundation/session/SessionManager.h"
#include "foundation/time/TimeUtils.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/PracticeLevelManager.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/sound/SoundController.h"
#include "gameplay/sound/SphereSoundController.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/StarsDisplay.h"

namespace Vessa {
namespace {

using EV = EventVocabulary;

constexpr std::string_view feature = "Practice";
constexpr std::string_view finishScreenName = "FinishPracticeScreen";
constexpr float startPush = 250.0f;
constexpr float hudFade = 0.5f;
constexpr float respawnCameraBack = 5.0f;
// Written to the record when the gate is crossed, so the events sent at the end carry 100 in place
// of the last spawnpoint touched.
constexpr int spawnpointAtFinish = 100;
const Vector3 finishStop{0.0f, 0.5f, 8.0f};  // m up and ahead of the level's finish point
const Color labelColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

}  // namespace

StateGamePractice::StateGamePractice(TelvaneX::StateMachine& stateMachine, SharedData& shared)
    : StateGameMode(stateMachine, shared, GameType::Practice) {}

// Dereferences without a check. Enter tests the pointer before the first use and ReleaseLevel
// tests it again, because Enter can leave the mode with no manager at all.
PracticeLevelManager& StateGamePractice::Manager() const {
    return *shared.practiceLevelManager;
}

void StateGamePractice::ClearRunCounters() {
    // The attempt is not counted in practice.
    buttonGameExitPressed = false;
    // Both coin counters go back to zero while the attempt number keeps its value. Clearing the
    // exit latch above matters as much: if it stayed set, GameUI_OnExit would ignore the button.
    SharedGameplayData& record = Record();
    record.runCollectedPhysicalCoins = 0;
    record.physicalCoinsCollectedOnLevel = 0;
}

// Calls StateGameBase::Enter and not the one of StateGameMode, so the ball, the record and the
// level are all set up here. A step added to StateGameMode::Enter does not reach practice by
// itself.
void StateGamePractice::Enter() {
    StateGameBase::Enter();
    Telvane::SessionManager::Instance()->SetSessionStatus(Telvane::GameSessionStatus::LevelPlay);
    if (!ball) ball = MakeRunBall(shared);
    SharedGameplayData& record = Record();
    record.gameType = GameType::Practice;
    waitingForRevive = false;
    gameState = GameState::runNotStarted;
    runStartSource = RunStartSource::Menu;
    // No spawnpoint has been reached yet, and -1 stands for that. StartNextLevel gives its new
    // record the same two start values, so the two places must change together.
    record.currentSpawnpointNumber = -1;
    record.currentSpawnpointDeaths = 0;
    ClearRunCounters();
    if (ball) {
        ball->SetSpeedAndHandling(GameConfig::TOPSPEED_MAX, GameConfig::HANDLING_MAX);
        ball->SetCameraMode(CameraMode::gameStart);
    }
    UI& ui = *shared.ui;
    ui.levelCoinsDisplay->Hide(true);
    ui.displayKeys->Hide(true);
    ui.SetActiveDisplayRVTickets(false, -1, true);
    ui.buttonGamePause->Hide(true);

    currentLevelID = Wallet().GetLastPracticeLevel();
    currentLevel = nullptr;
    // The levels of the ordinary manager go before the practice window is asked for, so the two
    // sets are not loaded side by side.
    Levels().UnloadAllLevels();
    if (!shared.practiceLevelManager) {
        Engine::Log::Error("Practice: there is no practice level manager");
        return ReturnToSavedRun();
    }
    // The id has to be in place before LoadLevels, since the call itself names no level. The
    // result comes back through Levels_OnLoaded, and currentLevel stays null until then.
    Manager().SetCurrentLevelID(currentLevelID);
    Manager().debugCurrentLevels = "StateGamePractice.Enter";
    Manager().LoadLevels({*this, [this](bool loaded) { Levels_OnLoaded(loaded); }});
    ShowBanner(false);
}

// Whether play can start is decided by CurrentLevel, not by the flag: false with a current level
// is only a warning, while no current level ends the mode whatever the flag says.
void StateGamePractice::Levels_OnLoaded(bool loaded) {
    currentLevel = Manager().CurrentLevel();
    if (!currentLevel) {
        // Nothing to play: home, as from the exit.
        Engine::Log::Error("Practice: the practice level {} could not be loaded", currentLevelID);
        return ReturnToSavedRun();
    }
    // A level further on that did not come is asked for again as the window moves; this one can be played.
    if (!loaded) Engine::Log::Warning("Practice: the levels after {} are not all loaded", currentLevel->id);
    // From here on the id is that of the level really in hand, not the one read from the wallet.
    // The HUD, the record and the events all use it, so it is set before any of them.
    currentLevelID = currentLevel->id;
    Record().levelID = currentLevelID;
    shared.SetUpEnvironment();
    SetActiveListeners(true);
    CloseGateBehind();
    Reset();
    StartStep();
    if (ball) ball->PushForward(startPush);
    ShowPracticeHud();
    shared.ui->HideTransitionScreen(hudFade);
    ReportLevelStart();
}

// Shuts the gate of the level before the current one. There may be no such gate, and then nothing
// happens.
void StateGamePractice::CloseGateBehind() {
    if (const Engine::Ref<FinishGate> behind = Manager().PreviousGate()) behind->SetOpenBarrier(0.0f);
}

void StateGamePractice::ShowPracticeHud() {
    UI& ui = *shared.ui;
    ui.inGameDisplayPractice->Show(false);
    ui.inGameDisplayPractice->SetProgress(currentLevelID);
    // Level 1 has no way out by button; from level 2 it appears. FinishGate_OnGateEnter hides the
    // button, and this call at the start of the next level brings it back.
    if (currentLevelID > 1) ui.buttonGameExitPractice->Show(false);
    ShowBanner(false);
}

// Sends the level event from currentLevelID and the mode event from the record, so both must
// already describe the new level. That is why the two callers report last.
void StateGamePractice::ReportLevelStart() {
    if (!shared.eventAnalytics) return;
    shared.eventAnalytics->LogLevelStart(GameType::Practice, currentLevelID);
    shared.eventAnalytics->LogGameModeStart(Record());
}

void StateGamePractice::StartStep() {
    StateGameMode::StartStep();
    hud.Notify("GO!", labelColor);
    if (shared.soundController) shared.soundController->OnSphereStartMoving();
}

// Showing is left to ShowPracticeHud. Hiding also covers the progress tabs and the coins display,
// which that method does not show.
void StateGamePractice::ShowModeHud(bool state) {
    if (state) return ShowPracticeHud();
    UI& ui = *shared.ui;
    ui.buttonGameExitPractice->Hide(false);
    ui.inGameDisplayPractice->Hide(false);
    ui.levelProgressDisplayTabs->Hide(false);
    ui.levelCoinsDisplay->Hide(false);
}

void StateGamePractice::FallRule() {
    // The ball is back at once, and the run waits for its next steering.
    gameState = GameState::runSuspended;
    SharedGameplayData& record = Record();
    if (shared.soundController) shared.soundController->OnSphereDeath();
    // Counted before the event below is sent, so the event includes this fall: the second fall at
    // one spawnpoint reports 2 deaths. The respawns counter runs over the whole record instead.
    record.currentSpawnpointDeaths += 1;
    record.respawns += 1;
    if (ball) ball->Respawn(respawnCameraBack);
    GameEvents::Fire_OnFall(GameType::Practice);
    // Stays false until StartNextLevel makes a new record, so one fall is enough for
    // LogLevelFinish to report the level as not clean.
    record.cleanRun = false;
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogLevelFall(GameType::Practice, currentLevelID, record.levelProgressPercent,
                                            EventAnalyticsController::SpawnpointNumber(record.currentSpawnpointNumber),
                                            record.currentSpawnpointDeaths);
    }
}

// The base handles the touch first and the record is read after it. The collider must belong to
// the current level, as other levels of the window can be loaded too.
void StateGamePractice::Gameplay_OnSpawnpointReached(Engine::Collider& collider) {
    StateGameMode::Gameplay_OnSpawnpointReached(collider);
    if (!currentLevel || !currentLevel->HaveSpawnpoint(&collider) || !shared.eventAnalytics) return;
    const SharedGameplayData& record = Record();
    // Time banked in the record plus time still running in the wallet, turned from milliseconds to
    // seconds: 12000 and 3000 give 15.
    shared.eventAnalytics->LogGameModeCheckpoints(record, (record.runTime + Wallet().GetRunTime()) / 1000);
}

void StateGamePractice::FinishGate_OnGateEnter(FinishGate& gate) {
    // Several levels can be loaded at once, each with its gate. Only the gate the manager holds as
    // current counts.
    if (Manager().CurrentFinishGate().Get() != &gate || !currentLevel) return;
    gate.PlayFinishParticles();
    const OrientedPoint finish = currentLevel->GetPointFinish(Space::Self);
    // The offset is applied in the finish point's own frame, inside the level's space, and only
    // then taken to the world by the level. The resting place therefore turns and moves with the
    // level.
    const OrientedPoint rest = finish.TransformOrientedPoint({finishStop, Math::identity});
    if (ball) {
        ball->Stop(true, currentLevel->TransformOrientedPoint(rest));
        ball->SetCameraMode(CameraMode::gateFinish);
    }
    hud.Notify("YEAH!", labelColor);
    // The particles, the stop and the message come with each crossing; what follows needs a
    // running run. As the state becomes runFinished just below, a second touch of the gate cannot
    // count the level twice.
    if (gameState != GameState::runInProgress) return;

    SharedGameplayData& record = Record();
    record.currentSpawnpointNumber = spawnpointAtFinish;
    gameState = GameState::runFinished;
    shared.ui->buttonGameExitPractice->Hide(false);
    // The running time is banked before ResetRun clears the run in the wallet. In the other order
    // the finish events would lose it.
    record.runTime += Wallet().GetRunTime();
    Wallet().ResetRun();
    if (ball) ball->SetInteractable(false);
    SphereSoundController::pitchScale() = 1.0f;
    if (shared.soundController) shared.soundController->OnFinishReached();
    GameEvents::Fire_OnLevelFinish(GameType::Practice);
    // Moves the stored practice progress on, which Enter reads through GetLastPracticeLevel. The
    // local currentLevelID is left as it is, because ContinueFinish still decides and reports by
    // the finished level.
    Wallet().AddPracticeLevel();
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogGameModeEnd(record, EV::GameResult::won);
        shared.eventAnalytics->LogLevelFinish(GameType::Practice, record.levelID, record.runTime, record.cleanRun);
        shared.eventAnalytics->LogGameplayEnd(record, EV::GETrigger::finish);
    }
    Engine::DelayedCall(*this, continueDelay, [this] { ContinueFinish(); });
}

// The screen needs both conditions. Level 2 finished with campaign level 4 as the last unlocked
// shows it; with level 5 unlocked, or after practice level 1, play goes on without asking.
void StateGamePractice::ContinueFinish() {
    const bool offersToStop =
        currentLevelID >= finishScreenFromLevel && Wallet().GetLastUnlockedLevel() <= finishScreenUntilUnlocked;
    if (!offersToStop) {
        if (shared.eventAnalytics)
            shared.eventAnalytics->LogGameFeature(feature, "AutoContinuePractice", {}, {}, {}, currentLevelID, 0.0f);
        return AdvanceLevel();
    }
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogGameFeature(feature, "ShowFinishScreen", finishScreenName, {}, {}, currentLevelID,
                                              0.0f);
    }
    UI& ui = *shared.ui;
    ui.buttonGameExitPractice->Hide(false);
    ui.inGameDisplayPractice->Hide(false);
    ScreenFinish& screen = *ui.screenFinishPractice;
    screen.SetActions({*this, [this] { ScreenFinish_OnClaim(); }}, {*this, [this] { ScreenFinish_OnContinue(); }}, {});
    screen.Show(false);
    // Practice pays nothing: the screen tells the level done, and offers to stop or to go on.
    screen.SetPlainDetails("PRACTICE LEVEL", currentLevelID, "HOME", "KEEP PRACTISING");
}

void StateGamePractice::ScreenFinish_OnClaim() {
    ScreenFinish& screen = *shared.ui->screenFinishPractice;
    // The actions are emptied before the screen starts to hide, so another press on it has nothing
    // left to call. ScreenFinish_OnContinue does the same.
    screen.SetActions({}, {}, {});
    screen.Hide(false);
    if (shared.eventAnalytics)
        shared.eventAnalytics->LogGameFeature(feature, "FinishPractice", finishScreenName, {}, {}, currentLevelID,
                                              0.0f);
    Quit();
}

void StateGamePractice::ScreenFinish_OnContinue() {
    ScreenFinish& screen = *shared.ui->screenFinishPractice;
    screen.SetActions({}, {}, {});
    screen.Hide(false);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogGameFeature(feature, "ContinuePractice", finishScreenName, {}, {}, currentLevelID,
                                              0.0f);
    }
    AdvanceLevel();
}

// The window must move before the load, which then asks for what the new position lacks. The
// callback differs from the one in Enter because the ball is already in play and must not be
// reset.
void StateGamePractice::AdvanceLevel() {
    Manager().AdvanceCurrentLevel();
    Manager().LoadLevels({*this, [this](bool loaded) { OnFinishLevelsLoaded(loaded); }});
}

void StateGamePractice::OnFinishLevelsLoaded(bool loaded) {
    // Without a next level the mode ends through Quit, so the record is still closed and reported.
    if (!Manager().CurrentLevel()) {
        Engine::Log::Error("Practice: the practice levels after {} could not be loaded", currentLevelID);
        return Quit();
    }
    if (!loaded) Engine::Log::Warning("Practice: the levels after {} are not all loaded", Manager().CurrentLevel()->id);
    Engine::DelayedCall(*this, nextLevelDelay, [this] { StartNextLevel(); });
}

void StateGamePractice::StartNextLevel() {
    // One record for one level: counters, clean flag and run time start afresh here, and the
    // finished record is no longer touched.
    auto fresh = std::make_shared<SharedGameplayData>();
    fresh->gameplayID = RunIds::NewGameplayID();
    fresh->startTime = TelvaneX::TimeUtils::CurrentTime();
    fresh->gameType = GameType::Practice;
    // Put in place before the HUD, the start step and the report, which work on the shared record
    // and would otherwise still meet that of the last level.
    shared.currGameplayData = fresh;
    currentLevel = Manager().CurrentLevel();
    currentLevelID = currentLevel->id;
    fresh->levelID = currentLevelID;
    CloseGateBehind();

    // As a reset, but the ball is left rolling out of the last level: only where it comes back after a fall moves on.
    gameState = GameState::runNotStarted;
    shared.currentLevel = currentLevel;
    fresh->currentSpawnpointNumber = -1;
    fresh->currentSpawnpointDeaths = 0;
    Wallet().ResetRun();
    currentLevel->SetActiveCollectables(true);
    currentLevel->SetActiveCollectableKeys(false);
    currentLevel->SetEnablePhysics(true);
    currentLevel->ResetLevel();
    currentLevel->StartLevel();
    if (ball) {
        // Out of play and back in by the start step, so that the next steering is a first touch again: it starts
        // the new level's run and brings the chase camera back. The ball is not put back to the start.
        ball->Deactivate();
        ball->SetCameraMode(CameraMode::gameContinue);
        ball->SetInteractable(false);
        ball->SetSpawnPoint(StartSpawnPoint());
    }
    ShowPracticeHud();
    StartStep();
    // On along the new level's own forward, whichever way the ball was heading as it left the last one.
    if (ball) ball->PushForward(currentLevel->WorldPose().rotation * Math::forward, startPush);
    ReportLevelStart();
}

void StateGamePractice::SetActiveListeners(bool active) {
    // The base sets its listeners first and practice then overrides some of them. Called last, it
    // could put back the pause button's action and the coin handler removed below.
    StateGameMode::SetActiveListeners(active);
    UI& ui = *shared.ui;
    // Practice has no pause button: only leaving the app pauses it.
    ui.buttonGamePause->SetAction({});
    // Only resume: practice is left by its own exit button.
    ui.screenPause->SetActions(
        active ? Engine::Action<>{*this, [this] { ScreenPause_OnResume(); }} : Engine::Action<>{}, {}, {}, {}, {});
    ui.buttonGameExitPractice->SetAction(active ? Engine::Action<>{*this, [this] { GameUI_OnExit(); }}
                                                : Engine::Action<>{});
    // Done for active and inactive alike: collected coins have no effect on a practice run.
    if (ball) ball->OnCollectableReached.RemoveAll(*this);
}

void StateGamePractice::ShowPauseScreen(bool state) {
    if (state) RefreshPauseToggles();
    shared.ui->buttonGamePause->Hide(true);
    shared.ui->screenPause->Show(state, true);
}

void StateGamePractice::ScreenPause_OnResume() {
    shared.ui->screenPause->Hide(false);
    if (shared.soundController) shared.soundController->OnResume();
    Pause(false);
}

void StateGamePractice::GameUI_OnExit() {
    // Takes only the first press. The exchange sets the latch and returns its old value, so a
    // second press before the mode is gone would not report the exit twice.
    if (std::exchange(buttonGameExitPressed, true)) return;
    Quit();
}

// Shared way out for the exit button, the finish screen's home button and a failed load. The time
// still running is added first, since both events read it from the record.
void StateGamePractice::Quit() {
    SharedGameplayData& record = Record();
    record.runTime += Wallet().GetRunTime();
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogGameModeEnd(record, EV::GameResult::exit);
        shared.eventAnalytics->LogGameplayEnd(record, EV::GETrigger::level_exit);
    }
    // The time scale is global, so it is put back to normal before the next state takes over.
    TelvaneX::TimeUtils::SetTimeScale(1.0f);
    StateGameMode::Quit();
}

void StateGamePractice::ReleaseLevel() {
    // The window of practice levels goes; its levels and gates are its own.
    if (shared.practiceLevelManager) Manager().UnloadAllLevels();
    currentLevel = nullptr;
}

void StateGamePractice::Exit() {
    UI& ui = *shared.ui;
    // The mode can end while the finish screen is up. Its actions call into this state, so they
    // are dropped before the base Exit.
    if (ui.screenFinishPractice->isVisible) ui.screenFinishPractice->Hide(false);
    ui.screenFinishPractice->SetActions({}, {}, {});
    StateGameMode::Exit();
}

}  // namespace Vessa
