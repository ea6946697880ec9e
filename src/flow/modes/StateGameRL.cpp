/*
 * Runs a race against recorded ghosts on a track picked from a table. The base class asks for the
 * level through ChooseLevelID, BuildLevel and PrepareLevel; CurrentLevel_OnLoaded then fills the
 * participant list with the player and the ghosts. While the race goes on, RunRule sorts that list
 * by progress and writes each place back to its target, where PlayerPlace reads it. The player's
 * run is recorded alongside and saved at the gate, to be loaded as a ghost later. A restart closes
 * the current gameplay record and opens another on the same level and ghosts.
 */
#include "flow/modes/StateGameRL.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/finish/MediatorGameFinishMode.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/StoredMarks.h"
#include "flow/hub/UI.h"
#include "flow/run/ButtonRestartLevel.h"
#include "flow/run/LevelProgressDisplay.h"
#include "flow/run/RunBall.h"
#include "flow/run/RunIds.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/math/ColorUtils.h"
#include "foundation/time/TimeUtils.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/opponents/GameRecordPlayer.h"
#include "gameplay/opponents/GameRecorder.h"
#include "gameplay/sound/SoundController.h"
#include "gameplay/sound/SphereSoundController.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "progress/missions/MissionsManager.h"
#include "progress/recordings/GameRecordsHandler.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"

namespace Vessa {

namespace {

// Marks the finish in the record's spawnpoint number, in place of the last spawnpoint touched.
constexpr int spawnpointAtFinish = 100;
/// A ghost that has played to its end stays ahead of every ball still running.
constexpr float finishedProgress = 2.0f;
/// Where a ghost that reached the finish shows it, from the level's finish point.
constexpr Vector3 ghostsFinishOffset{0.0f, 1.0f, 4.0f};
constexpr std::string_view playerTint = "0044FFAA";
// Set on a shared static value once the track is loaded; Exit puts it back to 1.
constexpr float racePitchScale = 1.2f;

}  // namespace

StateGameRL::StateGameRL(TelvaneX::StateMachine& stateMachine, SharedData& shared)
    : StateGameMode(stateMachine, shared, GameType::Race) {}

// Three-way result by start-to-finish progress, negative when x is behind y. A target can be
// missing, as LoadOpponents adds the player's entry even without a ball, and is then passed on as
// a null pointer.
int StateGameRL::CompareStartToFinishProgress(const RLParticipant& x, const RLParticipant& y) {
    return Shared::VessaTarget::CompareStartToFinishProgress(x.VessaTarget.Get(), y.VessaTarget.Get());
}

void StateGameRL::Enter() {
    // Zeroed before the base Enter, so nothing it sets going can see the falls of an earlier race
    // and offer the restart button. The ball is looked at only after it.
    countRespawns = 0;
    countRestarts = 0;
    StateGameMode::Enter();
    if (ball && ball->Target()) ball->Target()->inRace = true;
}

void StateGameRL::ClearRunCounters() {
    // The coins of a race are shown and never taken, so their counters are left alone.
    Record().attempt = 1;
}

// Returns the number of the race, which is not the track: that goes to trackID on the side. With 5
// tracks and 7 races behind, the index is 7 % 5 = 2 and the result is 8. The table must not be
// empty, as its size is the divisor.
int StateGameRL::ChooseLevelID() {
    const auto& tracks = EconomySettings::raceLevelIDs;
    const int count = static_cast<int>(tracks.size());
    const int raced = Wallet().GetLastRaceLevel();
    int index = raced % count;
    if (shared.currentProMission && shared.missionsManager) {
        // The seed is the number of completed pro missions, so the same mission gives the same
        // track however often it is tried. Completing one changes the seed and with it the draw.
        const Engine::Random::ScopedSeed seed(shared.missionsManager->GetTotalCompletedMissionsPro());
        index = Engine::Random::Range(0, count);
    }
    trackID = tracks[static_cast<std::size_t>(index)];
    return raced + 1;
}

Engine::Ref<Level> StateGameRL::BuildLevel() {
    // Relies on trackID, so ChooseLevelID has to come first.
    return ResourceHandler::LoadLevel(trackID, trackVersion, trackPrefix);
}

void StateGameRL::PrepareLevel(Level& level) {
    // The track keeps its own name and numbers: its runs are filed under them.
    level.id = trackID;
    // Id, version and prefix together form the key for loading and saving runs. If one of them
    // differed between races, earlier runs would not be found.
    level.version = trackVersion;
    level.prefix = std::string(trackPrefix);
    level.PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    level.Init(Math::zero, Math::identity, false);
}

void StateGameRL::CurrentLevel_OnLoaded() {
    if (shared.gameRecordPlayer) {
        const OrientedPoint finish = currentLevel->GetPointFinish(Space::World);
        // The finish is taken in world space here, while the ball's stop in FinishGate_OnGateEnter
        // is worked out in the level's own space and converted. It is handed over before the
        // ghosts are loaded.
        shared.gameRecordPlayer->SetFinishPoint(finish.TransformOrientedPoint({ghostsFinishOffset, Math::identity}));
    }
    // The ghosts are loaded before Reset, which stops playback, so they wait until
    // StartRunContinue sets them off.
    LoadOpponents();
    if (ball) ball->FollowCameraPaths(*currentLevel);
    Reset();
    StartStep();
    if (ball) ball->PushForward(250.0f);
    ShowModeHud(true);
    hud.Notify("GO!", Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f});
    SphereSoundController::pitchScale() = racePitchScale;
    shared.ui->HideTransitionScreen(0.5f);
    // Comes last, so no button can restart or leave the race before its ball, ghosts and HUD are
    // ready.
    SetActiveListeners(true);
}

