/*
 * Plays one normal level, from placing the ball to handing over to StateMenu. Enter fills the
 * shared record, prepares the helpers, attaches the listeners and starts the ball; when the ball
 * reports its start, the wallet is asked to start the run. Update publishes progress until the
 * current finish gate ends the run, after which the finish screen's callback advances and loads
 * the levels. The helpers take the ball's events from the listeners set here, and gameState
 * decides which of those steps may still happen.
 */
#include "flow/run/StateGame.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/finish/MediatorGameFinish.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/rewards/UISlotMachine.h"
#include "flow/run/ButtonSkip.h"
#include "flow/run/NoNetManager.h"
#include "flow/run/RunBall.h"
#include "flow/run/UISkipDrone.h"
#include "foundation/game/GameConfig.h"
#include "foundation/math/ColorUtils.h"
#include "foundation/session/SessionManager.h"
#include "foundation/time/GameTimer.h"
#include "foundation/time/TimeUtils.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/opponents/GameRecordPlayer.h"
#include "gameplay/opponents/GameRecorder.h"
#include "gameplay/portals/EnvironmentPortal.h"
#include "gameplay/sound/SoundController.h"
#include "gameplay/sound/SphereSoundController.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "services/publisher/HalcynController.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

// Serves here only as a template argument for PreviousStateIs and ChangeState, so a declaration is
// enough.
class StateMenu;

namespace {
constexpr float startPush = 400.0f;            // m/s² for one step, so that the ball rolls off the start
constexpr float levelStartReportDelay = 0.1f;  // s
constexpr float levelStartNoticeDelay = 0.2f;  // s, before the publisher hears of it
constexpr float quitFadeSeconds = 0.3f;
constexpr float cameraBackOnEntry = 5.0f;  // m
constexpr float bonusLevelPitch = 1.2f;
}  // namespace

// The helpers are given *this while it is still being built, so their constructors may keep the
// reference but must not rely on members that are initialised after them.
StateGame::StateGame(TelvaneX::StateMachine& stateMachine, SharedData& shared)
    : StateGameBase(stateMachine, shared),
      hud(shared),
      lives(*this),
      checkpoints(*this),
      outOfBalls(*this),
      skip(*this),
      pickups(*this),
      pause(*this),
      clover(*this),
      rewardStops(*this),
      bonusPortal(*this),
      hardSection(*this) {}

float StateGame::SessionPlayTime() {
    return Telvane::SessionManager::Instance()->TotalPlayTime();
}

