/*
 * Runs a round against the clock in which the player and recorded ghosts take bananas from the
 * same level. Enter clears the counts; once the level is loaded, the ghosts are loaded, the
 * listeners attached and the run set going. The recorder and the ghosts' player then start, pause
 * and stop along with the run. RunRule watches the time and calls FinishGame at the limit, which
 * passes the player's count to the finish screen and the game events. Exit unloads the ghosts.
 */
#include "flow/modes/StateGameBanana.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/finish/MediatorGameFinishMode.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/run/InGameBanana.h"
#include "flow/run/InGameNotificationLabel.h"
#include "flow/run/RunBall.h"
#include "flow/run/ScreenPause.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/text/NameGenerator.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/opponents/GameRecordPlayer.h"
#include "gameplay/opponents/GameRecorder.h"
#include "gameplay/opponents/PhysicalGhost.h"
#include "gameplay/sound/SoundController.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "progress/recordings/GameRecordsHandler.h"
#include "ui/buttons/UIButton.h"
#include "ui/effects/VignetteNotification.h"

namespace Vessa {

StateGameBanana::StateGameBanana(TelvaneX::StateMachine& stateMachine, SharedData& shared)
    : StateGameMode(stateMachine, shared, GameType::BananaFrenzy) {}

// The counts and the countdown are set here and not in Reset, so a reset within the round keeps
// them. The race flag set at the end is taken back in Exit.
void StateGameBanana::Enter() {
    bananaCount = 0;
    ghostBananas = 0;
    notificationCount = announcedSeconds;
    StateGameMode::Enter();
    if (ball && ball->Target()) ball->Target()->inRace = true;
}

// Stands in for the base version without calling it, and clears just the coin counts; the banana
// count belongs to Enter.
void StateGameBanana::ClearRunCounters() {
    SharedGameplayData& record = Record();
    record.runCollectedPhysicalCoins = 0;
    record.physicalCoinsCollectedOnLevel = 0;
}

// Must run before BuildLevel and PrepareLevel, which use the level number it stores.
int StateGameBanana::ChooseLevelID() {
    Economy& economy = Wallet();
    const int played = economy.GetLastBananaLevel();
    // The four levels come in turn, and this play counts at once.
    economy.AddBananaLevel();
    // Uses the count from before this play: with four levels, 0 gives level 1, 3 gives level 4 and
    // 4 gives level 1 again. The value returned below is the play count read after the add, not
    // this number.
    bananaLevelID = played % levelsCount + 1;
    return economy.GetLastBananaLevel();
}

Engine::Ref<Level> StateGameBanana::BuildLevel() {
    return ResourceHandler::LoadLevel(bananaLevelID, levelVersion, levelPrefix);
}

void StateGameBanana::PrepareLevel(Level& level) {
    // LoadOpponents reads these three back from the level to find its recordings, so they must
    // match what BuildLevel loaded.
    level.id = bananaLevelID;
    level.version = levelVersion;
    level.prefix = std::string(levelPrefix);
    level.PrepareActiveCollectableGroup(CollectableGroups::Group1, CollectableTypes::banana);
    level.Init(Math::zero, Math::identity, true);
}

void StateGameBanana::SetUpEnvironment() {
    // Always the first world, whichever the player has put on.
    EnvironmentSetter& environment = EnvironmentSetter::instance();
    environment.SetUpEnvironment(Economy::defaultWordNameCapitalized);
    if (shared.gameplay)
        environment.RefreshEnvironmentFX(shared.gameplay->GetVessaTarget(),
                                         shared.gameplay->GetCameraOperator()->theCamera);
    // The theme comes from the same world name as the surroundings above, so that the two match.
    if (currentLevel)
        currentLevel->SetTheme(
            ResourceHandler::LoadLevelTheme(Economy::GetThemeNameForWorld(Economy::defaultWordNameCapitalized)));
}

void StateGameBanana::CurrentLevel_OnLoaded() {
    // StartRunContinue plays the ghosts that are loaded by then, so they come before the start of
    // the run.
    LoadOpponents();
    SetActiveListeners(true);
    if (ball) ball->FollowCameraPaths(*currentLevel);
    SharedGameplayData& record = Record();
    record.physicalCoinsAvailableOnLevel = currentLevel->GetCollectablesCount(CollectableTypes::coin);
    record.levelBananasTotal = currentLevel->GetCollectablesCount(CollectableTypes::banana);
    Reset();
    StartStep();
    if (ball) ball->PushForward(250.0f);
    ShowModeHud(true);
    hud.Notify("GO!", Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f});
    shared.ui->HideTransitionScreen(0.5f);
}