void StateGameRL::LoadOpponents() {
    // Starts from an empty list, so loading again cannot double the ghosts.
    UnloadOpponents();
    // The player is entered first and without conditions, so there is a place to read even with no
    // record player or no ghosts. The first position holds only until the first sort.
    allRLParticipants.emplace_back(ball ? ball->Target() : nullptr, shared.currentSphereView);
    GameRecordPlayer* player = shared.gameRecordPlayer.Get();
    if (!player || !currentLevel) return;
    const auto load = [&](GameRecord record) {
        Engine::Ref<Shared::VessaTarget> target;
        Engine::Ref<VisualSphereView> view;
        // The player fills in target and view. A record that yields no target is left out of the
        // race, so it takes no place.
        player->LoadGameRecordInRace(std::make_shared<const GameRecord>(std::move(record)), target, view, true,
                                     shared.GetRandomSphereModel(), false, {});
        if (target) allRLParticipants.emplace_back(target, view);
    };
    std::vector<GameRecord> own =
        GameRecordsHandler::LoadGameRecordsFromLocal(currentLevel->id, currentLevel->version, currentLevel->prefix);
    const int stored = static_cast<int>(own.size());
    for (GameRecord& record : own) load(std::move(record));
    // Taken before the built-in ghosts are added; the one subtracted is the player's entry. It
    // counts the runs that gave a ghost, not those read from storage.
    ownGhosts = static_cast<int>(allRLParticipants.size()) - 1;
    // The player's own runs take the places of the first built-in ones.
    for (int number = ghostsCount; number > stored; --number) {
        // Counts down from 10 to just above the stored number. With 3 stored runs it asks for 10
        // to 4, seven in all, which makes ten ghosts; with 10 or more it asks for none. A number
        // without a record is passed over.
        if (auto record = GameRecordsHandler::LoadGameRecordFromResources(currentLevel->id, currentLevel->version,
                                                                          currentLevel->prefix, std::to_string(number)))
            load(std::move(*record));
    }
}

void StateGameRL::UnloadOpponents() {
    // The list lets go of its targets and views before the record player unloads the ghosts they
    // belong to.
    allRLParticipants.clear();
    ownGhosts = 0;
    if (shared.gameRecordPlayer) shared.gameRecordPlayer->UnloadGameRecords();
}

void StateGameRL::Reset() {
    StateGameMode::Reset();
    // Inside RestartRun this still sees the old fall count, so OnRewardedSuccess_RestartLevel
    // refreshes the button once more afterwards.
    RefreshRestartLevelButton(false);
    if (shared.gameRecordPlayer) shared.gameRecordPlayer->StopPlaying();
    if (shared.gameRecorder) shared.gameRecorder->ResetRecording();
}

