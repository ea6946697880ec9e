/*
 * Runs a nine-ball race over a course of a fixed start section and a seeded draw of race sections.
 * Entering chooses and builds the course; once it has loaded, Reset lays the grid, makes the
 * opponents and leads to a countdown, whose end starts the run. While the run goes on, RunRule
 * ranks the balls, and the finish handlers read the place from that last ranking. Failure while
 * the race is being laid goes through Abandon, which leaves gameState at preparing, so callers of
 * Reset test for that before going on. The opponents and the finish platform belong to this state,
 * and are taken down before the level is released.
 */
#include "flow/modes/StateGameRaces.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <numeric>
#include <tuple>

#include "engine/assets/Template.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/analytics/RetiredAnalytics.h"
#include "flow/finish/MediatorGameFinishRaces.h"
#include "flow/finish/ScreenFinishMission.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/StoredMarks.h"
#include "flow/hub/UI.h"
#include "flow/modes/ScreenRacesStart.h"
#include "flow/run/ButtonRestartRace.h"
#include "flow/run/GameStartCountdown.h"
#include "flow/run/LevelProgressDisplayRaces.h"
#include "flow/run/NoNetManager.h"
#include "flow/run/RunBall.h"
#include "flow/run/RunIds.h"
#include "flow/run/ScreenPause.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/math/ColorUtils.h"
#include "foundation/session/SessionManager.h"
#include "foundation/storage/UserPrefs.h"
#include "foundation/time/TimeUtils.h"
#include "foundation/util/Utils.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/level/ends/FinishPlatformRaces.h"
#include "gameplay/opponents/PhysicalOpponent.h"
#include "gameplay/opponents/learned/MLEnvironmentModel.h"
#include "gameplay/opponents/learned/MLLevelDataProvider.h"
#include "gameplay/opponents/learned/MLSphereAgentInterface.h"
#include "gameplay/sound/SoundController.h"
#include "gameplay/sound/SphereSoundController.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"
#include "ui/UIPublicEvents.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/SphereSprites.h"
#include "ui/text/Localization.h"