void StateGame::Enter() {
    StateGameBase::Enter();
    // Made on the first entry and kept for later ones, as Exit only deactivates it. The code below
    // tests for a null ball wherever it uses one.
    if (!ball) ball = MakeRunBall(shared);
    Telvane::SessionManager::Instance()->SetSessionStatus(Telvane::GameSessionStatus::LevelPlay);
    SharedGameplayData& record = Record();
    Economy& economy = Wallet();
    currentLevel = Levels().CurrentLevel();
    shared.currentLevel = currentLevel;
    NoNetManager::SetCurrentLevel(currentLevel.Get());
    // With no level the id is -1, and the entry stops further down, before SetActiveListeners and
    // the helpers' preparation.
    record.levelID = currentLevel ? currentLevel->GetId() : -1;
    record.gameType = GameType::Normal;
    // A runFinished left over from an earlier run would make Update return early and the progress
    // stand still.
    gameState = GameState::runNotStarted;
    currentLevelProgress01 = 0.0f;
    lastRespawnTime = SessionPlayTime();
    lastLoggedSpawnpoint = -1;
    record.currentSpawnpointNumber = 0;
    if (!currentLevel) {
        Engine::Log::Error("StateGame: the level manager has no current level");
        return;
    }
    // Compares the saved run with currentLevel, so it has to come after the null check above.
    const bool resumed = TakeUpSavedRun();
    // Fetched again because TakeUpSavedRun may have put a clone in place of the shared record;
    // writing through the earlier reference would then miss the run being played.
    SharedGameplayData& run = Record();
    // A run taken up again keeps what its first entry found: the portal that was taken is gone from the level now.
    if (!resumed) {
        run.livesBalanceOnEnter = economy.GetLives();
        run.livesBalanceOnLevelStart = economy.GetLives();
        run.physicalCoinsAvailableOnLevel = currentLevel->GetCollectablesCount(CollectableTypes::coin);
        run.bonusPortalExists = currentLevel->HasBonusLevelPortal();
        // Only a new run makes this call; a resumed one keeps the attempt number that came with
        // its record.
        run.attempt = economy.AddLastUnlockedLevel_Attempts();
    }

    // The gate the ball has come through closes behind it, so that the run cannot roll back into the level before.
    if (const Engine::Ref<FinishGate> behind = Levels().PreviousGate()) behind->SetOpenBarrier(0.0f);
    lives.CheckLives();
    shared.SetupCurrentLevelSpecialItems();
    pickups.Prepare();
    clover.Prepare();
    rewardStops.Prepare();
    season.Prepare(*currentLevel, false);
    // Attached before the ball is activated and pushed, so that the events this sets off are
    // heard.
    SetActiveListeners(true);
    hardSection.Setup();
    shared.SetupCurrentLevelDifficulty();
    shared.SetUpEnvironment();
    checkpoints.ResetSpawnpointSpheres();
    PrepareBall(resumed);
    skip.PrepareDroneElement();
    Start();
    // Comes after Start, which activates the ball. A resumed run gets no push, since its ball is
    // not waiting at the level's start.
    if (ball && !resumed) ball->PushForward(startPush);

    const bool fromMenu = stateMachine.PreviousStateIs<StateMenu>();
    ShowStartBanner(fromMenu);
    // The record taken up still holds the coins collected before the break, so the counter begins
    // at their worth and not at zero. ShowStartBanner has already called hud.ShowRun by this
    // point.
    if (resumed) hud.SetLevelCoins(run.runCollectedPhysicalCoins * EconomySettings::perCoinReward, false);
    if (shared.soundController) shared.soundController->OnSphereStartMoving();
    checkpoints.UpdateGameplayDataSpawnpoints();
    skip.RefreshButtons();
    checkpoints.StartFrameRateMeter(run.levelID);
    // The start is reported only for entries from the menu, so coming back from another state does
    // not report the same level again.
    if (fromMenu) Engine::DelayedCall(*this, levelStartReportDelay, [this] { LogLevelStart(); });
}

// Returns false when nothing is saved or the save belongs to another level, and the caller then
// sets up a new run. On success the shared record is replaced, so references taken from Record()
// before the call must not be used afterwards.
bool StateGame::TakeUpSavedRun() {
    const auto& saved = shared.resumeGameplayData;
    if (!saved || saved->resumeLevelID != currentLevel->GetId()) return false;
    // The run goes on with a clone, so the saved record itself stays in place.
    shared.currGameplayData = saved->CreateClone();
    Record().cleanRun = false;
    Record().currentSpawnpointNumber = saved->resumeSpawnpointNumber;
    // The count of deaths at this checkpoint starts again from zero, whatever the save held.
    Record().currentSpawnpointDeaths = 0;
    return true;
}

void StateGame::PrepareBall(bool resumed) {
    if (!ball) return;
    ball->SetSpeedAndHandling(GameConfig::TOPSPEED_MAX, GameConfig::HANDLING_MAX);
    ball->FollowCameraPaths(*currentLevel);
    // A new run's view glides slowly from where it was to the chase view, and takes the chase's pace at the first
    // steer.
    ball->SetCameraMode(CameraMode::gameStart);
    if (!resumed) {
        // The spawn point is set first here, because the Respawn that follows should use the
        // level's start.
        ball->SetSpawnPoint(currentLevel->GetStartSpawnPoint(Space::World));
        ball->Respawn(cameraBackOnEntry);
        return;
    }
    // The restore put the ball where the run was left, and the chase view starts again behind it there; the next fall
    // goes back to the last checkpoint reached.
    ball->SetCameraMode(CameraMode::game);
    // In contrast to a new run, Respawn comes before SetSpawnPoint, so the checkpoint chosen below
    // serves the next fall and not this entry.
    ball->Respawn(cameraBackOnEntry);
    const int checkpoint = Record().currentSpawnpointNumber;
    // Number 0 means that no checkpoint was reached and picks the level's start; number 3 asks the
    // level for spawnpoint 3.
    ball->SetSpawnPoint(checkpoint == 0 ? currentLevel->GetStartSpawnPoint(Space::World)
                                        : currentLevel->GetSpawnpointByNumber(checkpoint, Space::World));
}

