/*
 * Builds a course of nine sections joined by portals and takes the ball through it. Two seeds
 * drawn in BuildLevel pick the variant of each section; once the course is loaded the run starts
 * at once with the first portal armed. Each crossing then shuts that portal, arms the next, moves
 * the respawn point and updates the run record, which feeds the display, the progress and the
 * finish screen. The chain goes on only through that handler, so the listeners must be in place
 * before the ball moves. Exit clears the race flag and restores the player's own environment.
 */
#include "flow/modes/StateGamePortals.h"

#include <cstdlib>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/finish/MediatorGameFinishMode.h"
#include "flow/hub/DebugFlags.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/run/LevelProgressDisplayPortals.h"
#include "flow/run/NoNetManager.h"
#include "flow/run/RunBall.h"
#include "flow/run/ScreenPause.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/time/TimeUtils.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/LevelShaderWarmup.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/portals/EnvironmentPortal.h"
#include "gameplay/sound/SoundController.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"
#include "progress/missions/MissionsManager.h"
#include "progress/worlds/WorldsCollectionSettings.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/text/Localization.h"

namespace Vessa {
namespace {

using EV = EventVocabulary;

/// The run's sections: a prefix, how many sections it has, and whether the section takes the seed `a` or `b`.
struct SectionRow {
    std::string_view prefix;
    // Section numbers run from 1 to this count. ChooseSections divides by it, so it must not be
    // zero.
    int count;
    bool takesB;
};
// The order of the rows is the order of play. A table shorter than sectionsCount would still
// compile and leave rows with an empty prefix and a count of 0, so the two must change together.
constexpr std::array<SectionRow, StateGamePortals::sectionsCount> sectionRows{{
    {"dif01", 14, false},
    {"dif01", 14, true},
    {"dif02", 21, false},
    {"dif02", 21, true},
    {"dif03", 18, false},
    {"dif03", 18, true},
    {"dif04", 17, false},
    {"dif04", 17, true},
    {"dif05", 19, false},
}};

constexpr int leastStep = 2;
// Two rows that share a prefix take different seeds. As the step stays below 14, the smallest
// count among those pairs, the two never come out as the same section; a larger step could repeat
// one.
constexpr int mostStep = 11;
constexpr int fixedSeedA = 0;
constexpr int fixedSeedB = 5;
constexpr float startPush = 250.0f;         // m/s² for one step
constexpr float hudFade = 0.5f;             // s
constexpr float finishShortOfPoint = 3.0f;  // m back from the finish point, where the ball comes to rest
constexpr float chestAfter = 0.6f;          // s after the gate, real time
constexpr int spawnpointAtFinish = 100;
/// A revived ball comes back this far past the last portal crossed, and this high above it.
const Vector3 pastPortal{0.0f, 0.5f, 4.0f};
const Color goColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

}  // namespace

StateGamePortals::StateGamePortals(TelvaneX::StateMachine& stateMachine, SharedData& shared)
    : StateGameMode(stateMachine, shared, GameType::PortalRun) {}

// The result depends on nothing but the seeds and the table, so equal seeds give an equal course.
std::array<StateGamePortals::Section, StateGamePortals::sectionsCount> StateGamePortals::ChooseSections(int a, int b) {
    std::array<Section, sectionsCount> chosen{};
    for (std::size_t i = 0; i < sectionRows.size(); ++i) {
        const SectionRow& row = sectionRows[i];
        const int seed = row.takesB ? b : a;
        // The second remainder keeps a negative seed in range: with a count of 14, seed -3 gives
        // -3, then 11, and so section 12. Seed 16 wraps to 2 and gives section 3.
        chosen[i] = {row.prefix, ((seed % row.count) + row.count) % row.count + 1};
    }
    return chosen;
}

// A given order repeats endlessly: with three worlds, index 4 takes the second. The progression
// does not repeat; an index outside it falls back to its first world.
std::string StateGamePortals::EnvironmentOf(int index, const std::optional<std::vector<std::string>>& order) {
    if (order && !order->empty()) return (*order)[static_cast<std::size_t>(std::abs(index)) % order->size()];
    const auto& worlds = WorldsCollectionSettings::worldProgression;
    const bool inRange = index >= 0 && index < std::ssize(worlds);
    return Engine::EnumName(worlds[inRange ? static_cast<std::size_t>(index) : 0]);
}

std::string StateGamePortals::GetEnvironmentID(int environmentIndex) const {
    return EnvironmentOf(environmentIndex, DebugWorldsFlags::portalRunOrder);
}

void StateGamePortals::Enter() {
    StateGameMode::Enter();
    // The flag marks the ball as racing until Exit clears it.
    if (ball && ball->Target()) ball->Target()->inRace = true;
}

void StateGamePortals::ClearRunCounters() {
    SharedGameplayData& record = Record();
    record.attempt = 1;
    record.portalsReached = 0;
}

// The number of the run about to start. BuildLevel counts that run, so the ID has to be chosen
// before it.
int StateGamePortals::ChooseLevelID() {
    return Wallet().GetLastPortalRunLevel() + 1;
}

// Apart from the fixed debug pair, the second seed is the first plus a step of 2 to 11. After 7
// runs, a step of 4 gives 7 and 11, which open the course with sections 8 and 12 of the first
// prefix.
std::pair<int, int> StateGamePortals::DrawSeeds(int runsPlayed, std::optional<int> proMissionsCompleted) {
    // The unseeded draw comes first, so that the game's random sequence goes on the same with a pro mission or not.
    int step = Engine::Random::Range(leastStep, mostStep + 1);
    int a = runsPlayed;
    if (proMissionsCompleted) {
        // Seeding with the completed count makes the step repeat for as long as that count stands,
        // so a retried pro mission gets the same course. The seed holds only within this block.
        const Engine::Random::ScopedSeed seed(*proMissionsCompleted);
        a = *proMissionsCompleted;
        step = Engine::Random::Range(leastStep, mostStep + 1);
    }
    // Checked after the draws, so that the debug flag does not shift the shared random sequence
    // either.
    if (DebugWorldsFlags::portalRunFixedSeed) return {fixedSeedA, fixedSeedB};
    return {a, a + step};
}

Engine::Ref<Level> StateGamePortals::BuildLevel() {
    Economy& economy = Wallet();
    std::optional<int> proMissionsCompleted;
    if (shared.currentProMission && shared.missionsManager)
        proMissionsCompleted = shared.missionsManager->GetTotalCompletedMissionsPro();
    // The counter is read before this run is added to it, so the first seed is the number of
    // earlier runs.
    const auto [a, b] = DrawSeeds(economy.GetLastPortalRunLevel(), proMissionsCompleted);
    // A run counts as it starts, even one that is quit.
    economy.AddPortalRunLevel();
    sections = ChooseSections(a, b);

    CompositeLevel& composite = CompositeLevel::Create("CompositeLevel");
    composite.initPortals = true;
    composite.initGates = true;
    // Kept beside the returned level because the portals and the gates are reached through the
    // composite.
    currentCompositeLevel = &composite;
    for (const Section& section : sections)
        composite.AddLevel(ResourceHandler::LoadLevel(section.number, 1, section.prefix));
    return &composite;
}

void StateGamePortals::PrepareLevel(Level& level) {
    level.SetTheme(ResourceHandler::LoadLevelTheme(Economy::GetThemeNameForWorld(Economy::defaultWordNameCapitalized)));
    // The run starts at the origin.
    level.Init(Vector3(0.0f), Math::identity, true);
}

// Either gate may be empty, so later uses check before calling it.
void StateGamePortals::PlaceGates() {
    currentFinishGate = currentCompositeLevel->gateFinish;
    currentStartGate = currentCompositeLevel->gateStart;
}

void StateGamePortals::SetUpEnvironment() {
    // The world follows the portals once the course is loaded.
    const Engine::Asset<LevelTheme> theme = currentLevel->levelTheme;
    for (const auto& gate : {currentFinishGate, currentStartGate}) {
        if (gate) gate->SetTerrainLook(false, false, theme);
    }
}

int StateGamePortals::PortalsTotal() const {
    return currentCompositeLevel ? static_cast<int>(currentCompositeLevel->portals.size()) : 0;
}

// Portal i leads from world i into world i + 1: portal 0 joins the first two worlds. An index past
// either end, or an empty slot, does nothing.
void StateGamePortals::ActivatePortal(int index) {
    const auto& portals = currentCompositeLevel->portals;
    if (index < 0 || index >= std::ssize(portals) || !portals[static_cast<std::size_t>(index)]) return;
    portals[static_cast<std::size_t>(index)]->Activate(GetEnvironmentID(index), GetEnvironmentID(index + 1));
}

// Replaces the base step instead of extending it, so everything needed to start the run is done
// here.
void StateGamePortals::CurrentLevel_OnLoaded() {
    const auto& portals = currentCompositeLevel->portals;
    for (std::size_t i = 0; i < portals.size(); ++i) {
        // Each portal preloads the sky of the world behind it, hence the + 1; the first world is
        // set up directly further down.
        if (portals[i]) portals[i]->PreloadSky(GetEnvironmentID(static_cast<int>(i) + 1));
    }
    SetActiveListeners(true);
    if (ball) ball->ClearCameraPaths();
    Record().levelPortalsTotal = PortalsTotal();
    Reset();
    StartStep();
    // The push has to follow Reset, which puts the ball back to wait at the start.
    if (ball) ball->PushForward(startPush);
    ShowModeHud(true);
    LevelProgressDisplayPortals& progress = *shared.ui->levelProgressDisplayPortals;
    progress.ResetProgress();
    progress.SetLabel("", Color::white);
    hud.Notify(Localization::instance ? Localization::instance->txtGo : "GO!", goColor);

    ActivatePortal(0);
    EnvironmentSetter& environment = EnvironmentSetter::instance();
    environment.SetUpEnvironment(GetEnvironmentID(0));
    if (shared.gameplay) {
        environment.RefreshEnvironmentFX(shared.gameplay->GetVessaTarget(),
                                         shared.gameplay->GetCameraOperator()->theCamera);
        LevelShaderWarmup::WarmPortalRun(*currentCompositeLevel, *shared.gameplay);
    }
    // The transition screen lifts only after the first world, its effects and the shader warm-up
    // are done, so that none of that work shows.
    shared.ui->HideTransitionScreen(hudFade);
    NoNetManager::SetCurrentLevel(nullptr);
    if (currentFinishGate) currentFinishGate->CoinChestSetActive(true);
}

OrientedPoint StateGamePortals::StartSpawnPoint() const {
    return currentLevel->GetStartSpawnPoint(Space::World);
}

void StateGamePortals::Reset() {
    SharedGameplayData& record = Record();
    gameState = GameState::runNotStarted;
    record.currentSpawnpointNumber = -1;
    record.currentSpawnpointDeaths = 0;
    Wallet().ResetRun();
    RestartLevel();
    shared.ui->levelProgressDisplayPortals->SetProgress(0);
}

void StateGamePortals::StartRunContinue() {
    StateGameMode::StartRunContinue();
    if (shared.eventAnalytics) shared.eventAnalytics->LogGameModeStart(Record());
}

// Handles one crossing. The event is shared by all portals, so the sender is first looked up in
// this course, and its place there tells which portal to arm next.
void StateGamePortals::EnvironmentPortal_OnEnvironmentChanged(EnvironmentPortal& portal) {
    const auto& portals = currentCompositeLevel->portals;
    const auto found = std::ranges::find_if(portals, [&](const auto& p) { return p.Get() == &portal; });
    // A portal of another course is none of the run's business.
    if (found == portals.end()) return;
    const int index = static_cast<int>(found - portals.begin());
    SharedGameplayData& record = Record();
    record.portalsReached += 1;
    if (shared.soundController) shared.soundController->OnEnvironmentPortal();
    portal.Deactivate();
    // The last portal has no successor; after it only the finish gate is left.
    if (index + 1 < std::ssize(portals)) ActivatePortal(index + 1);
    shared.ui->levelProgressDisplayPortals->SetProgress(record.portalsReached);

    const Engine::Transform& pose = portal.GetTransform();
    const OrientedPoint crossed{pose.Position(), pose.Rotation()};
    // The offset is taken in the portal's own frame, so it turns with the portal. An unrotated
    // portal at (10, 0, 50) puts the respawn at (10, 0.5, 54).
    if (ball) ball->SetSpawnPoint(crossed.TransformOrientedPoint({pastPortal, Math::identity}));

    // At least 1, so that a course without portals does not divide by zero. The total leaves out
    // the finish gate: with 8 portals, the second gives 25 percent and the eighth already gives
    // 100.
    const int total = std::max(1, record.levelPortalsTotal);
    currentLevelProgress01 = static_cast<float>(record.portalsReached) / static_cast<float>(total);
    record.levelProgressPercent = Math::RoundToInt(currentLevelProgress01 * 100.0f);
}

void StateGamePortals::ScreenRevive_OnRevive() {
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EV::Source::level_portalRun, EV::Trigger::coreGame,
                                              EV::UserAction::revive, Telvane::AdPlacement::Revive);
    }
    StateGameMode::ScreenRevive_OnRevive();
}

