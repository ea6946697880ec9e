/*
 * Tests the portal run first as plain rules, then as a run in a loaded game. The rule tests call
 * static functions for the choice of sections, the seeds, the order of worlds and the reward, and
 * need no level. The run tests fix the seed, enter the mode and raise portal and gate events
 * directly; each crossing changes the shared record, the next portal and the respawn point. The
 * record's count of portals then decides the reward, unless the run belongs to a mission. The last
 * test handles a finish gate by itself, outside a run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "flow/finish/MediatorGameFinishMode.h"
#include "flow/finish/ScreenFinishMission.h"
#include "flow/finish/ScreenFinishPortals.h"
#include "flow/hub/DebugFlags.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/modes/StateGamePortals.h"
#include "flow/run/ScreenRevive.h"
#include "flow/support/LoadedGameTest.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/PhysicalSphere.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/pickups/CoinChest.h"
#include "gameplay/portals/EnvironmentPortal.h"
#include "progress/economy/Economy.h"
#include "progress/missions/Mission.h"

namespace Vessa {
namespace {

using Phase = StateGameBase::GameState;
using Section = StateGamePortals::Section;

TEST(PortalRunRulesTest, TheSeedsPickEachPrefixsSectionsInTheirRanges) {
    struct Case {
        int a, b;
        std::array<int, StateGamePortals::sectionsCount> numbers;
    };
    // Each row gives the two seeds and the nine section numbers they must lead to. Close seeds
    // make a simple pattern, such as 0 and 5 giving 1 and 6 in turn, while 20 and 31 give a
    // different number for each section.
    for (const Case& c : {Case{0, 2, {1, 3, 1, 3, 1, 3, 1, 3, 1}},
                          Case{0, 5, {1, 6, 1, 6, 1, 6, 1, 6, 1}},  // the debug menu's fixed seed
                          Case{20, 31, {7, 4, 21, 11, 3, 14, 4, 15, 2}}}) {
        const auto sections = StateGamePortals::ChooseSections(c.a, c.b);
        for (std::size_t i = 0; i < sections.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "seeds " << c.a << ", " << c.b << ", section " << i);
            // Two sections share a prefix: indices 0 and 1 give dif01, 2 and 3 give dif02, and
            // index 8 is alone with dif05. The closing 0 ends the string.
            const char prefix[] = {'d', 'i', 'f', '0', static_cast<char>('1' + i / 2), 0};
            EXPECT_EQ(sections[i], (Section{prefix, c.numbers[i]}));
        }
    }
}

TEST(PortalRunRulesTest, AProMissionsRunDependsOnlyOnTheMissionsCompleted) {
    Engine::Random::Seed(3);
    // Without a mission count the first seed is the number of runs played, and the second lies 2
    // to 11 above it: for 7 runs, between 9 and 18.
    const auto [a, b] = StateGamePortals::DrawSeeds(7, {});
    // The shared generator's next value after one ordinary draw, kept to compare with the value
    // after a mission's draw.
    const float afterOneDraw = Engine::Random::Value();
    EXPECT_EQ(a, 7);
    EXPECT_THAT(b - a, testing::AllOf(testing::Ge(2), testing::Le(11)));

    std::set<int> steps;
    for (const int runsPlayed : {0, 7, 40}) {
        // The shared seed differs on each pass (3, 10 and 43), as does the number of runs. A step
        // that depended on either could differ between the passes.
        Engine::Random::Seed(3 + runsPlayed);
        const auto [missionA, missionB] = StateGamePortals::DrawSeeds(runsPlayed, 4);
        EXPECT_EQ(missionA, 4);
        steps.insert(missionB - missionA);
    }
    // A set keeps equal values once, so a single entry means that all three passes gave the same
    // step.
    EXPECT_EQ(steps.size(), 1u);
    Engine::Random::Seed(3);
    StateGamePortals::DrawSeeds(7, 4);
    // From the same seed, a mission's draw leaves the shared sequence at the same place as an
    // ordinary one, though its own step does not depend on that sequence.
    EXPECT_EQ(Engine::Random::Value(), afterOneDraw);
}

TEST(PortalRunRulesTest, TheWorldsFollowTheProgressionOrTheDebugOrder) {
    const std::vector<std::string> expected{"Default", "City",  "Blocks", "Pirate", "Circus",
                                            "Neon",    "Space", "Toilet", "Western"};
    for (int i = 0; i < std::ssize(expected); ++i) EXPECT_EQ(StateGamePortals::EnvironmentOf(i, {}), expected[i]);
    // Past either end, the first world.
    EXPECT_EQ(StateGamePortals::EnvironmentOf(9, {}), "Default");
    EXPECT_EQ(StateGamePortals::EnvironmentOf(-1, {}), "Default");
    const std::vector<std::string> order{"Space", "Neon"};
    // With an order given, an index outside it still picks from that order: 3 gives Neon and -2
    // gives Space, not the Default world. An order that is present but empty counts as none, so
    // index 1 gives City.
    EXPECT_EQ(StateGamePortals::EnvironmentOf(3, order), "Neon");
    EXPECT_EQ(StateGamePortals::EnvironmentOf(-2, order), "Space");
    EXPECT_EQ(StateGamePortals::EnvironmentOf(1, std::vector<std::string>{}), "City");
}

TEST(PortalRunRulesTest, APortalPays100TheWholeRun1000AndNone10) {
    // The gate counts as a ninth portal of eight.
    const std::pair<int, int> cases[] = {{0, 10}, {1, 100}, {3, 300}, {8, 800}, {9, 1000}};
    // Each portal is worth 100, so three pay 300 and eight pay 800. Nine is more than the total of
    // eight and pays the full 1000 instead of 900, and zero still pays 10.
    for (const auto& [portals, coins] : cases) EXPECT_EQ(MediatorGameFinishPortals::RewardFor(portals, 8), coins);
}

class StateGamePortalsTest : public LoadedGameTest {
protected:
    StateGamePortalsTest() {
        LoadLevel(20);
        Build(R"({"Localization": {}})");
        // With the fixed seed each run has the same sections, so the tests can name them. The flag
        // is static and outlives the fixture, hence the reset in the destructor.
        DebugWorldsFlags::portalRunFixedSeed = true;
    }
    ~StateGamePortalsTest() override { DebugWorldsFlags::portalRunFixedSeed = false; }

    StateGamePortals& Enter() {
        auto mode = std::make_shared<StateGamePortals>(machine, shared);
        machine.AddState(mode);
        machine.ChangeState<StateGamePortals>();
        // The run must be in progress before this returns, since the callers go straight on to the
        // level's portals and gate.
        EXPECT_TRUE(RunUntil([&] { return mode->Phase() == Phase::runInProgress; }, 10.0f));
        return *mode;
    }

    bool PlayUntil(const std::function<bool()>& done, float seconds) {
        return RunUntil(
            [&] {
                machine.Update();
                return done();
            },
            seconds);
    }

    /// The ball through portal `index`, as the portal tells it after switching the world.
    void Cross(StateGamePortals& run, int index) {
        // The portal is looked up by index without asking whether it is active, so the callers
        // cross in order from 0, as a ball would. The level must already exist.
        EnvironmentPortal& portal = *run.currentCompositeLevel->portals[static_cast<std::size_t>(index)];
        EnvironmentPortal::OnEnvironmentChanged(portal);
    }

    SharedGameplayData& Record() { return *shared.currGameplayData; }
};

TEST_F(StateGamePortalsTest, TheRunCountsAtEntryAndEachPortalOpensTheNextAndMovesTheRespawn) {
    // Read before entering, because the run is counted at entry and not at its finish.
    const int runsBefore = shared.economy->GetLastPortalRunLevel();
    StateGamePortals& run = Enter();
    EXPECT_EQ(shared.economy->GetLastPortalRunLevel(), runsBefore + 1);
    EXPECT_EQ(run.currentLevelID, runsBefore + 1);
    EXPECT_EQ(run.sections.back(), (Section{"dif05", 1}));
    const auto& portals = run.currentCompositeLevel->portals;
    // Eight portals for nine sections. This is an assertion because the lines below index into the
    // list.
    ASSERT_EQ(portals.size(), 8u);
    EXPECT_EQ(Record().levelPortalsTotal, 8);
    EXPECT_TRUE(portals[0]->IsActive());
    EXPECT_FALSE(portals[1]->IsActive());
    // Side 1 is the world a portal leads to and side 0 the one it leaves. City is on side 1 here
    // and on side 0 of the next portal once that one opens.
    EXPECT_EQ(portals[0]->EnvironmentID(1), "City");
    ASSERT_TRUE(run.currentFinishGate->Chest());
    EXPECT_TRUE(run.currentFinishGate->Chest()->Object().IsActiveSelf());
    EXPECT_FALSE(run.currentFinishGate->Chest()->IsOpen());

    Cross(run, 0);
    EXPECT_FALSE(portals[0]->IsActive());
    EXPECT_TRUE(portals[1]->IsActive());
    EXPECT_EQ(portals[1]->EnvironmentID(0), "City");
    EXPECT_EQ(portals[1]->EnvironmentID(1), "Blocks");
    EXPECT_EQ(Record().portalsReached, 1);
    EXPECT_EQ(Record().levelProgressPercent, 12);  // 12.5 rounds to even
    // A revive comes back 4 m past the portal and half a metre up.
    const Engine::Transform& pose = portals[0]->GetTransform();
    // The offset is turned by the portal's rotation, so it points past the portal whichever way
    // the course runs there.
    const Vector3 expected = pose.Position() + pose.Rotation() * Vector3(0.0f, 0.5f, 4.0f);
    const Vector3 spawn = shared.gameplay->GetSpawnPoint().position;
    EXPECT_NEAR(glm::distance(spawn, expected), 0.0f, 1e-3f);

    for (int i = 1; i < 8; ++i) Cross(run, i);
    EXPECT_EQ(Record().portalsReached, 8);
    EXPECT_EQ(Record().levelProgressPercent, 100);
}

TEST_F(StateGamePortalsTest, TheGateOpensTheChestAndTheWholeRunPays1000) {
    StateGamePortals& run = Enter();
    // All eight portals come first, so that the gate brings the count to nine and with it the
    // reward for the whole run.
    for (int i = 0; i < 8; ++i) Cross(run, i);
    const int coins = shared.economy->GetCoins();
    FinishGate::OnGateEnter(*run.currentFinishGate);
    EXPECT_EQ(run.Phase(), Phase::runFinished);
    EXPECT_EQ(Record().portalsReached, 9);
    // A second entry only stops the ball again.
    FinishGate::OnGateEnter(*run.currentFinishGate);
    EXPECT_EQ(Record().portalsReached, 9);
    const CoinChest& chest = *run.currentFinishGate->Chest();
    // The chest opens within a second of the gate, ahead of the finish screen, which is given up
    // to four seconds more.
    ASSERT_TRUE(PlayUntil([&] { return chest.IsOpen(); }, 1.0f));
    ScreenFinishPortals& screen = *shared.ui->screenFinishPortalRunLevel;
    ASSERT_TRUE(PlayUntil([&] { return screen.isVisible; }, 4.0f));
    ASSERT_TRUE(PlayUntil([&] { return shared.economy->GetCoins() != coins; }, 3.0f));
    EXPECT_EQ(shared.economy->GetCoins(), coins + 1000);
}

TEST_F(StateGamePortalsTest, AGrantedReviveComesBackPastTheLastPortalAndAFallBeforeSteeringOffersAnother) {
    StateGamePortals& run = Enter();
    Cross(run, 0);
    // Taken after the crossing, so it is the point past the first portal and not the start of the
    // course.
    const OrientedPoint spawn = shared.gameplay->GetSpawnPoint();
    shared.gameplay->SphereIsFallingForQuiteSomeTime();
    ASSERT_TRUE(shared.ui->screenRevive->isVisible);
    shared.ui->screenRevive->OnButtonRevive();
    ASSERT_TRUE(PlayUntil([&] { return !shared.ui->screenRevive->isVisible; }, 2.0f));
    EXPECT_EQ(Record().respawns, 1);
    // The revive puts the ball back but leaves the run suspended. The second fall below therefore
    // comes from a suspended run, and it must still offer a revive.
    EXPECT_EQ(run.Phase(), Phase::runSuspended);
    PlayUntil([] { return false; }, 0.2f);
    const Vector3 ball = shared.gameplay->GetPhysicalSphere()->GetTransform().Position();
    EXPECT_LT(glm::distance(ball, spawn.position), 1.0f);

    shared.gameplay->SphereIsFallingForQuiteSomeTime();
    EXPECT_TRUE(shared.ui->screenRevive->isVisible);
    EXPECT_EQ(run.Phase(), Phase::runSuspended);
}

TEST_F(StateGamePortalsTest, ADeclinedReviveAfterThreePortalsPays300AtOnce) {
    StateGamePortals& run = Enter();
    for (int i = 0; i < 3; ++i) Cross(run, i);
    const int coins = shared.economy->GetCoins();
    shared.gameplay->SphereIsFallingForQuiteSomeTime();
    EXPECT_EQ(run.Phase(), Phase::runSuspended);
    ASSERT_TRUE(shared.ui->screenRevive->isVisible);
    shared.ui->screenRevive->OnButtonContinue();
    EXPECT_EQ(run.Phase(), Phase::runFinished);
    // The third crossing had opened the fourth portal, so the finish has to close that one too.
    for (const auto& portal : run.currentCompositeLevel->portals) EXPECT_FALSE(portal->IsActive());
    ScreenFinishPortals& screen = *shared.ui->screenFinishPortalRunLevel;
    ASSERT_TRUE(PlayUntil([&] { return screen.isVisible; }, 0.5f));
    ASSERT_TRUE(PlayUntil([&] { return shared.economy->GetCoins() != coins; }, 3.0f));
    EXPECT_EQ(shared.economy->GetCoins(), coins + 300);
}

TEST_F(StateGamePortalsTest, PlayedForItsProMissionTheGateCompletesItAndPaysNothing) {
    const auto mission = Mission::Create(MissionType::WinPortalRun, 1.0f);
    // The mission is in place before the run is entered, so the run is a mission's from its start.
    shared.currentProMission = *mission;
    mission->SetActive(true);
    StateGamePortals& run = Enter();
    for (int i = 0; i < 8; ++i) Cross(run, i);
    const int coins = shared.economy->GetCoins();
    FinishGate::OnGateEnter(*run.currentFinishGate);
    ASSERT_TRUE(PlayUntil([&] { return shared.ui->screenFinishMission->isVisible; }, 4.0f));
    EXPECT_TRUE(mission->IsCompleted());
    EXPECT_FALSE(shared.ui->screenFinishPortalRunLevel->isVisible);
    // The same eight portals and gate pay 1000 in an ordinary run; here the completed mission
    // stands in place of the coins.
    EXPECT_EQ(shared.economy->GetCoins(), coins);
}

TEST_F(StateGamePortalsTest, TheGatesChestOpensOnlyWhileShownAndThePoolHidesIt) {
    const Engine::Ref<FinishGate> gate = ResourceHandler::GetFinishGate();
    // The chest is kept in a handle of its own so that it can still be looked at after the gate
    // has gone back to the pool.
    const Engine::Ref<CoinChest> chest = gate->Chest();
    ASSERT_TRUE(chest);
    // Opening has no effect while the chest is hidden, so the order matters: show it first, then
    // open it.
    gate->CoinChestOpen();
    EXPECT_FALSE(chest->IsOpen());
    gate->CoinChestSetActive(true);
    gate->CoinChestOpen();
    EXPECT_TRUE(chest->IsOpen());
    // Showing it again shuts it.
    gate->CoinChestSetActive(true);
    EXPECT_FALSE(chest->IsOpen());
    // Opened once more so that the gate goes back to the pool with its chest shown and open, and
    // the release has something to hide.
    gate->CoinChestOpen();
    ResourceHandler::ReleaseFinishGate(gate.Get());
    EXPECT_FALSE(chest->Object().IsActiveSelf());
}

}  // namespace
}  // namespace Vessa
