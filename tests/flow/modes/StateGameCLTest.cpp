/*
 * Tests the challenge mode at two levels: the static draw of its sections, called without entering
 * the mode, and whole runs in a loaded game. For a run, the fixture registers the mode with the
 * state machine, switches to it and runs frames until the level and its spawn point exist. From
 * then on PlayUntil drives both the game and the machine. The two run tests end the run in
 * different ways, by the finish gate or by a declined revive, and then wait for the finish screen
 * and the coins, in that order.
 */
#include "engine/canvas/Text.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "flow/finish/ScreenFinish.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/modes/StateGameCL.h"
#include "flow/run/ScreenRevive.h"
#include "flow/support/LoadedGameTest.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelSectionsPoolDetails.h"
#include "gameplay/level/SectionTables.h"
#include "gameplay/level/gates/FinishGate.h"
#include "progress/economy/Economy.h"

namespace Vessa {
namespace {

using Phase = StateGameBase::GameState;

class StateGameCLTest : public LoadedGameTest {
protected:
    StateGameCLTest() {
        LoadLevel(20);
        // The game's table of texts, which the titles come from.
        Build(R"({"Localization": {}})");
    }

    // The handle is a function-local static, so the pool is fetched on the first call and the
    // reference returned stays usable after the call ends.
    static const LevelSectionsPoolDetails& Pool() {
        static const auto pool =
            ResourceHandler::GetLevelSectionsPoolDetails(std::string(LevelSectionsProgression::poolName));
        return *pool;
    }

    // The local pointer ends with this call, so the reference returned is good only while the
    // machine holds the mode.
    StateGameCL& Enter() {
        auto mode = std::make_shared<StateGameCL>(machine, shared);
        machine.AddState(mode);
        machine.ChangeState<StateGameCL>();
        // Both conditions are needed: the level pointer guards against asking too early, and a
        // spawn point above height 0 shows that the level has been placed as well.
        EXPECT_TRUE(
            RunUntil([&] { return mode->currentLevel && shared.gameplay->GetSpawnPoint().position.y > 0.0f; }, 10.0f));
        RunFrames(2);
        return *mode;
    }

