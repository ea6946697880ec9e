/*
 * Enters the bombs, one try, countdown and airtime modes with a mission of their kind and checks
 * how each run ends and what its finish does to the mission and the economy. Enter creates the
 * mode and the mission, makes that mission the current one and only then changes state, so the
 * mode finds it on entry. The tests then raise pickups, falls and gate entries by direct calls and
 * watch the phase, the open finish mediators and the mission screen. Finishes are counted by
 * mediator type, which shows whether one was opened twice or left open.
 */
#include "engine/core/Time.h"
#include "flow/finish/MediatorGameFinishPro.h"
#include "flow/finish/ScreenFinishMission.h"
#include "flow/hub/MediatorManager.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/modes/StateGameAirtime.h"
#include "flow/modes/StateGameBombs.h"
#include "flow/modes/StateGameCountdown.h"
#include "flow/modes/StateGameOneTry.h"
#include "flow/run/LevelProgressDisplay.h"
#include "flow/support/LoadedGameTest.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/pickups/Collectable.h"
#include "progress/economy/Economy.h"
#include "progress/missions/Mission.h"

namespace Vessa {
namespace {

using Phase = StateGameBase::GameState;

/// The game as loading leaves it, with a pro mission's mode entered and its level loaded.
class StateGameProModesTest : public LoadedGameTest {
protected:
    StateGameProModesTest() { LoadLevel(20); }

    // The mode must be added to the machine before ChangeState can find it by type, and the
    // mission must be in the shared data by then too.
    template <class Mode>
    Mode& Enter(MissionType missionType) {
        auto mode = std::make_shared<Mode>(machine, shared);
        machine.AddState(mode);
        mission = Mission::Create(missionType, 1.0f);
        shared.currentProMission = *mission;
        mission->SetActive(true);
        machine.ChangeState<Mode>();
        // A current level alone is not enough to go on; the wait also asks for a spawn point above
        // height 0. These frames run without updating the machine.
        EXPECT_TRUE(
            RunUntil([&] { return mode->currentLevel && shared.gameplay->GetSpawnPoint().position.y > 0.0f; }, 10.0f));
        RunFrames(2);
        return *mode;
    }

    template <class Finish>
    [[nodiscard]] int OpenFinishes() const {
        // The cast gives null for mediators of another type, so IsAlive is asked only of those
        // that match, and closed ones still in the list are not counted.
        return static_cast<int>(std::ranges::count_if(shared.mediatorManager->DebugGetMediators(), [](const auto& m) {
            return dynamic_cast<const Finish*>(m.get()) && m->IsAlive();
        }));
    }

    // Gathers the bombs into a list of its own, so picking one up does not shift the others while
    // a test works through them.
    std::vector<Engine::Ref<Collectable>> Bombs(const Level& level) const {
        std::vector<Engine::Ref<Collectable>> bombs;
        for (const auto& collectable : level.currentCollectables) {
            if (collectable->type == CollectableTypes::bomb && collectable->Object().IsActiveInHierarchy())
                bombs.push_back(collectable);
        }
        return bombs;
    }

    /// Frames in which the state machine updates the mode too, as the game's controller does, until `done` holds.
    bool PlayUntil(const std::function<bool()>& done, float seconds) {
        return RunUntil(
            [&] {
                machine.Update();
                return done();
            },
            seconds);
    }