void StateGame::ShowStartBanner(bool fromMenu) {
    const int levelID = Record().levelID;
    RunHud::LevelBadge badge = RunHud::LevelBadge::Normal;
    std::string text = "GO!";
    Color color = Color::white;
    // Bonus is tested before hard, so a level that counted as both would be shown as a bonus
    // level.
    if (EconomySettings::IsBonusLevel(levelID)) {
        badge = RunHud::LevelBadge::Bonus;
        text = "BONUS LEVEL";
        color = {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    } else if (EconomySettings::IsHardLevel(levelID)) {
        badge = RunHud::LevelBadge::Hard;
        // From home the banner says it; a run that comes back from elsewhere only gets the words.
        text = fromMenu ? "" : "HARD LEVEL";
        color = TelvaneX::ColorUtils::FromHex("FF2C04");
        if (fromMenu) hud.ShowHardLevelBanner();
    }
    hud.ShowRun(levelID, badge);
    // The text is empty only for a hard level entered from the menu, where the banner above has
    // taken the notice's place.
    if (!text.empty()) hud.Notify(text, color);
    // A bonus level's ball rolls at a higher note.
    SphereSoundController::pitchScale() = badge == RunHud::LevelBadge::Bonus ? bonusLevelPitch : 1.0f;
}

void StateGame::Start() {
    sphereStarted = false;
    if (ball) {
        ball->Activate();
        ball->SetInteractable(true);
    }
    GameEvents::Fire_OnLevelStart(GameType::Normal);
}

// Handles both a first start and a return to a suspended run. From runSuspended the state becomes
// runInProgress and the wallet's pause ends, so the last test fails and no second run is started;
// from runNotStarted that test passes and StartRun is called.
void StateGame::Gameplay_OnSphereStart() {
    sphereStarted = true;
    if (shared.soundController) shared.soundController->OnSphereStartMoving();
    if (ball) ball->SetCameraMode(CameraMode::game);
    if (gameState == GameState::runSuspended) {
        gameState = GameState::runInProgress;
        Wallet().PauseRun(false);
    }
    if (gameState != GameState::runInProgress) StartRun();
}

void StateGame::StartRun() {
    // The state changes inside the callback and not here. Until the wallet calls back the run is
    // not in progress, and a gate reached in the meantime does not finish it.
    Wallet().StartRun({*this, [this] {
                           // The run is recorded from its start, and any runs loaded to race it start with it.
                           if (shared.gameRecorder) shared.gameRecorder->StartRecording();
                           if (shared.gameRecordPlayer) shared.gameRecordPlayer->StartPlaying();
                           if (shared.soundController) shared.soundController->OnSphereStartMoving();
                           gameState = GameState::runInProgress;
                       }});
}

// Enter calls this after 0.1 seconds, and the publisher's notice waits 0.2 more, so it goes out
// about 0.3 seconds after entry. Either receiver may be absent.
void StateGame::LogLevelStart() {
    if (shared.halcynController)
        shared.halcynController->NotifyLevelStartedDelayed(levelStartNoticeDelay, Record().levelID);
    if (shared.eventAnalytics) shared.eventAnalytics->LogLevelStart(GameType::Normal, Record().levelID);
}

void StateGame::Update() {
    StateGameBase::Update();
    // After the finish the values written by FinishGate_OnGateEnter, 1.0 and 100 percent, must
    // stand and not be worked out again from the ball's position.
    if (gameState == GameState::runFinished || !currentLevel || !ball) return;
    currentLevelProgress01 = std::clamp(currentLevel->GetStartToFinishProgress(ball->Position()), 0.0f, 1.0f);
    // The record keeps whole percents: a progress of 0.426 is stored as 43, while the HUD gets the
    // unrounded fraction.
    Record().levelProgressPercent = Math::RoundToInt(currentLevelProgress01 * 100.0f);
    hud.SetProgress(currentLevelProgress01);
    rewardStops.Update();
    season.Update();
}

// Plays the gate's effects on each entry of the current gate, but settles the run only once,
// closing the record before the finish screen is created from it.
void StateGame::FinishGate_OnGateEnter(FinishGate& gate) {
    const Engine::Ref<FinishGate> current = Levels().CurrentFinishGate();
    // The event is shared by all gates, so entries into any but the current one are dropped here.
    if (current.Get() != &gate) return;
    gate.PlayFinishParticles();
    const Engine::Ref<Level> next = Levels().NextLevel();
    if (ball) {
        // The stop is given the next level's start point, so it can be made only when there is a
        // next level.
        if (next) ball->Stop(true, next->GetStartSpawnPoint(Space::World));
        ball->SetCameraMode(CameraMode::gateFinish);
    }
    // Setting runFinished just below makes a second entry end here, so lives, play time and the
    // finish screen are not handled twice.
    if (gameState != GameState::runInProgress) return;

    SharedGameplayData& record = Record();
    gameState = GameState::runFinished;
    record.currentSpawnpointNumber = RunSkip::spawnpointBeforeFinish;
    currentLevelProgress01 = 1.0f;
    hud.HideRun(false);
    lives.ClearLives();
    // Added and not assigned, since the record may already hold time from before a break: 40
    // seconds there and 25 on the timer make 65. The timer is read before it is stopped.
    record.playtimeNet += Math::RoundToInt(PlaytimeTimer().GetTime(0));
    PlaytimeTimer().StopTimer();
    // The value -1 tells a level without stars apart from one where the player collected 0.
    if (!currentLevel->HasCurrentCollectableStars()) record.runCollectedStars = -1;
    record.livesBalanceOnLevelFinish = Wallet().GetLives();
    record.levelProgressPercent = 100;
    currentAdPlacement = Telvane::AdPlacement::None;
    MediatorGameFinish::Create(shared, record.runCollectedPhysicalCoins, record.runCollectedKeys,
                               record.runCollectedStars, {*this, [this] { OnFinishContinue(); }});
    GameEvents::Fire_OnLevelFinish(GameType::Normal);
}

// The current level is advanced and the extra sections are set before LoadLevels, so that the load
// works from the new values. The transition screen stays up until OnNextLevelsLoaded takes it
// down.
void StateGame::OnFinishContinue() {
    TelvaneX::TimeUtils::SetTimeScale(1.0f);
    Levels().AdvanceCurrentLevel();
    gameState = GameState::preparing;
    shared.ui->ShowTransitionScreen(0.0f, {}, false);
    Levels().SetExtraSections(Wallet().GetExtraSections());
    Levels().LoadLevels({*this, [this](bool loaded) { OnNextLevelsLoaded(loaded); }});
}

void StateGame::OnNextLevelsLoaded(bool loaded) {
    // Home without the next level would have nothing to play.
    if (!loaded) {
        Engine::Application::Abort("Cannot load the levels");
        return;
    }
    shared.ui->HideTransitionScreen(quitFadeSeconds);
    stateMachine.ChangeState<StateMenu>();
}

// Takes down what Enter set up: listeners first, so that no event reaches a helper being cleared,
// and the base class last, the reverse of Enter. The ball is deactivated but kept for the next
// entry.
void StateGame::Exit() {
    NoNetManager::SetCurrentLevel(nullptr);
    checkpoints.StopFrameRateMeter();
    SetActiveListeners(false);
    Wallet().Save(false);
    checkpoints.ClearSpawnpointSpheres();
    hardSection.Clear();
    hud.HideRun(true);
    skip.DestroySkipDrone();
    outOfBalls.Hide(true);
    clover.Hide();
    rewardStops.Clear();
    season.Clear();
    if (ball) ball->Deactivate();
    StateGameBase::Exit();
}

void StateGame::Quit() {
    StateGameBase::Quit();
    hud.HideRun(true);
    // While the screen fades the level is still there; with the state no longer runInProgress,
    // rolling into the gate cannot finish a run that is being left.
    gameState = GameState::preparing;
    // The change of state waits in the callback, so Exit does not clear the level's displays
    // before the transition screen has been shown.
    shared.ui->ShowTransitionScreen(quitFadeSeconds, {*this, [this] { stateMachine.ChangeState<StateMenu>(); }}, false);
}

void StateGame::PauseContinue(bool state) {
    StateGameBase::PauseContinue(state);
    if (currentLevel) currentLevel->Pause(state);
}

void StateGame::ShowPauseScreen(bool state) {
    pause.ShowScreen(state);
}

bool StateGame::IsPauseScreenVisible() const {
    return pause.IsScreenVisible();
}

void StateGame::SessionManager_OnApplicationEnteredBackground(Telvane::GameSessionStatus status) {
    // The slot machine's screen and the carousel of a stand hold the run by themselves.
    doPauseGameOnEnteredBackground = !shared.ui->uiSlotMachine->isVisible && !rewardStops.IsCarouselOpen();
    StateGameBase::SessionManager_OnApplicationEnteredBackground(status);
}

// Attaches or removes the state's listeners as a pair: whatever is added in an active branch needs
// its counterpart in the other, or it would stay connected after Exit. Enter and Exit call it once
// each.
void StateGame::SetActiveListeners(bool active) {
    StateGameBase::SetActiveListeners(active);
    pause.SetActive(active);
    UI& ui = *shared.ui;
    ButtonSkip& skipButton = *ui.buttonSkipActivateDrone;
    UIButton& useDrone = *ui.buttonSkipUseDrone;
    UIButton& elementUseDrone = *ui.uiSkipDrone->buttonUseDrone;
    if (active) {
        skipButton.SetAction({*this, [this] { skip.OnSkipForward(); }});
        ui.buttonSkip->SetAction({*this, [this] { skip.OnSkipForward(); }});
        useDrone.SetAction({*this, [this] { skip.OnSkipUseDrone(); }});
        elementUseDrone.SetAction({*this, [this] { skip.OnSkipUseDrone(); }});
        FinishGate::OnGateEnter.Add(*this, &StateGame::FinishGate_OnGateEnter);
        // A portal is heard whichever way the ball rolls through it.
        for (auto* crossing : {&EnvironmentPortal::OnEnvironmentChanged, &EnvironmentPortal::OnEnvironmentChangedBack})
            crossing->Add(*this, [this](EnvironmentPortal&) {
                if (shared.soundController) shared.soundController->OnEnvironmentPortal();
            });
    } else {
        // These buttons belong to the shared UI and not to this state, so empty actions are set to
        // keep a later press from reaching skip.
        skipButton.SetAction({});
        ui.buttonSkip->SetAction({});
        useDrone.SetAction({});
        elementUseDrone.SetAction({});
        FinishGate::OnGateEnter.Remove(*this, &StateGame::FinishGate_OnGateEnter);
        // The handlers were added as lambdas, which cannot be named again for removal, so
        // everything registered under this owner is removed.
        EnvironmentPortal::OnEnvironmentChanged.RemoveAll(*this);
        EnvironmentPortal::OnEnvironmentChangedBack.RemoveAll(*this);
    }
    // Everything below is reached only with a ball, including the calls to clover, rewardStops and
    // season at the end.
    if (!ball) return;
    if (active) {
        ball->OnSphereStart.Add(*this, &StateGame::Gameplay_OnSphereStart);
        // One listener makes both calls to fix their order: hardSection handles the death before
        // lives does.
        ball->OnSphereDeath.Add(*this, [this] {
            hardSection.OnDeath();
            lives.Gameplay_OnSphereDeath();
        });
        ball->OnSpawnpointReached.Add(*this,
                                      [this](Engine::Collider& c) { checkpoints.Gameplay_OnSpawnpointReached(c); });
        ball->OnCollectableReached.Add(*this,
                                       [this](Engine::Collider& c) { pickups.Gameplay_OnCollectableReached(c); });
        ball->OnKeyReached.Add(*this, [this](Engine::Collider& c) { pickups.Gameplay_OnKeyReached(c); });
        ball->OnStarReached.Add(*this, [this](Engine::Collider& c) { pickups.Gameplay_OnStarReached(c); });
        ball->OnBonusLevelReached.Add(*this, [this] { bonusPortal.Gameplay_OnBonusLevelReached(); });
        ball->OnCoinChestTargetReached.Add(
            *this, [this](Engine::Collider& c) { hardSection.Gameplay_OnCoinChestTargetReached(c); });
        ball->OnRVTicketReached.Add(*this, [this](Engine::Collider& c) { pickups.Gameplay_OnRVTicketReached(c); });
        ball->OnWorldsCardPackReached.Add(*this,
                                          [this](Engine::Collider& c) { pickups.Gameplay_OnWorldsCardPackReached(c); });
    } else {
        // Two loops are needed because a braced list must hold pointers of one type, and these
        // events carry no collider while those in the next loop do.
        for (auto* event : {&ball->OnSphereStart, &ball->OnSphereDeath, &ball->OnBonusLevelReached})
            event->RemoveAll(*this);
        for (auto* event :
             {&ball->OnSpawnpointReached, &ball->OnCollectableReached, &ball->OnKeyReached, &ball->OnStarReached,
              &ball->OnCoinChestTargetReached, &ball->OnRVTicketReached, &ball->OnWorldsCardPackReached}) {
            event->RemoveAll(*this);
        }
    }
    clover.SetActive(active);
    rewardStops.SetActive(active);
    season.SetActive(active);
}

}  // namespace Vessa