namespace Vessa {

namespace {

constexpr int startSectionID = 1;
constexpr int startSectionVersion = 1;
constexpr std::string_view startSectionPrefix = "races0";
constexpr int raceSectionVersion = 2;
constexpr std::string_view raceSectionPrefix = "races";
// Both the starting grid and the podium have this many places, so it also bounds the clamps and
// searches over podium pads.
constexpr int gridSlots = 9;
// The centre of slots 0 to 8: GetStartLocation measures sideways from it, so this slot stands on
// the start's own axis.
constexpr int middleSlot = 4;
/// The grid stands this far along the start's wide road, clear of its edge, so that every slot is on the road.
constexpr float gridAhead = 7.0f;        // m
constexpr float countdownLeadIn = 0.5f;  // s
constexpr float countdownWord = 0.8f;    // s a word: "GO!" comes at 2.9 s
constexpr float countdownResume = 0.2f;  // s of unscaled time after the pause closes
constexpr float cameraBackOnRespawn = 5.0f;
constexpr float hudFade = 0.5f;
constexpr float quitFade = 0.3f;
// Written to a scale that outlives this state: Start sets it and Exit puts it back to 1, or later
// modes would keep the raised pitch.
constexpr float racePitchScale = 1.1f;
// Stored as the record's spawnpoint number once the player finishes, in place of the number of the
// last spawnpoint reached.
constexpr int spawnpointAtFinish = 100;
constexpr std::string_view playerTint = "0044FFAA";
/// Where the player's ball comes to rest beyond the finish point, below the podium.
constexpr Vector3 finishRest{0.0f, 0.5f, 6.0f};

/// Made from its template into `canvas`, just in front of `behind`, and hidden.
template <class Screen>
Engine::Ref<Screen> MakeScreen(std::string_view path, std::string_view name, Engine::Canvas& canvas,
                               const Engine::Component& behind) {
    Engine::SceneObject& object = Engine::Instantiate(path, &canvas.GetTransform());
    object.SetName(std::string(name));
    // Sibling indices count only among children of the same parent, so the screen is moved only
    // when `behind` sits directly in the canvas. Otherwise it stays where Instantiate put it.
    if (behind.GetTransform().Parent() == &canvas.GetTransform())
        object.GetTransform().SetSiblingIndex(behind.GetTransform().SiblingIndex() + 1);
    const Engine::Ref<Screen> screen = object.GetComponent<Screen>();
    // A template without the component gives a null reference, which is returned as it is: the
    // caller tests it before showing the screen.
    if (screen) screen->Hide(true);
    return screen;
}

}  // namespace

// Gives participants a consistent order as keys of opponentsStartLocations. It compares object
// identity, not progress, so walking that container says nothing about places or about opponent
// indices.
bool StateGameRaces::RaceParticipant::operator<(const RaceParticipant& other) const {
    return std::tuple(VessaTarget.Get(), VisualSphereView.Get(), VisualSphereGameController.Get()) <
           std::tuple(other.VessaTarget.Get(), other.VisualSphereView.Get(), other.VisualSphereGameController.Get());
}

StateGameRaces::StateGameRaces(TelvaneX::StateMachine& stateMachine, SharedData& shared)
    : StateGameMode(stateMachine, shared, GameType::TournamentRace) {}

// One flag for the whole program, held in a function-local static so that other code can set it
// while a race is on. Enter clears it and Quit reads it, so a request made in one race does not
// carry over to the next.
bool& StateGameRaces::replayOnQuit() {
    static bool replay = false;
    return replay;
}

// Picks the block of consecutive section numbers that belongs to this race count, then draws from
// it until it has as many as the block holds. Count 0 gives first = 1, so the block is 1 to
// sectionsInARace; the next count starts where that block ended, and the table wraps at
// raceSectionsCount. Each block ends inside the table only if raceSectionsCount is a multiple of
// sectionsInARace.
std::vector<int> StateGameRaces::ChooseSections(int racesPlayed) {
    // Taken in 64 bits and kept in the table's range, whatever count a save holds.
    const auto window = (std::int64_t{sectionsInARace} * racesPlayed) % raceSectionsCount;
    // In C++ the remainder takes the sign of the dividend, so a negative count gives a negative
    // window; adding the table size brings it back into range. The 1 is added because section
    // numbers start at 1.
    const int first = static_cast<int>(window < 0 ? window + raceSectionsCount : window) + 1;
    std::vector<int> candidates(sectionsInARace);
    std::iota(candidates.begin(), candidates.end(), first);
    std::vector<int> drawn;
    // The seed is the race count, so the same count draws the same order again. It holds only for
    // this scope, and other random draws are not made predictable by it.
    const Engine::Random::ScopedSeed seed(racesPlayed);
    while (drawn.size() < candidates.size()) drawn.push_back(TelvaneX::Utils::RandomFromArray(candidates, drawn));
    return drawn;
}

// Places count from 1 and the table from 0. Out-of-range places are clamped: 0, which PlayerPlace
// gives when there is no ball, takes the first pad, and 12 takes the ninth.
Vector3 StateGameRaces::PodiumOffset(int place) {
    return podiumOffsets[static_cast<std::size_t>(std::clamp(place - 1, 0, gridSlots - 1))];
}

// Looks for a free pad from the ranked place towards the back first, then from just ahead of it
// towards the front. With 3 taken it gives 4; with 3 to 9 all taken it gives 2, or 1 if 2 is taken
// as well.
int StateGameRaces::FreePodiumPlace(int place, const PodiumPlaces& taken) {
    const int ranked = std::clamp(place, 1, gridSlots);
    const auto free = [&](int candidate) { return !taken[static_cast<std::size_t>(candidate - 1)]; };
    for (int behind = ranked; behind <= gridSlots; ++behind)
        if (free(behind)) return behind;
    for (int ahead = ranked - 1; ahead >= 1; --ahead)
        if (free(ahead)) return ahead;
    // Reached only when all nine pads are taken; the clamped place is still a valid index for the
    // caller.
    return ranked;
}

void StateGameRaces::Enter() {
    if (shared.eventAnalytics) {
        shared.eventAnalytics->SetGameModeMetadata(EventVocabulary::GameTrigger::tournament,
                                                   EventVocabulary::GameSource::menu);
    }
    // An average of places: between the first and the last.
    tournamentsRankingMovingAverage = UserPrefs::GetFloatWithin(movingAverageKey, movingAverageAbsent, 1, racersCount);
    // These are cleared before the base's Enter, which may build the course and so already run
    // code that reads them.
    replayOnQuit() = false;
    runRestarted = false;
    countRestarts = 0;
    finishPlace = 0;
    showingProgress = false;
    currentLevelProgress01 = 0.0f;
    StateGameMode::Enter();
    // The in-race HUD brings the pause button with it; a race that cannot be built shows none while it is left.
    shared.ui->buttonGamePause->Hide(true);
    // The race was given up during the base's Enter, so there is no run to mark the player for or
    // to report.
    if (gameState == GameState::preparing) return;
    if (ball && ball->Target()) ball->Target()->inRace = true;
    // LoadOpponents copies this into the ranking list, so the player's target, view and controller
    // have to be in place when the loaded level calls Reset. Any of the three may be null, and the
    // code that uses them tests for it.
    playerRaceParticipant = {ball ? ball->Target() : nullptr, shared.currentSphereView,
                             shared.gameplay ? shared.gameplay->GetVisualSphereGameController() : nullptr};
    RetiredAnalytics::LogRacesInteraction(RetiredAnalytics::RacesInteraction::RaceStart,
                                          Wallet().GetLastUnlockedLevel());
}

// Sets the count for the first attempt. RestartRun builds on it: the first restart makes the
// attempt 2 and the tickets twice ticketsPerRace.
void StateGameRaces::ClearRunCounters() {
    // A race's coins are shown and never taken: their counters are left as the new record has them.
    Record().attempt = 1;
    Record().consumedTicketsCount = ticketsPerRace;
}

// Settles the player's grid slot and the sections together, once for the course. A restart goes
// through Reset and not through here, so it keeps the same slot and the same road and changes only
// the opponents.
int StateGameRaces::ChooseLevelID() {
    // The slot is drawn from the game's own sequence; the course's draw is seeded and leaves that sequence alone.
    playerStartPos = StoredMarks::newRaces.Get() ? Engine::Random::Range(3, 6)
                                                 : Engine::Random::Range(0, SharedData::opponentsCount + 1);
    const int racesPlayed = Wallet().GetTotalRacesPlayed();
    sections = ChooseSections(racesPlayed);
    // The number is one above the count of races played, so the first race is level 1.
    return racesPlayed + 1;
}

Engine::Ref<Level> StateGameRaces::BuildLevel() {
    CompositeLevel& composite = CompositeLevel::Create("CompositeLevel");
    // Each race section carries its own spawnpoint on the level road just after its seam, and the course takes those
    // rather than adding a race spawnpoint on every seam: a seam's would stand beside a section's own as a second post
    // that counts where the other does not, and the opponents' weights were learned on courses laid this same way, so
    // that they come back after a fall where they learned to.
    composite.initSectionsSpawnpoints = true;
    // The start section goes in before the drawn ones, which follow in the order ChooseSections
    // gave them, not in numeric order.
    composite.AddLevel(ResourceHandler::LoadLevel(startSectionID, startSectionVersion, startSectionPrefix).Get());
    for (const int section : sections)
        composite.AddLevel(ResourceHandler::LoadLevel(section, raceSectionVersion, raceSectionPrefix).Get());
    currentCompositeLevel = &composite;
    return &composite;
}

void StateGameRaces::PrepareLevel(Level& level) {
    level.Init(Math::zero, Math::identity, true);
}

void StateGameRaces::PlaceGates() {
    // No gates: the race's own finish platform stands on the course's finish.
    finishPlatform = ResourceHandler::LoadLevelFinishRaces();
    // A missing platform is not reported here: CurrentLevel_OnLoaded finds it null and abandons
    // the race.
    if (!finishPlatform) return;
    const OrientedPoint end = currentLevel->GetPointFinish(Space::World);
    // As a child of the level the platform moves with it. The world pose is set after the
    // parenting, so that it is the finish point's own, whatever the parent's transform.
    finishPlatform->GetTransform().SetParent(&currentLevel->GetTransform(), true);
    finishPlatform->GetTransform().SetPositionAndRotation(end.position, end.rotation);
    finishPlatform->SetLevel(currentLevel.Get());
}

void StateGameRaces::SetUpEnvironment() {
    // A race is run in the default world, whichever world the player is in.
    EnvironmentSetter& environment = EnvironmentSetter::instance();
    environment.SetUpEnvironment(Economy::defaultWordNameCapitalized);
    if (ball) environment.RefreshEnvironmentFX(ball->Target(), ball->GameCamera());
    currentLevel->SetTheme(ResourceHandler::LoadLevelTheme(Economy::GetThemeNameForWorld(Economy::defaultWordName)));
}

// Finishes the setup while the transition screen still covers it, and lifts that screen last, so
// that the grid is not seen being laid. While newRaces is set no countdown starts here: the start
// screen runs first and ScreenRacesStart_OnFinished starts it.
void StateGameRaces::CurrentLevel_OnLoaded() {
    if (!finishPlatform) return Abandon("has no finish platform");
    if (ball) ball->FollowCameraPaths(*currentLevel);
    // Done here and not in Reset, which also runs on each restart and would subscribe the finish
    // handler a second time.
    SetActiveListeners(true);
    Reset();
    if (gameState == GameState::preparing) return;
    if (!StoredMarks::newRaces.Get()) {
        StartCountdown(true);
        ShowIngameUI();
    }
    startSpawnPoint = currentLevel->GetStartSpawnPoint(Space::World);
    shared.ui->HideTransitionScreen(hudFade);
    NoNetManager::SetCurrentLevel(currentLevel.Get());
}

// Puts the run, the record, the level and the grid back to their starting state, for the first
// start and for restarts alike. It starts no countdown itself. If the opponents cannot be made it
// abandons the race, so a caller has to test for preparing before it goes on.
void StateGameRaces::Reset() {
    SharedGameplayData& record = Record();
    gameState = GameState::runNotStarted;
    shared.currentLevel = currentLevel;
    record.currentSpawnpointNumber = -1;
    record.currentSpawnpointDeaths = 0;
    userUsedUIRespawnButton = false;
    countFalls = 0;
    Wallet().ResetRun();
    currentLevel->SetActiveCollectables(true);
    currentLevel->SetActiveCollectableKeys(false);
    currentLevel->SetEnablePhysics(true);
    currentLevel->ResetLevel();
    currentLevel->StartLevel();
    if (shared.gameplay) shared.gameplay->ActivateCamera(true);
    // Every start, a restart too, meets new opponents.
    shared.ResetOpponentsDetails();
    const bool startScreen = StoredMarks::newRaces.Get();
    if (ball) ball->SetCameraMode(startScreen ? CameraMode::gameRacesPrepare : CameraMode::gameStartRaces);
    if (!LoadOpponents()) return Abandon("has nothing to race against");
    if (ball) {
        // The ball is held still and out of the player's control until Start gives both back. Its
        // spawnpoint is set before Respawn, because that is where it has to appear.
        ball->Deactivate();
        ball->SetInteractable(false);
        ball->SetSpawnPoint(GetStartLocation(playerStartPos));
        if (playerRaceParticipant.VisualSphereGameController)
            playerRaceParticipant.VisualSphereGameController->StopAnimations();
        ball->Respawn(cameraBackOnRespawn);
    }
    UI& ui = *shared.ui;
    ui.levelProgressDisplayRaces->progress = 0.0f;
    ui.levelCoinsDisplay->SetValue(0);
    ui.buttonRestartRace->Hide(true);
    ShowOpponentsAtStart();
    record.spawnpointsCountAll = currentLevel->GetSpawnpointsCount(true);
    record.spawnpointsCountActual = currentLevel->GetSpawnpointsCount(false);
    if (startScreen) {
        // The screen is made once and kept, so a restart shows the same object again with the new
        // opponents' details.
        if (!screenRacesStart) {
            screenRacesStart = MakeScreen<ScreenRacesStart>("Prefabs/_UI/Modes/ScreenRacesStart", "ScreenRacesStart",
                                                            *ui.canvasScreens, *ui.screenFinishMission);
        }
        if (screenRacesStart) ScreenRacesStart_OnShown();
    }
}

// Slots run across the road from the middle one: slot 4 is at 0, slot 0 at four spacings on the
// negative side and slot 8 at four on the positive. The offset is in the start point's own frame,
// so the grid turns with the road.
OrientedPoint StateGameRaces::GetStartLocation(int pos) const {
    const OrientedPoint start = currentLevel->GetStartSpawnPoint(Space::World);
    const float across = gridSpacing * static_cast<float>(pos - middleSlot);
    return start.TransformOrientedPoint({{across, 0.0f, gridAhead}, Math::identity});
}

// Replaces the last set of opponents with a new one, one for each slot but the player's. It
// returns false at the first thing that fails and leaves what it has made so far in the members,
// where the UnloadOpponents call in Abandon takes it down.
bool StateGameRaces::LoadOpponents() {
    UnloadOpponents();
    // The player goes in first and is ranked together with the opponents; opponentsStartLocations,
    // by contrast, holds opponents only.
    allRaceParticipants.push_back(playerRaceParticipant);
    opponentsScoreMinMax = {0.0f, 1.0f};
    model = ResourceHandler::LoadMLEnvironmentModel();
    if (!model) return false;
    model->Init(AI::MLEnvironmentModel::AgentVersion::v1);

    // The model gets the course's extent from its camera paths: the lowest height and the furthest
    // z over all paths that have points. Both start from the opposite extreme, so that the first
    // point found replaces them.
    float lowest = FLT_MAX;
    float furthest = -FLT_MAX;
    for (const auto& path : currentLevel->GetCameraPaths(Space::World)) {
        if (!path || path->points.empty()) continue;
        lowest = std::min(lowest, path->points[static_cast<std::size_t>(path->GetLowestPointIndex())].y);
        furthest = std::max(furthest, path->points[static_cast<std::size_t>(path->GetFurthestOnZPointIndex())].z);
    }
    model->SetLowestYInLevel(lowest);
    model->SetLervelZLength(furthest);

    auto provider = std::make_shared<AI::MLLevelDataProvider>(currentLevel);
    model->returnPlayerSpawnPoint = true;
    if (ball) model->AddRealPlayer(ball->Target());
    const Engine::Ref<Engine::Camera> camera = ball ? ball->GameCamera() : nullptr;
    int opponent = 0;
    for (int pos = 0; pos < gridSlots; ++pos) {
        if (pos == playerStartPos) continue;
        // Opponents are numbered without a gap where the player stands: with the player in slot 2,
        // slots 0, 1 and 3 go to opponents 0, 1 and 2. The names, balls, targets and progress
        // display are all matched by this number, not by the slot.
        const auto index = static_cast<std::size_t>(opponent++);
        if (index >= shared.opponentsNames.size() || index >= shared.opponentsSpheres.size()) {
            Engine::Log::Error("The tournament race has no name or ball for opponent {}", index);
            return false;
        }
        AI::MLSphereAgentInterface* agent = nullptr;
        const Engine::Ref<Shared::VessaTarget> target = model->AddFollowAgent(1.0f, agent, 1.0f, camera);
        const Engine::Ref<PhysicalOpponent> physical = agent ? agent->GetPhysicalOpponent() : nullptr;
        if (!target || !physical) {
            Engine::Log::Error("The tournament race could not make opponent {}", index);
            return false;
        }
        const OrientedPoint place = GetStartLocation(pos);
        // The grid place is both the start and the first place to come back to, so an opponent
        // that falls before its first spawnpoint returns to its own slot.
        agent->SetStartSpawnPoint(place);
        agent->SetCurrentSpawnPoint(place, false);
        target->playerName = shared.opponentsNames[index];

        const Engine::Ref<VisualSphereView> view =
            SphereManager::CreateVisualSphere(shared.opponentsSpheres[index], shared.opponentsNames[index]);
        // The view is kept before its visuals are loaded, so that UnloadOpponents still releases
        // it if the loading below fails.
        if (view) opponentViews.push_back(view);
        const Engine::Ref<VisualSphereGameController> controller =
            view && view->LoadVisuals() ? SphereManager::PrepareForGame(*view) : nullptr;
        if (!controller) {
            Engine::Log::Error("The tournament race could not show opponent {}'s ball, {}", index,
                               Engine::EnumName(shared.opponentsSpheres[index]));
            return false;
        }
        controller->SetVessaTarget(target);
        controller->Show();
        physical->visualSphere = controller;

        const RaceParticipant participant(target, view, controller);
        opponentsStartLocations.emplace(participant, place);
        allRaceParticipants.push_back(participant);
        shared.opponentsVessaTargets.push_back(target);
    }
    // The balancing comes after the loop, when the whole field has been added. It takes the
    // player's average place and rings as its measures.
    model->ReBalanceAgentDifficultiesOnStart(tournamentsRankingMovingAverage, Wallet().GetRingsMasterRings());
    model->OnLevelLoaded(std::move(provider));
    model->OnAgentFinished.Add(*this, &StateGameRaces::Model_OnAgentFinished);
    return true;
}

// Takes down the views and the model and empties the lists. Reset, Abandon, ReleaseLevel and Exit
// can each lead here for the same race, so everything released is also cleared, and a second call
// finds nothing to do.
void StateGameRaces::UnloadOpponents() {
    for (const auto& view : opponentViews) {
        if (!view) continue;
        view->ReleaseVisual();
        Engine::Destroy(view->Object());
    }
    opponentViews.clear();
    if (model) {
        model->ReleaseReferences();
        model->OnAgentFinished.RemoveAll(*this);
        Engine::Destroy(model->Object());
        model = nullptr;
    }
    allRaceParticipants.clear();
    opponentsStartLocations.clear();
}

// Puts every opponent back on its slot, unfinished and with its agent idle, and frees all podium
// pads. With the start screen coming, the opponents' balls stay hidden until the screen reveals
// them one by one; the player's ball is shown either way.
void StateGameRaces::ShowOpponentsAtStart() {
    podiumTaken = {};
    if (model) {
        model->ActivateAgents(false);
        model->ResetAgentPositions();
    }
    const bool startScreen = StoredMarks::newRaces.Get();
    for (const auto& [participant, place] : opponentsStartLocations) {
        Shared::VessaTarget& target = *participant.VessaTarget;
        target.inRaceFinished = false;
        // Marks a ball with no finish time yet; Model_OnAgentFinished writes the real one.
        target.inRaceFinishTime = -1.0f;
        target.position = place.position;
        target.Object().SetActive(true);
        if (!participant.VisualSphereGameController) continue;
        participant.VisualSphereGameController->StopAnimations();
        participant.VisualSphereGameController->Object().SetActive(!startScreen);
    }
    if (playerRaceParticipant.VisualSphereGameController)
        playerRaceParticipant.VisualSphereGameController->Object().SetActive(true);
}

void StateGameRaces::StartCountdown(bool longCountdown) {
    gameState = GameState::countdown;
    // A resume still pending from an earlier pause would otherwise play the new sequence out of
    // turn.
    countdownResumeCall.Kill();
    GameStartCountdown& widget = *shared.ui->gameStartCountdown;
    widget.Object().SetActive(true);
    // No word of an earlier countdown waits through the lead-in.
    widget.SetText("");
    widget.SetTransition(0.0f);
    // The sequence belongs to this state, and its end calls Start. Pause stops and seeks this same
    // sequence, so a delay laid outside it would not stand still with the words.
    Engine::Tween& steps = countdownSequence.Start(*this).Wait(countdownLeadIn);
    LayCountdownWords(steps, longCountdown, countdownWord, [this] { Start(); });
}

// Shows the HUD with every opponent at zero progress. Setting showingProgress lets RunRule write
// to the display; ShowModeHud(false) clears it, so a hidden display is no longer updated.
void StateGameRaces::ShowIngameUI() {
    UI& ui = *shared.ui;
    ui.buttonGamePause->Show(false);
    showingProgress = true;
    showingCoins = false;
    LevelProgressDisplayRaces& display = *ui.levelProgressDisplayRaces;
    display.Show(false);
    display.ResetProgress();
    display.SetLabel("", Color::white);
    display.HideSpheres();
    for (int i = 0; i < std::ssize(shared.opponentsSpheres); ++i) {
        display.ShowOpponent(i, SphereSprites::GetSprite(shared.opponentsSpheres[static_cast<std::size_t>(i)]));
        display.SetOpponentProgress(i, 0.0f, false);
    }
    display.ShowPlayerSphere(SphereSprites::GetSprite(Wallet().GetSelectedSphere()));
}

void StateGameRaces::ShowModeHud(bool state) {
    if (state) return ShowIngameUI();
    UI& ui = *shared.ui;
    showingProgress = false;
    ui.buttonGamePause->Hide(false);
    ui.levelProgressDisplayRaces->Hide(false);
    ui.levelCoinsDisplay->Hide(false);
    ui.buttonRestartRace->Hide(false);
}

// Called by the countdown's end for a first start and for a restart. It gives the ball back to the
// player before the run begins, and the level-start event goes out last.
void StateGameRaces::Start() {
    sphereStarted = false;
    if (ball) {
        ball->Activate();
        ball->SetInteractable(true);
    }
    SphereSoundController::pitchScale() = racePitchScale;
    if (shared.soundController) shared.soundController->OnSphereStartMoving();
    // After a restart from the pause or the finish the camera goes straight to the normal game
    // view; otherwise the mode chosen for the start stays.
    if (runStartSource == RunStartSource::RestartPause || runStartSource == RunStartSource::RestartFinish) {
        if (ball) ball->SetCameraMode(CameraMode::game);
    }
    if (gameState != GameState::runInProgress) StartRun();
    GameEvents::Fire_OnLevelStart(GameType::TournamentRace);
}

void StateGameRaces::StartRunContinue() {
    StateGameMode::StartRunContinue();
    if (shared.eventAnalytics) shared.eventAnalytics->LogGameModeStart(Record());
    // The opponents leave the grid only now.
    if (model) model->ActivateAgents(true);
}

// Adjusts the opponents, then ranks all balls, then updates the player's own progress. The ranking
// goes on after the player has finished, because opponents may still be on the road.
void StateGameRaces::RunRule() {
    ReEvaluateAgendDifficulties();
    UpdateTargetsProgress();
    // Past this point the values are the player's own: the finish has set the record to 100
    // percent, and a ball at rest must not overwrite that.
    if (gameState == GameState::runFinished) return;
    currentLevelProgress01 = std::clamp(currentLevel->GetStartToFinishProgress(ball->Position()), 0.0f, 1.0f);
    Record().levelProgressPercent = Math::RoundToInt(currentLevelProgress01 * 100.0f);
    if (!showingProgress) return;
    LevelProgressDisplayRaces& display = *shared.ui->levelProgressDisplayRaces;
    display.progress = currentLevelProgress01;
    for (int i = 0; i < std::ssize(shared.opponentsVessaTargets); ++i) {
        const auto& target = shared.opponentsVessaTargets[static_cast<std::size_t>(i)];
        if (target) display.SetOpponentProgress(i, target->levelStartToFinishProgress, false);
    }
}

void StateGameRaces::ReEvaluateAgendDifficulties() {
    if (model) model->ReEvaluateAgentDifficultiesBasedOnPlayerDistance();
}

// Sets each ball's progress, sorts the list and turns the order into places. A finished ball is
// held at 1, because on the podium its position no longer tells how far it has raced.
void StateGameRaces::UpdateTargetsProgress() {
    for (const RaceParticipant& participant : allRaceParticipants) {
        if (!participant.VessaTarget) continue;
        Shared::VessaTarget& target = *participant.VessaTarget;
        target.levelStartToFinishProgress =
            target.inRaceFinished ? 1.0f : currentLevel->GetStartToFinishProgress(target.position);
    }
    // The order runs from the last ball to the leader. The list keeps its order between calls and
    // the sort is stable, so balls that compare equal keep their former places and do not swap
    // back and forth.
    std::ranges::stable_sort(allRaceParticipants, [](const RaceParticipant& x, const RaceParticipant& y) {
        return Shared::VessaTarget::CompareStartToFinishProgress(x.VessaTarget.Get(), y.VessaTarget.Get()) < 0;
    });
    const int count = static_cast<int>(allRaceParticipants.size());
    const Shared::VessaTarget* const playerTarget = ball ? ball->Target().Get() : nullptr;
    for (int i = 0; i < count; ++i) {
        const RaceParticipant& participant = allRaceParticipants[static_cast<std::size_t>(i)];
        if (!participant.VessaTarget) continue;
        // With nine balls, index 8 is the leader and gets 9 - 8 = 1, and index 0 gets 9. An entry
        // without a target is skipped but still counts in the total.
        participant.VessaTarget->inRacePosition = count - i;
        // Only the player's ball wears its place.
        if (participant.VessaTarget.Get() != playerTarget || !participant.VisualSphereView) continue;
        VisualSphereView& view = *participant.VisualSphereView;
        if (gameState == GameState::runInProgress && !participant.VessaTarget->inRaceFinished) {
            view.SetPlayerPosition(count - i);
            view.SetPlayerPositionTint(TelvaneX::ColorUtils::FromHex(playerTint));
        } else {
            // Outside a running race, or once the player has finished, 0 stands for no place to
            // show.
            view.SetPlayerPosition(0);
        }
    }
}

// The place as UpdateTargetsProgress last wrote it, not one worked out now; 0 means there is no
// ball to ask.
int StateGameRaces::PlayerPlace() const {
    return ball && ball->Target() ? ball->Target()->inRacePosition : 0;
}

int StateGameRaces::OpponentsFinished() const {
    return static_cast<int>(std::ranges::count_if(opponentsStartLocations, [](const auto& entry) {
        return entry.first.VessaTarget && entry.first.VessaTarget->inRaceFinished;
    }));
}

// Records an opponent's finish and sends its ball to a podium pad. A repeated report for the same
// ball is ignored, so its first time stands and it takes one pad only. The player's finish takes
// no pad: that ball rests below the podium.
void StateGameRaces::Model_OnAgentFinished(AI::MLRaceParticipant& raceParticipant) {
    const Engine::Ref<Shared::VessaTarget> target = raceParticipant.VessaTarget();
    if (!target || target->inRaceFinished) return;
    target->inRaceFinished = true;
    target->inRaceFinishTime = Wallet().GetRunTimeInSeconds();
    // Its place as the last ranking had it, or the nearest free one: balls that finish close together may be ranked
    // in the same place, and two never share a pad.
    const int place = FreePodiumPlace(target->inRacePosition, podiumTaken);
    podiumTaken[static_cast<std::size_t>(place - 1)] = true;
    const OrientedPoint podium =
        currentLevel->GetPointFinish(Space::World).TransformOrientedPoint({PodiumOffset(place), Math::identity});
    if (raceParticipant.PhysicalOpponent && raceParticipant.PhysicalOpponent->visualSphere)
        raceParticipant.PhysicalOpponent->visualSphere->StartFinishAnimation(podium);
}

void StateGameRaces::Gameplay_OnFinishReached() {
    // The state turns to runFinished below, so a second touch of the finish does not count the
    // race, the average or the events twice.
    if (gameState != GameState::runInProgress) return;
    if (finishPlatform) finishPlatform->PlayFinishParticles();
    // The resting pose is built in the level's own space, half a metre up and six along the
    // finish's axis, and only then turned into world space for the ball.
    const OrientedPoint finish = currentLevel->GetPointFinish(Space::Self);
    const OrientedPoint rest(finish.TransformPoint(finishRest), finish.rotation);
    if (ball) {
        ball->Stop(true, currentLevel->TransformOrientedPoint(rest));
        ball->SetCameraMode(CameraMode::gameFinishRaces);
    }
    SharedGameplayData& record = Record();
    record.currentSpawnpointNumber = spawnpointAtFinish;
    gameState = GameState::runFinished;
    ShowModeHud(false);
    const int place = PlayerPlace();
    record.levelProgressPercent = 100;
    record.racePlace = place;
    finishPlace = place;
    AddPlaytime();
    // Updated and saved only here, so a race that is quit or restarted leaves the average alone.
    // The next race's opponents are balanced by it.
    tournamentsRankingMovingAverage = NextMovingAverage(tournamentsRankingMovingAverage, place);
    UserPrefs::SetFloat(movingAverageKey, tournamentsRankingMovingAverage);
    MediatorGameFinishRaces::Create(shared, place, opponentsScoreMinMax, {*this, [this] { OnFinishContinue(); }});
    GameEvents::Fire_OnLevelFinish(GameType::TournamentRace);
    GameEvents::Fire_OnRacesFinish(place);
}

void StateGameRaces::Gameplay_OnCollectableReached(Engine::Collider& /*collider*/) {
    // A race's coins only show the way.
}

void StateGameRaces::Gameplay_OnSpawnpointReached(Engine::Collider& collider) {
    // The base goes first, because the spawnpoint number stored and logged below is read from the
    // record after it has handled the touch.
    StateGameMode::Gameplay_OnSpawnpointReached(collider);
    // Only spawnpoints of the current level are passed on to the model and the record.
    if (!currentLevel || !currentLevel->HaveSpawnpoint(&collider)) return;
    if (model && ball && ball->Target())
        model->OnSphereAgentSpawnpointReached(*ball->Target(), collider, true, nullptr);
    SharedGameplayData& record = Record();
    record.racePlace = PlayerPlace();
    record.resumeActivatedSpawnpoints.push_back(record.currentSpawnpointNumber);
    if (shared.eventAnalytics)
        shared.eventAnalytics->LogGameModeCheckpoints(record, (record.runTime + Wallet().GetRunTime()) / 1000);
}

void StateGameRaces::Gameplay_OnSphereDeath() {
    // During the countdown the ball only waits for "GO!" again.
    if (gameState != GameState::runNotStarted && gameState != GameState::runInProgress) {
        if (ball) ball->Deactivate();
        return;
    }
    // The race goes on meanwhile: the clock and the opponents keep running.
    ++countFalls;
    RespawnAfterFall(Record().levelProgressPercent);
    userUsedUIRespawnButton = false;
    // The restart is offered only to a player who can pay for it now; OnRestartRaceButton still
    // takes the tickets itself, as the balance may have changed by then.
    if (Wallet().GetTickets() >= ticketsPerRace) {
        ButtonRestartRace& button = *shared.ui->buttonRestartRace;
        button.Show(false);
        if (button.ticketsDisplay) button.ticketsDisplay->SetValue(ticketsPerRace);
    }
}

void StateGameRaces::OnRestartRaceButton() {
    shared.ui->buttonRestartRace->Hide(false);
    // Checked before any tickets are taken: a press that comes after the finish or in a countdown
    // costs nothing.
    if (gameState != GameState::runInProgress && gameState != GameState::runNotStarted) return;
    if (!Wallet().ConsumeTickets(ticketsPerRace)) return;
    RestartRun();
    // A new start that cannot be laid leaves the race, and gives back what it cost.
    if (gameState == GameState::preparing) Wallet().AddTickets(ticketsPerRace, 0);
}

// Closes the current record as lost and starts a new one on the same course. The level ID and game
// type carry over, the attempt rises by one and the tickets by the price of a race; the gameplay
// ID and start time are new.
void StateGameRaces::RestartRun() {
    SharedGameplayData& old = Record();
    old.restartSpawnpointNumber = old.currentSpawnpointNumber;
    runRestarted = true;
    ++countRestarts;
    // The time has to be added before Reset, which clears the wallet's run clock, and before the
    // event that reports it.
    old.runTime += Wallet().GetRunTime();
    if (shared.eventAnalytics) shared.eventAnalytics->LogGameModeEnd(old, EventVocabulary::GameResult::lost);
    const auto clone = old.CreateClone();
    auto fresh = std::make_shared<SharedGameplayData>();
    fresh->gameplayID = RunIds::NewGameplayID();
    fresh->startTime = TelvaneX::TimeUtils::CurrentTime();
    fresh->levelID = clone->levelID;
    fresh->gameType = clone->gameType;
    fresh->attempt = clone->attempt + 1;
    fresh->consumedTicketsCount = clone->consumedTicketsCount + ticketsPerRace;
    // The new record has to be in place before Reset, which writes the starting values into the
    // current record.
    shared.currGameplayData = fresh;
    Reset();
    if (gameState == GameState::preparing) return;
    if (StoredMarks::newRaces.Get()) {
        // The start screen comes again, and the in-race HUD, the pause button with it, only with its countdown.
        ShowModeHud(false);
        return;
    }
    StartCountdown(true);
    // The progress display shows the new opponents' balls.
    ShowIngameUI();
}

// Handles the two states that can be paused, the countdown and the run; in the others it does
// nothing.
void StateGameRaces::Pause(bool state) {
    if (gameState == GameState::countdown) {
        // The countdown stands still under the pause, and goes on a moment after it.
        countdownResumeCall.Kill();
        if (state) {
            elapsed = countdownSequence.Elapsed();
            countdownSequence.Pause();
        } else {
            // Set back to the moment it was stopped at and held there, so that the same word goes
            // on when the delayed call plays it.
            countdownSequence.Seek(elapsed).Pause();
            countdownResumeCall = Engine::DelayedCall(*this, countdownResume, [this] { PlayCountdown(); });
        }
        return;
    }
    if (gameState == GameState::runInProgress) {
        Wallet().PauseRun(state, {*this, [this](bool paused) { PauseContinue(paused); }});
    }
}

void StateGameRaces::ScreenPause_OnQuit() {
    SharedGameplayData& record = Record();
    // The time and place go into the record before the two events below read it.
    record.runTime += Wallet().GetRunTime();
    record.racePlace = PlayerPlace();
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogGameModeEnd(record, EventVocabulary::GameResult::exit);
        shared.eventAnalytics->LogGameplayEnd(record, EventVocabulary::GETrigger::level_exit);
    }
    RetiredAnalytics::LogRacesInteraction(RetiredAnalytics::RacesInteraction::RaceQuit,
                                          Wallet().GetLastUnlockedLevel());
    // The time scale is global, so it is put back before the race is left and does not follow the
    // player into the next state.
    TelvaneX::TimeUtils::SetTimeScale(1.0f);
    shared.ui->screenPause->Hide(false);
    Quit();
}