    /// Frames in which the state machine updates the mode too, as the game's controller does.
    bool PlayUntil(const std::function<bool()>& done, float seconds) {
        return RunUntil(
            [&] {
                // The machine updates before the condition is read, so the condition sees the
                // result of the same frame.
                machine.Update();
                return done();
            },
            seconds);
    }
};

TEST_F(StateGameCLTest, TheDrawGrowsWithThePlayerAndRepeatsForTheSameChallenge) {
    struct Case {
        int lastUnlocked, fromLevel, toLevel, fewestMiddles, mostMiddles;
    };
    Engine::Random::Seed(5);
    // The value comes from a generator constructed from the shared one, so reading it here leaves
    // the shared sequence where the seed put it. The check after the loops relies on that.
    const float untouched = Engine::RandomGenerator(Engine::Random::Shared()).Value();
    // The window of levels and the number of middle sections depend on the last unlocked level.
    // Levels 20 and 64 share the window 30 to 84, while 65 already moves it to 65 to 121. At 150
    // the window reaches back to 30 and up to seven middles are allowed.
    for (const Case& c : {Case{20, 30, 84, 3, 4}, Case{64, 30, 84, 3, 4}, Case{65, 65, 121, 3, 5},
                          Case{120, 65, 139, 4, 6}, Case{150, 30, 139, 4, 7}}) {
        for (int played = 0; played < 12; ++played) {
            SCOPED_TRACE(testing::Message() << "level " << c.lastUnlocked << ", " << played << " played");
            const auto draw = StateGameCL::DrawSections(Pool(), played, c.lastUnlocked);
            ASSERT_TRUE(draw);
            const auto& sections = draw->sections;
            // The start and end sections are not middles: a draw of five sections has three.
            const int middles = static_cast<int>(sections.size()) - 2;
            EXPECT_THAT(middles, testing::AllOf(testing::Ge(c.fewestMiddles), testing::Le(c.mostMiddles)));
            EXPECT_EQ(sections.front().sectionType, LevelSectionType::Start);
            EXPECT_EQ(sections.back().sectionType, LevelSectionType::End);
            std::set<std::string> names;
            for (const LevelMetadata& section : sections) {
                EXPECT_THAT(section.levelID, testing::AllOf(testing::Ge(c.fromLevel), testing::Le(c.toLevel)));
                names.insert(section.GetLevelPrefabName());
            }
            EXPECT_EQ(names.size(), sections.size()) << "a section twice";
            // The same pool, count and level are drawn again, and the length and the last section
            // must match.
            const auto again = StateGameCL::DrawSections(Pool(), played, c.lastUnlocked);
            EXPECT_EQ(again->sections.size(), sections.size());
            EXPECT_EQ(again->sections.back().GetLevelPrefabName(), sections.back().GetLevelPrefabName());
            if (c.lastUnlocked < 140) {
                EXPECT_EQ(draw->setup, LevelSetup::Setup_1);
            }
        }
    }
    // The shared generator still gives its first value after the seed, so none of the draws above
    // has advanced it.
    EXPECT_EQ(Engine::Random::Value(), untouched);
    // A pool with nothing in the window gives nothing to draw.
    EXPECT_FALSE(StateGameCL::DrawSections(LevelSectionsPoolDetails{}, 0, 20));
}

TEST_F(StateGameCLTest, TheGatePays1000AndCountsTheChallenge) {
    StateGameCL& challenge = Enter();
    EXPECT_EQ(challenge.currentLevelID, 1);
    const int coins = shared.economy->GetCoins();
    shared.gameplay->OnSphereStart();
    ASSERT_TRUE(PlayUntil([&] { return challenge.Phase() == Phase::runInProgress; }, 2.0f));
    // The gate's entry is raised directly, without rolling the ball there. The phase changes
    // within the call, while the screen and the coins need further frames.
    FinishGate::OnGateEnter(*challenge.currentFinishGate);
    EXPECT_EQ(challenge.Phase(), Phase::runFinished);
    ScreenFinish& screen = *shared.ui->screenFinishChallengeLevel;
    ASSERT_TRUE(PlayUntil([&] { return screen.isVisible; }, 3.0f));
    EXPECT_EQ(screen.titleLabel->text, "CHALLENGE LEVEL\nCOMPLETED!");
    // The wait ends at the first change of the balance, so the reward has to arrive as one sum for
    // the next check to hold.
    ASSERT_TRUE(PlayUntil([&] { return shared.economy->GetCoins() != coins; }, 3.0f));
    EXPECT_EQ(shared.economy->GetCoins(), coins + 1000);
    EXPECT_EQ(shared.economy->GetLastChallengeLevel(), 1);
}

// The lesser ending: 10 coins instead of 1000 and another title, yet the challenge is counted just
// as it is at the gate.
TEST_F(StateGameCLTest, ADeclinedReviveFinishesAtOnceAndPays10) {
    StateGameCL& challenge = Enter();
    const int coins = shared.economy->GetCoins();
    shared.gameplay->SphereIsFallingForQuiteSomeTime();
    EXPECT_EQ(challenge.Phase(), Phase::runSuspended);
    ASSERT_TRUE(shared.ui->screenRevive->isVisible);
    shared.ui->screenRevive->OnButtonContinue();
    EXPECT_EQ(challenge.Phase(), Phase::runFinished);
    ScreenFinish& screen = *shared.ui->screenFinishChallengeLevel;
    // Half a second is allowed here against three at the gate, which is what holds the finish to
    // coming at once.
    ASSERT_TRUE(PlayUntil([&] { return screen.isVisible; }, 0.5f));
    EXPECT_EQ(screen.titleLabel->text, "CHALLENGE LEVEL\nFINISHED!");
    ASSERT_TRUE(PlayUntil([&] { return shared.economy->GetCoins() != coins; }, 3.0f));
    EXPECT_EQ(shared.economy->GetCoins(), coins + 10);
    EXPECT_EQ(shared.economy->GetLastChallengeLevel(), 1);
    // The course stands still behind the finish, as it stood behind the revive, until the player goes on.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
}

}  // namespace
}  // namespace Vessa