// Closes the ad report that ScreenRevive_OnRevive opened under the same placement, with one revive
// as the item granted.
void StateGamePortals::OnRewardedSuccess_Revive() {
    if (shared.eventAnalytics) {
        shared.eventAnalytics->EndRV(Telvane::AdPlacement::Revive, EV::OfferNames::levelPortalRunRevive,
                                     {.items = {{EV::OfferItems::revive, 1}}});
    }
    StateGameMode::OnRewardedSuccess_Revive();
}

// The player has declined the revive. The portals are shut, the armed one included, before the
// base step goes on.
void StateGamePortals::ScreenRevive_OnContinue() {
    for (const auto& portal : currentCompositeLevel->portals) {
        if (portal) portal->Deactivate();
    }
    StateGameMode::ScreenRevive_OnContinue();
}

void StateGamePortals::FinishGate_OnGateEnter(FinishGate& gate) {
    if (currentFinishGate.Get() != &gate) return;
    const OrientedPoint finish = currentLevel->GetFinishPoint();
    if (ball) {
        // The ball stops 3 m short of the finish point, measured along that point's own direction.
        // This and the camera come before the state check, so they apply even when the run is not
        // in progress.
        ball->Stop(true, finish.TransformOrientedPoint({Math::back * finishShortOfPoint, Math::identity}));
        ball->SetCameraMode(CameraMode::gameFinishPortals);
    }
    // From here on the finish is counted, so it must happen only for a run still going.
    if (gameState != GameState::runInProgress) return;
    SharedGameplayData& record = Record();
    record.currentSpawnpointNumber = spawnpointAtFinish;
    currentLevelProgress01 = 1.0f;
    // The gate counts as one more portal.
    record.portalsReached += 1;
    shared.ui->levelProgressDisplayPortals->SetProgress(record.portalsReached);
    // The chest opens at 0.6 s and the finish screen waits 2.2 s, which leaves the player time to
    // see it.
    Engine::DelayedCall(*this, chestAfter, [this] { OpenChest(); });
    FinishGame(true);
    GameEvents::Fire_OnLevelFinish(GameType::PortalRun);
}