void StateGameRaces::SessionManager_OnApplicationEnteredBackground(Telvane::GameSessionStatus status) {
    // While the start screen is up the race is neither counting down nor running, so going to the
    // background asks for no pause. The flag is settled before the base handler runs.
    doPauseGameOnEnteredBackground = !(screenRacesStart && screenRacesStart->isVisible);
    StateGameMode::SessionManager_OnApplicationEnteredBackground(status);
}

void StateGameRaces::ScreenRacesStart_OnShown() {
    ScreenRacesStart& screen = *screenRacesStart;
    screen.SetActions({*this, [this] { ScreenRacesStart_OnFinished(); }},
                      {*this, [this](int index) { ScreenRacesStart_OnOnOpponentReady(index); }});
    screen.SetDetails(shared.opponentsNames, shared.opponentsSpheres);
    screen.SetPlayerSphere(Wallet().GetSelectedSphere());
    screen.Show(false);
}

// Reveals the ball of the opponent the start screen has just presented. The index is matched
// through the target and not through allRaceParticipants, whose order is the player first and
// later the ranking.
void StateGameRaces::ScreenRacesStart_OnOnOpponentReady(int opponentIndex) {
    const Shared::VessaTarget* const target =
        opponentIndex >= 0 && opponentIndex < std::ssize(shared.opponentsVessaTargets)
            ? shared.opponentsVessaTargets[static_cast<std::size_t>(opponentIndex)].Get()
            : nullptr;
    const auto found = std::ranges::find_if(allRaceParticipants, [target](const RaceParticipant& participant) {
        return target && participant.VessaTarget.Get() == target;
    });
    // An index without a known target falls back to the first in the list, which LoadOpponents
    // fills with the player, or to nothing when the list is empty.
    const RaceParticipant* const participant =
        found != allRaceParticipants.end() ? &*found
                                           : (allRaceParticipants.empty() ? nullptr : &allRaceParticipants.front());
    if (participant && participant->VisualSphereGameController)
        participant->VisualSphereGameController->Object().SetActive(true);
}

