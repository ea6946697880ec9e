/*
 * Plays the super bonus level, where the ball ends on a segment of a roulette wheel that
 * multiplies the coins gathered, and checks the payout, the frozen finish, the world tokens and
 * the new attempt after a fall. Enter loads the course, StartRolling clears its pickups and sets
 * the ball off, and the test then writes the coin count into the shared record and reports the
 * segment by hand. That record is replaced when the ball falls, so a reference to it is good for
 * one attempt only.
 */
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "flow/finish/MediatorGameFinishMode.h"
#include "flow/finish/ScreenFinish.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/modes/StateGameSBL.h"
#include "flow/support/LoadedGameTest.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/effects/ParticleEffect.h"
#include "gameplay/effects/ParticlePools.h"
#include "gameplay/level/Level.h"
#include "gameplay/machines/Roullete.h"
#include "gameplay/pickups/Collectable.h"
#include "gameplay/sound/SphereSoundController.h"
#include "progress/economy/Economy.h"
#include "services/publisher/HalcynController.h"
#include "ui/displays/CoinsDisplay.h"

namespace Vessa {
namespace {

using Phase = StateGameBase::GameState;

class StateGameSBLTest : public LoadedGameTest {
protected:
    StateGameSBLTest() {
        LoadLevel(20);
        Build(R"({"Localization": {}})");
        // The tests look for confetti and pickup sparkles, so the particles are prepared before a
        // mode is entered.
        ResourceHandler::WarmupParticlesAsync({});
    }