// Runs after a delay, so the gate is checked again.
void StateGamePortals::OpenChest() {
    if (currentFinishGate) currentFinishGate->CoinChestOpen();
}

// The delay makes room for the chest. A run that ended in a fall has none to show and gets its
// screen at once.
void StateGamePortals::ShowFinish(bool completed) {
    MediatorGameFinishPortals::Create(shared, completed, Record().portalsReached, PortalsTotal(),
                                      completed ? finishScreenDelay : 0.0f, {*this, [this] { OnFinishContinue(); }});
}

void StateGamePortals::ShowModeHud(bool state) {
    UI& ui = *shared.ui;
    if (state) {
        ui.buttonGamePause->Show(false);
        ui.levelProgressDisplayPortals->Show(false);
        return;
    }
    // Hiding covers more than showing does: the coins and the exit button are cleared too, whoever
    // put them up.
    ui.buttonGamePause->Hide(false);
    ui.levelProgressDisplayPortals->Hide(false);
    ui.levelCoinsDisplay->Hide(false);
    ui.buttonGameExit->Hide(false);
}

void StateGamePortals::ScreenPause_OnQuit() {
    // The end is reported while the record still describes this run, before Quit begins to leave
    // it.
    if (shared.eventAnalytics) shared.eventAnalytics->LogGameplayEnd(Record(), EV::GETrigger::level_exit);
    shared.ui->screenPause->Hide(false);
    Quit();
}