// Recording and playback start in the same call, so a stored run has the same zero point as the
// ghosts it was raced against.
void StateGameRL::StartRunContinue() {
    StateGameMode::StartRunContinue();
    if (shared.gameRecorder) shared.gameRecorder->StartRecording();
    if (shared.gameRecordPlayer) shared.gameRecordPlayer->StartPlaying();
    if (shared.eventAnalytics) shared.eventAnalytics->LogGameModeStart(Record());
}

void StateGameRL::ShowModeHud(bool state) {
    StateGameMode::ShowModeHud(state);
    ShowLevelProgressBar(state);
    UI& ui = *shared.ui;
    if (state) {
        ui.buttonGameExit->Show(false);
    } else {
        // Only hidden here. Showing it is left to RefreshRestartLevelButton, because it also
        // depends on a fall.
        ui.buttonRestartLevel->Hide(false);
    }
}

void StateGameRL::RunRule() {
    UpdateTargetsProgress();
    // Places go on being updated after the finish, but the player's percentage does not: the 100
    // written at the gate would be replaced by a value measured from the ball.
    if (gameState == GameState::runFinished) return;
    FollowOnLevelProgressBar();
    Record().levelProgressPercent = Math::RoundToInt(currentLevelProgress01 * 100.0f);
}

void StateGameRL::UpdateTargetsProgress() {
    for (const RLParticipant& participant : allRLParticipants) {
        if (!participant.VessaTarget) continue;
        Shared::VessaTarget& target = *participant.VessaTarget;
        target.levelStartToFinishProgress =
            target.inRaceFinished ? finishedProgress : currentLevel->GetStartToFinishProgress(target.position);
    }
    // Sorted in place, so the order carries over from one update to the next. Balls that compare
    // as equal, such as two ghosts both held at 2.0, keep their order and do not swap places. The
    // player can end up at any index and is recognised by target.
    std::ranges::stable_sort(allRLParticipants, [](const RLParticipant& x, const RLParticipant& y) {
        return CompareStartToFinishProgress(x, y) < 0;
    });
    const int count = static_cast<int>(allRLParticipants.size());
    const Shared::VessaTarget* const playerTarget = ball ? ball->Target().Get() : nullptr;
    for (int i = 0; i < count; ++i) {
        const RLParticipant& participant = allRLParticipants[static_cast<std::size_t>(i)];
        if (!participant.VessaTarget) continue;
        // The list runs from last to first, so the place counts from its end: of 11 balls, index
        // 10 is place 1 and index 0 is place 11. A finished ball keeps this place in its target;
        // only its view is given 0.
        participant.VessaTarget->inRacePosition = count - i;
        if (!participant.VisualSphereView) continue;
        VisualSphereView& view = *participant.VisualSphereView;
        view.SetPlayerPosition(participant.VessaTarget->inRaceFinished ? 0 : count - i);
        if (participant.VessaTarget.Get() == playerTarget)
            view.SetPlayerPositionTint(TelvaneX::ColorUtils::FromHex(playerTint));
    }
}

// Gives the place stored by the last UpdateTargetsProgress without working it out again, and 0
// when there is no ball or target.
int StateGameRL::PlayerPlace() const {
    return ball && ball->Target() ? ball->Target()->inRacePosition : 0;
}

// Overridden to keep the base handling of collectables from running.
void StateGameRL::Gameplay_OnCollectableReached(Engine::Collider& /*collider*/) {
    // A race's coins only show the way.
}

void StateGameRL::Gameplay_OnSpawnpointReached(Engine::Collider& collider) {
    StateGameMode::Gameplay_OnSpawnpointReached(collider);
    if (!currentLevel || !currentLevel->HaveSpawnpoint(&collider)) return;
    SharedGameplayData& record = Record();
    // The place is written before the checkpoint event, which is built from this record.
    record.racePlace = PlayerPlace();
    record.resumeActivatedSpawnpoints.push_back(record.currentSpawnpointNumber);
    if (shared.eventAnalytics)
        shared.eventAnalytics->LogGameModeCheckpoints(record, (record.runTime + Wallet().GetRunTime()) / 1000);
}