    StateGameSBL& Enter() {
        // The mode is created and registered on the first call only; a later call would enter the
        // same one again.
        if (!mode) {
            mode = std::make_shared<StateGameSBL>(machine, shared);
            machine.AddState(mode);
        }
        machine.ChangeState<StateGameSBL>();
        // Waits for a spawn point above height 0 as well as for the level, because a current level
        // may come before its start has been applied.
        EXPECT_TRUE(
            RunUntil([&] { return mode->currentLevel && shared.gameplay->GetSpawnPoint().position.y > 0.0f; }, 10.0f));
        RunFrames(2);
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

    /// The segment of the level's wheel that carries `value`.
    RoulleteCollider& SegmentOf(int value) const {
        for (const auto& segment : mode->currentLevel->Object().GetComponentsInChildren<RoulleteCollider>())
            if (segment->value == value) return *segment;
        // Thrown because a reference has to be returned; the exception fails the test instead of
        // letting it go on without a segment.
        throw std::runtime_error("no such segment");
    }

    /// The ball is sent off; the coins on the way are taken away, so that the test sets what the run has gathered.
    void StartRolling() {
        // Done before the ball moves, or a coin on the way could be added to the count that the
        // test sets by hand.
        mode->currentLevel->SetActiveCollectables(false);
        shared.gameplay->OnSphereStart();
        ASSERT_TRUE(PlayUntil([&] { return mode->Phase() == Phase::runInProgress; }, 2.0f));
    }

    std::shared_ptr<StateGameSBL> mode;
};

// The course is the number of levels played mod 9, plus 1: 0 gives 1, 8 gives 9, and 9 starts
// again at 1. The reward is ten for each coin, so 36 pays 360, and a run without coins is paid as
// if it had one.
TEST(SuperBonusLevels, TheNineCoursesComeInTurnAndTheRouletteMultipliesWhatItPays) {
    EXPECT_EQ(StateGameSBL::TemplateNumber(0), 1);
    EXPECT_EQ(StateGameSBL::TemplateNumber(8), 9);
    EXPECT_EQ(StateGameSBL::TemplateNumber(9), 1);
    EXPECT_EQ(MediatorGameFinishSBL::RewardFor(36), 360);
    EXPECT_EQ(MediatorGameFinishSBL::RewardFor(0), 10);
}

TEST_F(StateGameSBLTest, ASegmentOf3Pays12CoinsAs360AndTheGameStandsStillUntilThePlayerGoesOn) {
    StateGameSBL& sbl = Enter();
    EXPECT_EQ(sbl.currentLevel->Object().Name(), "Single Level sbl_001_v01");
    EXPECT_TRUE(sbl.showingCoins);
    EXPECT_FALSE(sbl.showingWorldTokens);
    // The raised pitch belongs to the mode: it must be back at 1.0 once the finish screen shows.
    EXPECT_EQ(SphereSoundController::pitchScale(), 1.2f);
    StartRolling();
    const int coins = shared.economy->GetCoins();
    SharedGameplayData& record = *shared.currGameplayData;
    // The segment of 3 turns these 12 into 36 in the record, and the reward of ten for each makes
    // 360.
    record.runCollectedPhysicalCoins = 12;
    RoulleteCollider& segment = SegmentOf(3);
    // Copied before the segment is entered, since the ball is then eased towards the segment's
    // snap point.
    const Vector3 landing = shared.gameplay->GetVessaTarget()->position;
    // If the landing and the snap point were close together, the confetti check below could not
    // tell which of them was used.
    ASSERT_GT(Math::distance(landing, segment.snapPoint->Position()), 1.0f);
    sbl.OnRouletteEnter(segment);
    // The confetti bursts where the ball came down, not where it is eased to.
    const auto confetti = Engine::Scene::FindComponents<ParticleConfetti>();
    EXPECT_TRUE(std::ranges::any_of(confetti, [&](const auto& effect) {
        return effect->Object().IsActiveInHierarchy() && effect->GetTransform().Position() == landing;
    }));
    EXPECT_EQ(sbl.Phase(), Phase::runFinished);
    // The win switches the wheel off.
    EXPECT_FALSE(segment.roullete->isActive);
    EXPECT_EQ(record.runCollectedPhysicalCoins, 36);
    EXPECT_EQ(record.collectedMultiplier, 3);
    EXPECT_EQ(record.levelProgressPercent, 100);
    ASSERT_TRUE(PlayUntil([] { return Engine::Time::TimeScale() == 0.0f; }, 2.5f));
    EXPECT_EQ(shared.ui->levelCoinsDisplay->CurrentValue(), 360);

    ScreenFinish& screen = *shared.ui->screenFinishSBL;
    ASSERT_TRUE(PlayUntil([&] { return screen.isVisible; }, 4.0f));
    EXPECT_EQ(screen.titleLabel->text, "SUPER BONUS LEVEL\nCOMPLETED!");
    EXPECT_EQ(SphereSoundController::pitchScale(), 1.0f);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    // Paid and counted as the result shows, while the game still stands.
    EXPECT_EQ(shared.economy->GetCoins(), coins + 360);
    EXPECT_EQ(shared.economy->GetLastSuperBonusLevel(), 1);
    ASSERT_TRUE(PlayUntil([] { return Engine::Time::TimeScale() == 1.0f; }, 4.0f));
    // The coins were paid when the result appeared, and time running again must not pay them a
    // second time.
    EXPECT_EQ(shared.economy->GetCoins(), coins + 360);
}

TEST_F(StateGameSBLTest, InTheTrialsGroupTheCourseHoldsWorldTokensThatSparkleAndCount) {
    // Has to be set before Enter, as the course decides on entry whether it holds world tokens.
    HalcynController::DebugSetConfigValue(HalcynController::abDailyTrialsRetest, 4);
    // Puts the setting back when the test is left, also when a failed ASSERT returns early, so
    // later tests do not run in this group.
    const struct Restore {
        ~Restore() { HalcynController::DebugSetConfigValue(HalcynController::abDailyTrialsRetest, 0); }
    } restore;
    StateGameSBL& sbl = Enter();
    // Takes the first token not yet collected, or an empty reference if there is none, which the
    // ASSERT below turns into a clear failure.
    const Engine::Ref<Collectable> token = [&] {
        for (const auto& collectable : sbl.currentLevel->currentCollectables)
            if (collectable->type == CollectableTypes::worldToken && !collectable->IsCollected()) return collectable;
        return Engine::Ref<Collectable>{};
    }();
    ASSERT_TRUE(token);
    // Sparkles are looked for under the camera, and the test compares the count before and after
    // because some may already hang there.
    const auto sparkles = [&] {
        return shared.gameplay->GetCameraOperator()
            ->theCamera->Object()
            .GetComponentsInChildren<ParticlePickup>()
            .size();
    };
    const std::size_t before = sparkles();
    const int tokens = sbl.Record().runCollectedPhysicalWorldTokens;
    shared.gameplay->OnCollectableReached(*token->trigger);
    EXPECT_EQ(sbl.Record().runCollectedPhysicalWorldTokens, tokens + 1);
    EXPECT_EQ(sparkles(), before + 1);
}

TEST_F(StateGameSBLTest, AFallStartsANewAttemptWithNothingGatheredAndOnlyARunningRollCountsOnTheWheel) {
    StateGameSBL& sbl = Enter();
    RoulleteCollider& segment = SegmentOf(2);
    // Before the first move the wheel takes no win.
    segment.roullete->isActive = true;
    StartRolling();
    SharedGameplayData& before = *shared.currGameplayData;
    before.runCollectedPhysicalCoins = 7;
    // Copied as a number, because the fall puts a new record in the place of this one.
    const int attempt = before.attempt;
    shared.gameplay->SphereIsFallingForQuiteSomeTime();
    const SharedGameplayData& after = *shared.currGameplayData;
    EXPECT_NE(&after, &before);
    EXPECT_EQ(after.attempt, attempt + 1);
    // The 7 coins of the lost attempt do not carry over to the new one.
    EXPECT_EQ(after.runCollectedPhysicalCoins, 0);
    EXPECT_EQ(sbl.Phase(), Phase::runNotStarted);
    EXPECT_EQ(shared.gameplay->GetSpawnPoint().position, sbl.StartSpawnPoint().position);
    // With nothing gathered the finish still pays 10.
    const int coins = shared.economy->GetCoins();
    StartRolling();
    sbl.OnRouletteEnter(segment);
    // Nothing gathered times 2 is still 0, which pays the minimum of 10. The wait ends at the
    // first change of the balance, and the check after it makes sure that the change was exactly
    // that.
    ASSERT_TRUE(PlayUntil([&] { return shared.economy->GetCoins() != coins; }, 6.0f));
    EXPECT_EQ(shared.economy->GetCoins(), coins + 10);
}

}  // namespace
}  // namespace Vessa
