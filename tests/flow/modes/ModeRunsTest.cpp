/*
 * Runs the same promises against four game modes on a loaded level: checkpoints, weather and the
 * report after a return from the background. A case carries a function that registers its mode
 * with the state machine and enters it, so the test bodies deal only with the common
 * StateGameMode. Enter then waits for the level and the spawn point, which come some frames after
 * the state change. The bat effect belongs to one mode and has its own fixture, which loads the
 * level but leaves the entering to the test.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/device/Application.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/modes/StateGameBanana.h"
#include "flow/modes/StateGameCL.h"
#include "flow/modes/StateGameRL.h"
#include "flow/modes/StateGameRaces.h"
#include "flow/run/InGameNotificationLabel.h"
#include "flow/support/LoadedGameTest.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/weather/FXSnowing.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"
#include "gameplay/sound/SoundController.h"
#include "progress/GameEvents.h"
#include "progress/missions/Mission.h"
#include "progress/seasons/SeasonDetails.h"

namespace Vessa {
namespace {

using Phase = StateGameBase::GameState;

using EnterMode = StateGameMode& (*)(TelvaneX::StateMachine&, SharedData&);

// Turns a mode's type into a plain function that a test case can store. The state has to be added
// before the change, which looks it up by type. The reference returned stays good because the
// machine shares ownership of the mode after the local pointer is gone.
template <class Mode>
StateGameMode& EnterThe(TelvaneX::StateMachine& machine, SharedData& shared) {
    auto mode = std::make_shared<Mode>(machine, shared);
    machine.AddState(mode);
    machine.ChangeState<Mode>();
    return *mode;
}

/// The game as loading leaves it, for a mode entered on its own.
class ModeHalloweenTest : public LoadedGameTest {
protected:
    ModeHalloweenTest() { LoadLevel(20); }
};

struct ModeCase {
    const char* name;
    EnterMode enter;
    // The name that the analytics report must give as its game state; the first field only labels
    // the test.
    const char* stateName;
};

/// A mode with checkpoints on its level, entered and loaded.
class ModeRunsTest : public LoadedGameTest, public testing::WithParamInterface<ModeCase> {
protected:
    ModeRunsTest() { LoadLevel(20); }

    // Waits up to ten seconds of game time. The level is tested first, and a spawn point away from
    // the origin is taken as the sign that the ball has been placed. A timeout marks the test as
    // failed but does not stop it, so the caller still gets the mode.
    StateGameMode& Enter() {
        StateGameMode& mode = GetParam().enter(machine, shared);
        // Loaded once the ball waits at the level's start.
        EXPECT_TRUE(RunUntil(
            [&] { return mode.currentLevel && Math::SqrLength(shared.gameplay->GetSpawnPoint().position) > 0.0f; },
            10.0f));
        RunFrames(2);
        return mode;
    }

    /// The level's checkpoints that the ball can reach, in the order of the course.
    static std::vector<Engine::Ref<Spawnpoint>> Checkpoints(Level& level) {
        std::vector<Engine::Ref<Spawnpoint>> found;
        for (const auto& spawnpoint : level.spawnpoints) {
            // The collider is checked before it is handed on, since a spawnpoint may lack one; the
            // level must also know that collider as a checkpoint.
            if (spawnpoint->triggerCollider && level.HaveSpawnpoint(spawnpoint->triggerCollider.Get()))
                found.push_back(spawnpoint);
        }
        return found;
    }
};

TEST_P(ModeRunsTest, ACheckpointCountsForTheMissionsAndClearsTheDeathsAsInTheCampaign) {
    const std::shared_ptr<Mission> mission = Mission::Create(MissionType::ActivateSpawnpoints, 10.0f);
    // The mission is active before the mode is entered, so the single step of progress read below
    // must come from the one checkpoint.
    mission->SetActive(true);
    std::vector<GameType> heard;
    const Engine::Owner listener;
    GameEvents::OnSpawnpointReached.Add(listener,
                                        [&](GameType type, int, Engine::Collider&) { heard.push_back(type); });

    StateGameMode& mode = Enter();
    const auto checkpoints = Checkpoints(*mode.currentLevel);
    ASSERT_FALSE(checkpoints.empty());
    Engine::Collider& first = *checkpoints.front()->triggerCollider;
    // Starts from two deaths, as a count already at zero could not show that the checkpoint clears
    // it.
    mode.Record().currentSpawnpointDeaths = 2;
    shared.gameplay->OnSpawnpointReached(first);

    EXPECT_EQ(shared.ui->inGameNotificationLabel->Label(), "CHECKPOINT");
    EXPECT_EQ(mode.Record().currentSpawnpointDeaths, 0);
    EXPECT_EQ(mode.Record().currentSpawnpointNumber, mode.currentLevel->GetSpawnpointNumber(&first));
    // Comparing the whole list checks two things: the event carried this mode's type, and it fired
    // exactly once.
    EXPECT_EQ(heard, std::vector{mode.Rules().gameType});
    EXPECT_EQ(mission->IntProgress(), 1);
    // The ball comes back there after a fall.
    EXPECT_EQ(shared.gameplay->GetSpawnPoint().position,
              mode.currentLevel->GetSpawnpoint(&first, Space::World).position);
    // The handler writes into a vector local to this test, so it must be gone before the vector
    // is.
    GameEvents::OnSpawnpointReached.RemoveAll(listener);
}

TEST_P(ModeRunsTest, AWorldChangedUnderTheRunBringsItsWeatherAndTakesItAway) {
    Enter();
    EnvironmentSetter& environment = EnvironmentSetter::instance();
    // The setter is a single instance, so the world it had is kept and put back; the return also
    // serves as the check that the snow's root disappears.
    const std::string world = environment.EnvironmentID();
    environment.SetUpEnvironment(EnvironmentSetter::xmassEnvironment);
    EXPECT_NE(FXSnowing::Root(), nullptr);
    environment.SetUpEnvironment(world);
    EXPECT_EQ(FXSnowing::Root(), nullptr);
}

TEST_P(ModeRunsTest, TheReturnFromTheBackgroundReportsTheModesOwnState) {
    EventAnalyticsController& analytics = EventAnalyticsController::Instance();
    analytics.Init(shared);
    shared.eventAnalytics = analytics;
    shared.soundController = SoundController::Init();
    Enter();
    Engine::Application::SetInBackground(true);
    // A frame has to pass in the background, so that leaving and returning are seen as two
    // separate changes.
    RunFrames(1);
    Engine::Application::SetInBackground(false);
    // The report goes out a quarter of a minute after the return.
    RunSeconds(16.0f);
    const std::string events = ReadDataFile("analytics.jsonl");
    // The last such event is the one wanted, because earlier activations may be in the file too.
    // Each record ends at a newline, and the cut below stops there so that a later record cannot
    // satisfy the match.
    const std::size_t activated = events.rfind("\"AppActivated\"");
    ASSERT_NE(activated, std::string::npos);
    const std::string report = events.substr(activated, events.find('\n', activated) - activated);
    EXPECT_THAT(report, testing::HasSubstr(fmt::format("\"gameState\":\"{}\"", GetParam().stateName)));
    shared.eventAnalytics = nullptr;
    shared.soundController = nullptr;
}

TEST_F(ModeHalloweenTest, AGhostRacesGateLetsOneCloudOfBatsFlyUp) {
    SeasonDetails halloween;
    halloween.seasonID = SeasonID::Halloween_2024;
    // The override makes the season open whatever the day of the run; it comes before the mode is
    // entered.
    SeasonDetails::DebugOverride(halloween, SeasonStatus::Open);
    StateGameMode& race = EnterThe<StateGameRL>(machine, shared);
    ASSERT_TRUE(RunUntil([&] { return race.Phase() == Phase::runInProgress; }, 10.0f));
    // Counts only particle systems without a parent, so an effect made of several nested systems
    // counts as one cloud.
    const auto clouds = [] {
        int found = 0;
        for (const auto& system : Engine::Scene::FindComponents<Engine::ParticleSystem>())
            if (!system->GetTransform().Parent()) ++found;
        return found;
    };
    // Other effects may already stand in the scene, hence the comparison with a count taken just
    // before the gate.
    const int before = clouds();
    FinishGate::OnGateEnter(*race.currentFinishGate);
    EXPECT_EQ(clouds(), before + 1);
}

// Four modes times three tests make twelve runs. The last argument names them after the case, for
// example with the ending "Banana", instead of a bare index; such names may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, ModeRunsTest,
                         testing::Values(ModeCase{"Banana", &EnterThe<StateGameBanana>, "StateGameBanana"},
                                         ModeCase{"Challenge", &EnterThe<StateGameCL>, "StateGameCL"},
                                         ModeCase{"Race", &EnterThe<StateGameRaces>, "StateGameRaces"},
                                         ModeCase{"GhostRace", &EnterThe<StateGameRL>, "StateGameRL"}),
                         [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vessa