void StateGamePortals::SetActiveListeners(bool active) {
    StateGameMode::SetActiveListeners(active);
    if (active) {
        // Set after the base step, so that quitting from the pause screen goes through this mode's
        // own handler and its report.
        shared.ui->screenPause->SetActions(
            {*this, [this] { ScreenPause_OnResume(); }}, {*this, [this] { ScreenPause_OnQuit(); }},
            {*this, [this] { ScreenPause_OnMusic(); }}, {*this, [this] { ScreenPause_OnSound(); }}, {});
        // The event belongs to the class, not to one course, so the handler must be removed again
        // when the listeners go.
        EnvironmentPortal::OnEnvironmentChanged.Add(*this, &StateGamePortals::EnvironmentPortal_OnEnvironmentChanged);
    } else {
        EnvironmentPortal::OnEnvironmentChanged.Remove(*this,
                                                       &StateGamePortals::EnvironmentPortal_OnEnvironmentChanged);
    }
    // The run has no pickups. A checkpoint counts as in any run; a portal crossed after it moves the respawn on.
    if (ball) ball->OnCollectableReached.RemoveAll(*this);
}

// Undoes what the run changed outside itself, once the base step has finished its own leaving.
void StateGamePortals::Exit() {
    StateGameMode::Exit();
    if (shared.currentSphereView) shared.currentSphereView->SetPlayerPosition(0);
    if (ball && ball->Target()) ball->Target()->inRace = false;
    // Back under the player's own world.
    shared.SetUpEnvironment();
}

}  // namespace Vessa