// Rebuilds the list of targets with the player's first, which is null when there is no ball, and
// after it each ghost that could be loaded.
void StateGameBanana::LoadOpponents() {
    UnloadOpponents();
    allVessaTargets.push_back(ball ? ball->Target() : nullptr);
    GameRecordPlayer* player = shared.gameRecordPlayer.Get();
    if (!player || !currentLevel) return;
    for (int k = 1; k <= ghostsCount; ++k) {
        // Each ghost draws from its own stretch of run numbers, so that the ghosts differ. If a
        // stretch were 10 long, ghost 2 with a random offset of 7 would take run 20 - 7 = 13.
        const int number = runsPerGhost * k - Engine::Random::Range(0, runsPerGhost);
        auto run = GameRecordsHandler::LoadGameRecordFromResources(currentLevel->id, currentLevel->version,
                                                                   currentLevel->prefix, std::to_string(number));
        // A run that cannot be loaded leaves the round one ghost short and does not stop it.
        if (!run) continue;
        const auto target = player->LoadGameRecord(std::make_shared<const GameRecord>(std::move(*run)), false,
                                                   shared.GetRandomSphereModel(), true,
                                                   TelvaneX::NameGenerator::GetRandomName(), false);
        if (target) allVessaTargets.push_back(target);
    }
}

// Runs before each load as well as at the exit, so ghosts do not pile up. The list is emptied
// first, so it holds no target whose record has been unloaded.
void StateGameBanana::UnloadOpponents() {
    allVessaTargets.clear();
    if (shared.gameRecordPlayer) shared.gameRecordPlayer->UnloadGameRecords();
}

// The ghosts stop but stay loaded, ready to play again, and the recording is emptied for the
// coming run.
void StateGameBanana::Reset() {
    StateGameMode::Reset();
    if (shared.gameRecordPlayer) shared.gameRecordPlayer->StopPlaying();
    if (shared.gameRecorder) shared.gameRecorder->ResetRecording();
}

// The recorder and the ghosts start in the same call, so that their times run from the same
// moment.
void StateGameBanana::StartRunContinue() {
    StateGameMode::StartRunContinue();
    if (shared.gameRecorder) shared.gameRecorder->StartRecording();
    if (shared.gameRecordPlayer) shared.gameRecordPlayer->StartPlaying();
    if (shared.eventAnalytics) shared.eventAnalytics->LogGameModeStart(Record());
}

// Showing sets up this mode's own display without the base version; hiding goes through the base
// too, and takes down a vignette that a countdown warning may have left on.
void StateGameBanana::ShowModeHud(bool state) {
    UI& ui = *shared.ui;
    if (state) {
        // The exit button answers, but the run does not show it: the pause screen is the way out.
        ui.buttonGamePause->Show(false);
        InGameBanana& display = *ui.inGameBanana;
        display.Show(false);
        display.SetCount(bananaCount);
        display.SetProgress(0.0f);
    } else {
        StateGameMode::ShowModeHud(false);
        ui.inGameBanana->Hide(false);
        ui.vignetteNotification->Hide(true);
    }
}

void StateGameBanana::RunRule() {
    if (gameState != GameState::runInProgress) return;
    const float time = Wallet().GetRunTimeInSeconds();
    const auto limit = static_cast<float>(EconomySettings::bananaLevelTime);
    UI& ui = *shared.ui;
    ui.inGameBanana->SetTime(time, limit);
    // "5" at 25 s down to "1" at 29 s; one waits while the flash of the one before is still on.
    if (notificationCount > 0 && limit - time <= static_cast<float>(notificationCount) &&
        !ui.vignetteNotification->isVisible) {
        ui.vignetteNotification->ShowOnce();
        InGameNotificationLabel& label = *ui.inGameNotificationLabel;
        label.SetLabel(std::to_string(notificationCount), Color::white);
        label.ShowBig();
        // Lowered only once its number has been shown, so a warning held back by the flash comes
        // late but is not skipped. At 0 the countdown is over.
        --notificationCount;
    }
    // FinishGame changes the state, so the test at the top keeps the next frame from finishing the
    // round again.
    if (time >= limit) FinishGame(true);
}

void StateGameBanana::Gameplay_OnCollectableReached(Engine::Collider& collider) {
    if (!currentLevel) return;
    const CollectableTypes type =
        currentLevel->CollectCollectable(&collider, ball ? ball->GameCamera() : nullptr, ball ? ball->View() : nullptr);
    if (shared.soundController) shared.soundController->OnCollectable(type);
    if (type == CollectableTypes::banana) {
        // This count feeds the display and the finish, while the record keeps its own beside it.
        ++bananaCount;
        Record().collectedBanana += 1;
        shared.ui->inGameBanana->SetCount(bananaCount);
        return;
    }
    // Other types have had their sound by now and count for nothing here.
    if (type != CollectableTypes::coin) return;
    OnCoin(collider.GetTransform().Position());
    GameEvents::Fire_OnCoinReached(GameType::BananaFrenzy);
}