    // Held by the fixture so that a test can change the goal after entry and ask for completion at
    // the end.
    std::shared_ptr<Mission> mission;
};

TEST_F(StateGameProModesTest, ABombFailsTheRunOnceAndTheBlastStandsStillBehindTheLoseResult) {
    StateGameBombs& bombs = Enter<StateGameBombs>(MissionType::Bombs);
    const auto laid = Bombs(*bombs.currentLevel);
    // The second bomb is needed for the repeated hit below, so a level with fewer stops the test
    // here.
    ASSERT_GE(laid.size(), 2u);
    shared.gameplay->OnCollectableReached(*laid[0]->trigger);
    EXPECT_EQ(bombs.Phase(), Phase::runFinished);
    EXPECT_EQ(OpenFinishes<MediatorGameFinishBombs>(), 1);
    // A blast that throws the ball into a second bomb only picks it up.
    shared.gameplay->OnCollectableReached(*laid[1]->trigger);
    EXPECT_EQ(OpenFinishes<MediatorGameFinishBombs>(), 1);

    ASSERT_TRUE(RunUntil([&] { return shared.ui->screenFinishMission->isVisible; }, 3.0f));
    // Time stands still while the result shows, which keeps the blast frozen behind it.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(mission->IsCompleted());
    EXPECT_TRUE(shared.ui->levelProgressDisplay->isVisible);
}

TEST_F(StateGameProModesTest, AFallIntoASuspendedRunIsStillAFallOfTheMode) {
    StateGameBombs& bombs = Enter<StateGameBombs>(MissionType::Bombs);
    shared.gameplay->SphereIsFallingForQuiteSomeTime();
    EXPECT_EQ(bombs.Phase(), Phase::runSuspended);
    // Before the next steering the run is still suspended; a second fall respawns the ball again.
    shared.gameplay->SphereIsFallingForQuiteSomeTime();
    EXPECT_EQ(bombs.Phase(), Phase::runSuspended);
    // Both falls count as deaths at the current spawn point, giving 2, while the respawn count
    // stays at 0.
    EXPECT_EQ(bombs.Record().currentSpawnpointDeaths, 2);
    EXPECT_EQ(bombs.Record().respawns, 0);
}

TEST_F(StateGameProModesTest, OneTryEndsAtTheFirstFallAndWithoutAMissionGoesStraightOn) {
    StateGameOneTry& oneTry = Enter<StateGameOneTry>(MissionType::OneTry);
    EXPECT_EQ(oneTry.currentLevel->GetSpawnpointsCount(false), 0);
    // Cleared only after Enter, which sets it; the finish then has no mission to show when the
    // fall ends the run.
    shared.currentProMission = nullptr;
    shared.gameplay->SphereIsFallingForQuiteSomeTime();
    EXPECT_EQ(oneTry.Phase(), Phase::runFinished);
    EXPECT_EQ(oneTry.Record().respawns, 0);
    // No mission to show: the finish closes at once, and the mode leaves.
    ASSERT_TRUE(RunUntil([&] { return oneTry.Phase() == Phase::preparing; }, 1.0f));
    EXPECT_FALSE(shared.ui->screenFinishMission->isVisible);
    EXPECT_EQ(OpenFinishes<MediatorGameFinishOneTry>(), 0);
}

TEST_F(StateGameProModesTest, TheCountdownRunsFromTheStartAndFailsJustPastItsLimit) {
    StateGameCountdown& countdown = Enter<StateGameCountdown>(MissionType::Countdown);
    // No steering is sent here, unlike in the airtime test: the run is already going once the mode
    // has been entered.
    EXPECT_EQ(countdown.Phase(), Phase::runInProgress);
    // The condition never holds, so this simply lets time pass up to half a second before the
    // limit. The run must then end within the next second, which places its end within about half
    // a second of the limit.
    PlayUntil([] { return false; }, StateGameCountdown::timeLimit - 0.5f);
    EXPECT_EQ(countdown.Phase(), Phase::runInProgress);
    EXPECT_EQ(countdown.notificationCount, 0);
    ASSERT_TRUE(PlayUntil([&] { return countdown.Phase() == Phase::runFinished; }, 1.0f));
    ASSERT_TRUE(RunUntil([&] { return shared.ui->screenFinishMission->isVisible; }, 1.0f));
    EXPECT_FALSE(mission->IsCompleted());
}

TEST_F(StateGameProModesTest, TheAirtimeFinishPaysNothingCountsItsLevelAndItsSkipCompletesTheMission) {
    StateGameAirtime& airtime = Enter<StateGameAirtime>(MissionType::Airtime);
    // A goal of 10 is more than this short run reaches, so the mission is still open when its
    // screen appears and only the button can complete it.
    mission->goal = 10.0f;
    const int coins = shared.economy->GetCoins();
    const int airtimeLevels = shared.economy->GetLastAirtimeLevel();
    shared.gameplay->OnSphereStart();
    ASSERT_TRUE(PlayUntil([&] { return airtime.Phase() == Phase::runInProgress; }, 2.0f));
    FinishGate::OnGateEnter(*airtime.currentFinishGate);
    EXPECT_EQ(airtime.Phase(), Phase::runFinished);
    ScreenFinishMission& screen = *shared.ui->screenFinishMission;
    ASSERT_TRUE(PlayUntil([&] { return screen.isVisible; }, 2.5f));
    EXPECT_FALSE(mission->IsCompleted());
    screen.OnButtonClaim();
    ASSERT_TRUE(PlayUntil([&] { return mission->IsCompleted(); }, 1.5f));
    // The level counts once although its mission was not won by playing, and the coins stay as
    // they were before the run.
    EXPECT_EQ(shared.economy->GetLastAirtimeLevel(), airtimeLevels + 1);
    EXPECT_EQ(shared.economy->GetCoins(), coins);
}

}  // namespace
}  // namespace Vessa