void StateGameRaces::ScreenRacesStart_OnFinished() {
    // Shows all balls at once, so that any the screen has not revealed are on the grid when the
    // countdown begins.
    for (const RaceParticipant& participant : allRaceParticipants) {
        if (participant.VisualSphereGameController) participant.VisualSphereGameController->Object().SetActive(true);
    }
    if (screenRacesStart) screenRacesStart->Hide(false);
    if (ball) ball->SetCameraMode(CameraMode::gameRacesStart);
    StartCountdown(true);
    ShowIngameUI();
}

// The way out for a race that cannot be laid. The reason completes the log sentence, as in "The
// tournament race has no finish platform: it is left". The caller has to return straight after it,
// since the opponents are gone.
void StateGameRaces::Abandon(std::string_view why) {
    Engine::Log::Error("The tournament race {}: it is left", why);
    // Nothing of it goes on under the fade: no countdown, no start screen, no opponent and no rolling ball.
    StopCountdown();
    if (screenRacesStart) screenRacesStart->StopShowSequence();
    UnloadOpponents();
    if (ball) ball->Deactivate();
    // Left as on a quit, but never into a replay, which would meet the same fault again.
    StateGameMode::Quit();
}

// Leaves the race, either in the usual way or, when replayOnQuit is set, into another race.
void StateGameRaces::Quit() {
    StopCountdown();
    if (screenRacesStart) screenRacesStart->StopShowSequence();
    if (!replayOnQuit()) return StateGameMode::Quit();
    StateGameBase::Quit();
    gameState = GameState::preparing;
    // The level is released only in the callback, when the transition screen covers the view. The
    // change of state comes last, after which this state is no longer the current one.
    shared.ui->ShowTransitionScreen(quitFade,
                                    {*this,
                                     [this] {
                                         ReleaseLevel();
                                         stateMachine.ChangeState<StateGameRacesReplay>(false);
                                     }},
                                    false);
}