// What a ghost takes is no longer there for the player, so nothing may be taken outside the run
// itself.
void StateGameBanana::PhysicalGhost_OnCollectableReached(Shared::VessaTarget& ghost, Engine::Collider& collider) {
    if (!currentLevel || gameState != GameState::runInProgress) return;
    // It flies to the ghost and is gone for the player; the ghost counts nothing and makes no sound.
    const Engine::Ref<Engine::Camera> camera = ball ? ball->GameCamera() : nullptr;
    if (currentLevel->CollectCollectable(&collider, camera, ghost.visualSphereTransform) != CollectableTypes::unknown)
        ++ghostBananas;
}

void StateGameBanana::FallRule() {
    // The clock runs on through a fall.
    RespawnAfterFall(0);
}

void StateGameBanana::FinishGame(bool /*completed*/) {
    // Comes first, because RunRule and the ghosts' pickups both test this state and so stop at
    // once.
    gameState = GameState::runFinished;
    ShowModeHud(false);
    if (ball) {
        ball->SetInteractable(false);
        ball->Deactivate();
    }
    // The ghosts are paused and not unloaded; that waits for Exit.
    if (shared.gameRecordPlayer) shared.gameRecordPlayer->PausePlaying();
    // The run lasted its thirty seconds; what the ball does after them is not part of it.
    if (shared.gameRecorder) shared.gameRecorder->PauseRecording();
    AddPlaytime();
    MediatorGameFinishBanana::Create(shared, bananaCount, {*this, [this] { OnFinishContinue(); }});
    GameEvents::Fire_OnLevelFinish(GameType::BananaFrenzy);
    GameEvents::Fire_OnBananaFinish(bananaCount);
}

// Without this the ghosts would run on while the player waits, and the pause would become part of
// the recording.
void StateGameBanana::PauseContinue(bool state) {
    StateGameMode::PauseContinue(state);
    if (shared.gameRecordPlayer)
        state ? shared.gameRecordPlayer->PausePlaying() : shared.gameRecordPlayer->ContinuePlaying();
    if (shared.gameRecorder) state ? shared.gameRecorder->PauseRecording() : shared.gameRecorder->ContinueRecording();
}

void StateGameBanana::ScreenPause_OnQuit() {
    // Both events read the run's record, so they are logged before Quit leaves the mode.
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogGameModeEnd(Record(), EventVocabulary::GameResult::exit);
        shared.eventAnalytics->LogGameplayEnd(Record(), EventVocabulary::GETrigger::level_exit);
    }
    shared.ui->screenPause->Hide(false);
    Quit();
}

void StateGameBanana::SetActiveListeners(bool active) {
    StateGameMode::SetActiveListeners(active);
    if (active) {
        // Set after the base call, so that the pause screen's quit leads to this class's own
        // handler, which logs the exit.
        shared.ui->screenPause->SetActions(
            {*this, [this] { ScreenPause_OnResume(); }}, {*this, [this] { ScreenPause_OnQuit(); }},
            {*this, [this] { ScreenPause_OnMusic(); }}, {*this, [this] { ScreenPause_OnSound(); }}, {});
    }
    // The event belongs to the ghost class and not to one ghost, so a single subscription serves
    // them all. Removing it first keeps it single however often the listeners are turned on; a
    // second one would handle each pickup twice.
    PhysicalGhost::OnCollectableTriggerEnter.Remove(*this, &StateGameBanana::PhysicalGhost_OnCollectableReached);
    if (active)
        PhysicalGhost::OnCollectableTriggerEnter.Add(*this, &StateGameBanana::PhysicalGhost_OnCollectableReached);
}

// The base version comes last, after the ball, the recorder and the ghosts have been put back. The
// recording is dropped here, so whatever needs it must read it earlier.
void StateGameBanana::Exit() {
    if (ball && ball->Target()) ball->Target()->inRace = false;
    if (shared.currentSphereView) shared.currentSphereView->SetPlayerPosition(0);
    if (shared.gameRecorder) shared.gameRecorder->ResetRecording();
    UnloadOpponents();
    shared.ui->inGameBanana->Hide(false);
    StateGameMode::Exit();
}

}  // namespace Vessa