void StateGameRL::FallRule() {
    // Raised before the button is refreshed, since the first fall is what offers the restart. This
    // count belongs to the try and RestartRun clears it, while the one in the record is kept for
    // the reports.
    ++countRespawns;
    Record().respawns += 1;
    RespawnAfterFall(Record().levelProgressPercent);
    RefreshRestartLevelButton(false);
}

void StateGameRL::RefreshRestartLevelButton(bool instant) {
    ButtonRestartLevel& button = *shared.ui->buttonRestartLevel;
    const bool offered =
        countRespawns > 0 && (gameState == GameState::runNotStarted || gameState == GameState::runInProgress);
    button.Show(offered, instant);
    // Free as long as no restart has been counted in the stored mark. The mark is raised after a
    // restart, so later ones go through a ticket.
    button.SetFree(StoredMarks::userRestartLevelCount.Get() == 0);
}

void StateGameRL::OnRestartLevel() {
    // Once the gate is crossed the run is stored and reported: it can no longer be raced again beneath the finish.
    if (gameState != GameState::runNotStarted && gameState != GameState::runInProgress) return;
    // The free restart skips the ticket and the events around it, hence false: there is no opened
    // event for EndRV to close.
    if (StoredMarks::userRestartLevelCount.Get() == 0) return OnRewardedSuccess_RestartLevel(false);
    currentAdPlacement = Telvane::AdPlacement::Restart_Level;
    shared.ConsumeRVTicket(Telvane::AdPlacement::Restart_Level);
    Record().adsSkippedRV.push_back(Telvane::AdPlacement::Restart_Level);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EventVocabulary::Source::level_race, EventVocabulary::Trigger::coreGame,
                                              EventVocabulary::UserAction::tryAgain,
                                              Telvane::AdPlacement::Restart_Level);
    }
    shared.ui->ConsumeRVTicket(Wallet().GetRVTickets(), {*this, [this] { OnRewardedSuccess_RestartLevel(true); }});
}

void StateGameRL::OnRewardedSuccess_RestartLevel(bool sendEndRV) {
    // Tested again because the ticket path comes here through a callback, and the ball may have
    // crossed the gate in the meantime.
    if (gameState != GameState::runNotStarted && gameState != GameState::runInProgress) return;
    runStartSource = RunStartSource::RestartDeath;
    if (sendEndRV && shared.eventAnalytics) {
        shared.eventAnalytics->EndRV(Telvane::AdPlacement::Restart_Level,
                                     EventVocabulary::OfferNames::levelRaceTryAgain,
                                     {.items = {{EventVocabulary::OfferItems::retry, 1}}});
    }
    RestartRun();
    StoredMarks::userRestartLevelCount.Increase();
    // RestartRun has set the fall count to zero by now, so this hides the button until the next
    // fall.
    RefreshRestartLevelButton(false);
}

// Ends the record as a lost run, then starts a new one for the same level with the attempt one
// higher, so 1 becomes 2. Place and time are stored before the events that report them.
void StateGameRL::RestartRun() {
    SharedGameplayData& old = Record();
    old.restartSpawnpointNumber = old.currentSpawnpointNumber;
    old.racePlace = PlayerPlace();
    old.runTime += Wallet().GetRunTime();
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogGameModeEnd(old, EventVocabulary::GameResult::lost);
        shared.eventAnalytics->LogGameplayEnd(old, EventVocabulary::GETrigger::fail);
    }
    const auto clone = old.CreateClone();
    auto fresh = std::make_shared<SharedGameplayData>();
    fresh->gameplayID = RunIds::NewGameplayID();
    fresh->startTime = TelvaneX::TimeUtils::CurrentTime();
    fresh->levelID = clone->levelID;
    fresh->gameType = clone->gameType;
    fresh->attempt = clone->attempt + 1;
    // This may free the old record, as the shared pointer could be its last owner. The reference
    // taken at the top must not be used below; what the new record needs was copied before.
    shared.currGameplayData = fresh;
    // The ball, recorder and ghosts go back to the start only now, after the old run's place and
    // time have been read.
    Reset();
    StartStep();
    countRespawns = 0;
    ++countRestarts;
}