// The opponents and the platform go before the level: the model's data provider was made from the
// level, and the platform is its child. The pointer is cleared so that Exit does not destroy the
// platform again.
void StateGameRaces::ReleaseLevel() {
    UnloadOpponents();
    if (finishPlatform) Engine::Destroy(finishPlatform->Object());
    finishPlatform = nullptr;
    StateGameMode::ReleaseLevel();
}

void StateGameRaces::SetActiveListeners(bool active) {
    StateGameMode::SetActiveListeners(active);
    UI& ui = *shared.ui;
    // Switching off sets an empty action, so a late press of the button no longer reaches this
    // state.
    ui.buttonRestartRace->SetAction(active ? Engine::Action<>{*this, [this] { OnRestartRaceButton(); }}
                                           : Engine::Action<>{});
    if (active) {
        // The pause screen's quit reports the race's end first; there is no restart from it.
        ui.screenPause->SetActions(
            {*this, [this] { ScreenPause_OnResume(); }}, {*this, [this] { ScreenPause_OnQuit(); }},
            {*this, [this] { ScreenPause_OnMusic(); }}, {*this, [this] { ScreenPause_OnSound(); }}, {});
    }
    if (!ball) return;
    if (active) {
        ball->OnFinishReached.Add(*this, &StateGameRaces::Gameplay_OnFinishReached);
    } else {
        ball->OnFinishReached.RemoveAll(*this);
    }
}

// Undoes what the race has set on things that outlive it: the place on the player's ball, its
// inRace mark and the sound pitch. The opponents and the platform are let go here too, for an exit
// that did not pass through ReleaseLevel.
void StateGameRaces::Exit() {
    StopCountdown();
    if (screenRacesStart) screenRacesStart->Hide(true);
    if (shared.currentSphereView) shared.currentSphereView->SetPlayerPosition(0);
    if (ball && ball->Target()) ball->Target()->inRace = false;
    UnloadOpponents();
    if (finishPlatform) Engine::Destroy(finishPlatform->Object());
    finishPlatform = nullptr;
    SphereSoundController::pitchScale() = 1.0f;
    StateGameMode::Exit();
}

// A stop between two races: it renews the opponents and goes straight back to StateGameRaces, so
// that the old race's Exit and the new one's Enter both run in full.
void StateGameRacesReplay::Enter() {
    StateGameBase::Enter();
    shared.ResetOpponentsDetails();
    stateMachine.ChangeState<StateGameRaces>(false);
}

void StateGameRacesReplay::Exit() {
    StateGameBase::Exit();
}

void StateGameRacesReplay::Update() {
    BaseState::Update();
}

}  // namespace Vessa