void StateGameRL::FinishGate_OnGateEnter(FinishGate& gate) {
    // Needs a run in progress, so a second touch of the gate cannot save the run or open the
    // finish again.
    if (currentFinishGate.Get() != &gate || gameState != GameState::runInProgress) return;
    // At Halloween the gate lets its own cloud of bats fly up.
    gate.PlayFinishParticles();
    const OrientedPoint finish = currentLevel->GetPointFinish(Space::Self);
    const OrientedPoint rest = finish.TransformOrientedPoint({{0.0f, 0.5f, 6.0f}, Math::identity});
    if (ball) {
        ball->Stop(true, currentLevel->TransformOrientedPoint(rest));
        ball->SetCameraMode(CameraMode::gateFinish);
    }
    SharedGameplayData& record = Record();
    record.currentSpawnpointNumber = spawnpointAtFinish;
    gameState = GameState::runFinished;
    ShowModeHud(false);
    // Reads the run time from the wallet, so it has to come before anything that resets it.
    FinishCurrentGameRecording();
    const int place = PlayerPlace();
    record.levelProgressPercent = 100;
    // Percentage and place are complete before the finish mediator is created and the events go
    // out.
    record.racePlace = place;
    AddPlaytime();
    MediatorGameFinishRL::Create(shared, place, {*this, [this] { OnFinishContinue(); }});
    GameEvents::Fire_OnLevelFinish(GameType::Race);
    GameEvents::Fire_OnRaceFinish(place);
}

void StateGameRL::FinishCurrentGameRecording() {
    if (!shared.gameRecorder || !currentLevel) return;
    GameRecorder& recorder = *shared.gameRecorder;
    // Stopped first, so the record does not grow while it is being written.
    recorder.PauseRecording();
    GameRecord& record = recorder.GetGameRecord();
    record.sphereHandling = 0.0f;
    record.sphereTopSpeed = 0.0f;
    record.sphereModel = VessaSphereModels::Tarvik;
    // Milliseconds to seconds, with the cast made before the division to keep the fraction: 45250
    // becomes 45.25.
    record.gameTimeInSeconds = static_cast<float>(Wallet().GetRunTime()) / 1000.0f;
    // A run that cannot be written is simply not met again.
    GameRecordsHandler::SaveGameRecordToLocal(currentLevel->id, currentLevel->version, currentLevel->prefix, record);
}

void StateGameRL::GameUI_OnExit() {
    SharedGameplayData& record = Record();
    // Time, place and both events are settled before the base handles the exit.
    record.runTime += Wallet().GetRunTime();
    record.racePlace = PlayerPlace();
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogGameModeEnd(record, EventVocabulary::GameResult::exit);
        shared.eventAnalytics->LogGameplayEnd(record, EventVocabulary::GETrigger::level_exit);
    }
    StateGameMode::GameUI_OnExit();
}

void StateGameRL::PauseContinue(bool state) {
    StateGameMode::PauseContinue(state);
    // Ghosts and recorder stop and go on together with the game. Otherwise the ghosts would gain
    // ground during a pause and the pause would become part of the saved run.
    if (shared.gameRecordPlayer)
        state ? shared.gameRecordPlayer->PausePlaying() : shared.gameRecordPlayer->ContinuePlaying();
    if (shared.gameRecorder) state ? shared.gameRecorder->PauseRecording() : shared.gameRecorder->ContinueRecording();
}

void StateGameRL::SetActiveListeners(bool active) {
    StateGameMode::SetActiveListeners(active);
    shared.ui->buttonRestartLevel->SetAction(active ? Engine::Action<>{*this, [this] { OnRestartLevel(); }}
                                                    : Engine::Action<>{});
}

// Takes back what the race left on things that can outlive it: the flag on the ball's target, the
// place above the sphere, the sound pitch. The base Exit comes last, while the ball and views are
// still at hand before it.
void StateGameRL::Exit() {
    if (ball && ball->Target()) ball->Target()->inRace = false;
    if (shared.currentSphereView) shared.currentSphereView->SetPlayerPosition(0);
    if (shared.gameRecorder) shared.gameRecorder->ResetRecording();
    UnloadOpponents();
    shared.ui->buttonRestartLevel->Hide(false);
    SphereSoundController::pitchScale() = 1.0f;
    StateGameMode::Exit();
}

}  // namespace Vessa
